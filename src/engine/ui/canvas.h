#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/ui/batcher.h"

namespace Engine::Ui {

enum class CanvasSpace {
    Screen,  ///< Covers the screen, over all that cameras draw. A unit of the world is a pixel.
    Camera,  ///< Covers its camera's view at a distance, and only that camera draws it. `Screen` without a camera.
    World,   ///< Stands where its transform says, for every camera that sees its layer.
};

/// Which sides of the reference size decide the scale, where the screen has another shape.
enum class CanvasFit {
    Inside,  ///< All of the reference size is on the screen, with room to spare along one side.
    Cover,   ///< The screen is within the reference size.
    Width,
    Height,
};

/// How many pixels a unit takes; 1 for a reference size that is not positive.
[[nodiscard]] float CanvasScale(Vector2 screen, Vector2 reference, CanvasFit fit);

/// Tells the canvases that what they draw, or its order, may have changed.
void MarkHierarchyStale();

/// How many masks clip what lies at `transform`: the running masks with a running graphic on the objects above it, up
/// to the object of the canvas that draws it apart (the nearest that owns its order, or else the outermost). This is
/// the stencil depth that a renderer inside masked UI tests to be clipped like the graphics beside it.
[[nodiscard]] int MaskDepthAbove(const Transform& transform);

/// Draws the graphics below it. They are merged into one mesh, which is made again only when one of them has changed.
///
/// A canvas inside another takes its space from the outermost. With `ownsOrder` it is merged and sorted by itself,
/// which also keeps what changes often from costing the rest anything.
class Canvas final : public Component {
public:
    /// A graphic that is drawn, and what the groups and masks above make of it; or, in place of the graphic, a
    /// renderer that the canvas draws among them, which pointers pass through.
    struct Entry {
        Handle<Graphic> graphic;
        Handle<Renderer> renderer;
        float alpha = 1.0f;
        bool catchesPointer = true;
        /// How many masks it lies within.
        int masks = 0;
        /// The graphic of a mask is drawn twice: before what lies below it, to open its shape, and after, to close it.
        MaskStep step = MaskStep::None;

        bool operator==(const Entry&) const = default;
    };

    /// The canvases that draw, back to front.
    [[nodiscard]] static std::vector<Handle<Canvas>> All();
    /// Raised first thing in `PrepareAll`: the last moment to change what this frame shows.
    [[nodiscard]] static Base::Event<>& OnWillPrepare();
    /// Rebuilds the layouts that were marked, then brings every canvas up to date. Each frame does this in
    /// `Phase::Canvases`.
    static void PrepareAll();

    [[nodiscard]] CanvasSpace Space() const noexcept { return m_space; }
    void SetSpace(CanvasSpace space) { Refit(m_space, space); }
    /// In world space, the one whose rays pointers follow; the main camera if null.
    [[nodiscard]] Handle<Camera> GetCamera() const { return m_camera; }
    void SetCamera(Handle<Camera> camera) { Refit(m_camera, camera); }
    [[nodiscard]] float Distance() const noexcept { return m_distance; }
    void SetDistance(float distance) { Refit(m_distance, distance); }
    /// The size that the layout was designed for. Zero until it is set: a unit is then a pixel.
    [[nodiscard]] Vector2 ReferenceSize() const noexcept { return m_referenceSize; }
    void SetReferenceSize(Vector2 size) { Refit(m_referenceSize, size); }
    [[nodiscard]] CanvasFit Fit() const noexcept { return m_fit; }
    void SetFit(CanvasFit fit) { Refit(m_fit, fit); }
    [[nodiscard]] bool OwnsOrder() const noexcept { return m_ownsOrder; }
    void SetOwnsOrder(bool owns);

    /// The outermost canvas around this one, or itself.
    [[nodiscard]] Handle<Canvas> Root() const;
    /// Pixels to a unit of the outermost canvas.
    [[nodiscard]] float Scale() const { return Root()->m_scale; }
    /// The camera that pointers look through; null for a canvas over the screen.
    [[nodiscard]] Handle<Camera> Viewer() const;
    /// Into the world through a point of the screen. Nothing in world space without a camera.
    [[nodiscard]] std::optional<Ray> RayThrough(Vector2 screenPoint) const;
    [[nodiscard]] Vector2 ToScreen(Vector3 world) const;

    /// Back to front.
    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return m_entries; }
    [[nodiscard]] int DrawCount() const noexcept { return m_commands.Count(); }

    /// Higher is in front; among equals, the newer canvas.
    int sortingOrder = 0;
    /// In world space, how many pixels a unit is expected to take. Text is made that sharp.
    float worldDensity = 2.0f;
    /// A bit for each further vertex channel that its materials read. Only a record: merging drops no channel.
    int shaderChannels = 0;

private:
    friend Graphic;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override { MarkHierarchyStale(); }

    template <class T>
    void Refit(T& member, T value) {
        member = value;
        Place();
    }

    static void Install();
    static void PlaceAll();
    static void GatherAll();
    static void DrawOverlays();
    static void Enqueue(Camera& camera, RenderQueue& queue);

    [[nodiscard]] bool IsOverlay() const;
    /// Sizes and moves an outermost canvas to fit its screen.
    void Place();
    /// Lists what is at and below `transform`. `inherited` has no graphic.
    void Gather(const Transform& transform, Entry inherited);
    void Merge();

    CanvasSpace m_space = CanvasSpace::Screen;
    Handle<Camera> m_camera;
    float m_distance = 100.0f;
    Vector2 m_referenceSize{0.0f};
    CanvasFit m_fit = CanvasFit::Inside;
    bool m_ownsOrder = false;

    float m_scale = 1.0f;
    /// From the world to the pixels in which the mesh is merged.
    Matrix4 m_toPixels{1.0f};
    std::vector<Entry> m_entries;
    std::vector<Entry> m_previousEntries;
    Batcher m_batcher;
    Handle<Mesh> m_mesh;
    CommandList m_commands;
    unsigned m_atlasGeneration = 0;
    bool m_stale = true;
};

/// Clips what lies below its object to the shape of the graphic beside it, which shows only with `showMaskGraphic`.
/// Masks inside masks clip to the shape that they have in common. It uses the stencil: a graphic below it whose
/// material has a shader of its own is clipped only if that shader's stencil follows "_Stencil", "_StencilComp" and
/// "_StencilOp", as that of "Torvik/UI" does. Pointers reach what it clips only inside the shape, whatever the
/// shader. Without a graphic it clips nothing, nor does it clip a canvas below that owns its order.
class Mask final : public Component {
public:
    [[nodiscard]] bool ShowMaskGraphic() const noexcept { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show);

private:
    void OnEnable() override { MarkHierarchyStale(); }
    void OnDisable() override { MarkHierarchyStale(); }

    bool m_showMaskGraphic = true;
};

/// Beside a renderer that is not UI, such as a model or particles, below a canvas: while it runs, that canvas draws the
/// renderer itself, at this object's place among its graphics, inside the masks above and clipped by them, and
/// cameras leave it out of their own passes. The draw gets the stencil of the graphics beside it, which counts the
/// masks that it lies within; the renderer's shader must follow "_Stencil", "_StencilComp" and "_StencilOp", as that
/// of "Torvik/UI" does, to be clipped. In a canvas over the screen the renderer has a depth buffer of its own, shared
/// with the renderers next to it in the order and cleared before and after them; in a canvas in a camera's view it
/// meets the scene's depth, as the graphics do. Without a canvas above, the cameras draw it as usual.
class RendererInCanvas : public Component {
protected:
    /// A subclass that overrides these calls them too.
    void OnEnable() override { MarkHierarchyStale(); }
    void OnDisable() override { MarkHierarchyStale(); }
    void OnParentChanged() override { MarkHierarchyStale(); }
};

/// Fades, locks or lets pointers through all that is at and below its object. Groups inside groups add up.
class Group final : public Component {
public:
    [[nodiscard]] float Alpha() const noexcept { return m_alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool CatchesPointer() const noexcept { return m_catchesPointer; }
    void SetCatchesPointer(bool catches);
    [[nodiscard]] bool IsInteractable() const noexcept { return m_interactable; }
    void SetInteractable(bool interactable);

private:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void Changed();

    float m_alpha = 1.0f;
    bool m_catchesPointer = true;
    bool m_interactable = true;
};

/// Lets pointers reach the graphics of its object and those below it while it runs; disabled, they pass through to
/// whatever lies behind, as if these graphics caught no pointer. Drawing is not affected. Put it beside a canvas to
/// switch a whole canvas off for pointers, such as a card in the world that may be looked at but not touched yet.
class RayCaster final : public Component {
private:
    void OnEnable() override { MarkHierarchyStale(); }
    void OnDisable() override { MarkHierarchyStale(); }
};

}  // namespace Engine::Ui
