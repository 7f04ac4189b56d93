#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Ui {

class Canvas;

/// What a mesh's first texture coordinates refer to.
enum class Paint { Plain, Texture, Glyphs };

/// Something that the canvas above it draws, in the order of the hierarchy. Its mesh is built when it has gone stale,
/// and kept. It gives its object a `RectTransform` if there is none.
///
/// A subclass that overrides `OnEnable`, `OnDisable` or `OnDestroy` calls this class's too.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const noexcept { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    [[nodiscard]] float Alpha() const noexcept { return m_color.a; }
    void SetAlpha(float alpha) { Change(m_color.a, alpha); }
    /// Multiplies all that it draws. This is how a control shows its state.
    [[nodiscard]] Color Tint() const noexcept { return m_tint; }
    void SetTint(Color tint) { Change(m_tint, tint); }
    /// Null for the canvas's own. Another gets the graphic's texture as "_MainTex".
    [[nodiscard]] Handle<Material> GetMaterial() const { return m_material; }
    void SetMaterial(Handle<Material> material) { Change(m_material, material); }

    [[nodiscard]] Handle<RectTransform> GetRect() const;
    /// The canvas that draws it, if any.
    [[nodiscard]] Handle<Canvas> GetCanvas() const;

    /// How many masks above it clip it; 0 while no canvas draws it.
    [[nodiscard]] int StencilDepth() const;

    /// Whether a ray in the world meets its rectangle.
    [[nodiscard]] virtual bool IsHitBy(Ray ray) const;

    /// Has the mesh built again before it is next drawn.
    void MarkStale();

    /// Whether pointers stop at its rectangle.
    bool catchesPointer = true;

protected:
    /// Fills an empty mesh, in the object's own space, where a unit covers `density` pixels. It must leave the scene
    /// alone.
    virtual void BuildMesh(MeshData& mesh, Rect rect, float density) = 0;
    [[nodiscard]] virtual Handle<Texture> MainTexture() const { return nullptr; }
    [[nodiscard]] virtual Paint GetPaint() const { return MainTexture() ? Paint::Texture : Paint::Plain; }
    /// True for a mesh that is made to fit the pixels: it goes stale with the density, and its origin is put on a
    /// pixel.
    [[nodiscard]] virtual bool FitsPixels() const { return false; }
    /// The material that it is drawn with.
    [[nodiscard]] virtual Handle<Material> MaterialToDraw() { return m_material; }

    template <class T>
    void Change(T& member, const T& value) {
        if (member != value) {
            member = value;
            MarkStale();
        }
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend Canvas;

    void OnParentChanged() override;
    void OnTransformChanged() override;
    /// Heard from the start of its first run to its end: showing and hiding a graphic then costs no allocation.
    void OnResized();

    /// The mesh, brought up to date. A failure is logged and leaves it empty.
    const MeshData& MeshAt(float density);

    Color m_color = kWhite;
    Color m_tint = kWhite;
    Handle<Material> m_material;

    Handle<RectTransform> m_rect;
    /// The rectangle whose `onResized` it hears, and the handler, made once.
    Handle<RectTransform> m_heard;
    Base::Action<> m_onResized;
    Handle<Canvas> m_canvas;
    MeshData m_mesh;
    float m_density = 0.0f;
    int m_maskDepth = 0;
    unsigned m_atlasGeneration = 0;
    bool m_stale = true;
};

}  // namespace Engine::Ui
