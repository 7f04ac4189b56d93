#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine::Ui {

enum class ImageMode {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, a unit to a pixel, and only the middle stretches.
    Filled,  ///< Only a fraction is shown.
};

/// The radial ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Shows a sprite, or without one a rectangle of its colour. Layouts get the sprite's size in pixels as its preferred
/// size.
class Image : public Graphic, public LayoutElement {
public:
    [[nodiscard]] Handle<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Handle<Sprite> sprite) { Change(m_sprite, sprite); }
    /// Shown in place of the sprite unless it is null. This is how a control shows its state.
    void SetStateSprite(Handle<Sprite> sprite) { Change(m_stateSprite, sprite); }
    [[nodiscard]] Handle<Sprite> ShownSprite() const { return m_stateSprite ? m_stateSprite : m_sprite; }

    [[nodiscard]] ImageMode Mode() const noexcept { return m_mode; }
    void SetMode(ImageMode mode) { Change(m_mode, mode); }
    /// Shrinks a sprite that is not sliced along one side, so that it keeps its shape.
    [[nodiscard]] bool KeepsAspect() const noexcept { return m_keepsAspect; }
    void SetKeepsAspect(bool keeps) { Change(m_keepsAspect, keeps); }
    [[nodiscard]] FillDirection GetFillDirection() const noexcept { return m_fillDirection; }
    void SetFillDirection(FillDirection direction) { Change(m_fillDirection, direction); }
    /// Clamped to [0, 1].
    [[nodiscard]] float Fill() const noexcept { return m_fill; }
    void SetFill(float fill) { Change(m_fill, Clamp01(fill)); }

    /// Gives the rectangle the sprite's size.
    void SizeToSprite();
    [[nodiscard]] float PreferredSize(int axis) const override { return m_sprite ? m_sprite->rect.Size()[axis] : 0.0f; }

protected:
    void BuildMesh(MeshData& mesh, Rect rect, float density) override;
    [[nodiscard]] Handle<Texture> MainTexture() const override;

private:
    Handle<Sprite> m_sprite;
    Handle<Sprite> m_stateSprite;
    ImageMode m_mode = ImageMode::Simple;
    FillDirection m_fillDirection = FillDirection::Right;
    float m_fill = 1.0f;
    bool m_keepsAspect = false;
};

/// Shows any texture, a render texture too, or a part of it.
class RawImage : public Graphic {
public:
    [[nodiscard]] Handle<Texture> GetTexture() const { return m_texture; }
    void SetTexture(Handle<Texture> texture) { Change(m_texture, texture); }
    [[nodiscard]] Rect Uv() const noexcept { return m_uv; }
    void SetUv(Rect uv) { Change(m_uv, uv); }

protected:
    void BuildMesh(MeshData& mesh, Rect rect, float /*density*/) override { mesh.AddQuad(rect, m_uv, GetColor()); }
    [[nodiscard]] Handle<Texture> MainTexture() const override { return m_texture; }

private:
    Handle<Texture> m_texture;
    Rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine::Ui
