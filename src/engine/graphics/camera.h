#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/graphics/render_queue.h"
#include "engine/scene/component.h"

namespace Engine {

class Renderer;

enum class ClearMode { Color, Depth, Nothing };
/// The points of a render at which command lists can be played, in order. The engine draws no sky of its own, so
/// `AfterSkybox` follows `AfterOpaque` at once: it is where the opaque picture is finished.
enum class CameraStage { BeforeOpaque, AfterOpaque, AfterSkybox, AfterTransparent, AfterEverything };

/// Draws the scene as seen along its object's +Z. A running camera renders once a frame, after those of lower depth.
class Camera final : public Component {
public:
    /// The oldest running camera whose object is tagged "MainCamera".
    [[nodiscard]] static Handle<Camera> Main();
    /// The one that is rendering; the innermost, when renders nest.
    [[nodiscard]] static Handle<Camera> Current();
    /// The running cameras, by depth.
    [[nodiscard]] static std::vector<Handle<Camera>> All();
    /// Raised in every render for what draws without being a `Renderer`, such as a canvas, to add itself.
    [[nodiscard]] static Base::Event<Camera&, RenderQueue&>& OnCollect();

    /// Renders now, running or not, also from inside another camera's render. Throws from inside its own.
    void Render();
    /// The same, with every draw through `shader` (null: their own) and the values of its own material.
    void RenderWithShader(Handle<Shader> shader);
    /// Takes every setting of `other`: its lens, clearing, layers, depth, viewport, target and projection. Not its
    /// place, nor its command lists.
    void CopyFrom(const Camera& other);

    [[nodiscard]] bool SeesLayer(int layer) const noexcept { return (cullingMask >> layer & 1) != 0; }
    /// `viewport` in pixels of the target.
    [[nodiscard]] Rect PixelRect() const;
    /// Width over height: that of `PixelRect` until it is set, and again after it is set to 0.
    [[nodiscard]] float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }

    /// World to view space, where the camera looks down -Z. The object's scale plays no part.
    [[nodiscard]] Matrix4 ViewMatrix() const;
    [[nodiscard]] Matrix4 ProjectionMatrix() const;
    /// Nothing brings back the one that the fields describe.
    void SetProjectionMatrix(std::optional<Matrix4> projection) { m_projection = projection; }

    // A screen point is in pixels and a viewport point runs from 0 to 1. The z of both is the distance ahead.
    [[nodiscard]] Vector3 WorldToViewport(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorld(Vector3 point) const;
    [[nodiscard]] Vector3 WorldToScreen(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorld(Vector3 point) const;
    /// Starts on the near plane.
    [[nodiscard]] Ray ScreenRay(Vector2 point) const;

    void AddCommands(CameraStage stage, std::shared_ptr<CommandList> commands);
    void RemoveCommands(CameraStage stage, const CommandList& commands);

    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor = kBlack;
    /// A bit for each layer that it sees.
    int cullingMask = -1;
    float depth = 0.0f;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5.0f;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    /// The part of the target that it draws into, from 0 to 1.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// The screen if null.
    Handle<RenderTexture> target;
    /// Whether its picture follows `ScalableBuffers::Scale` when it draws into the screen: it is drawn smaller and
    /// stretched over its viewport. Into a texture it draws at the size that the texture has.
    bool allowDynamicResolution = false;

    /// Before anything is culled, and after everything is drawn.
    Base::Event<Handle<Camera>> onPreRender;
    Base::Event<Handle<Camera>> onPostRender;

private:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] std::vector<Handle<Renderer>> Cull() const;
    [[nodiscard]] RenderQueue Collect(const std::vector<Handle<Renderer>>& renderers);
    void Paint(const RenderQueue& queue, Handle<Shader> replacement) const;
    void PaintInto(Painter& painter, const RenderQueue& queue) const;
    void Play(CameraStage stage, const Painter& painter) const;

    float m_aspect = 0.0f;
    std::optional<Matrix4> m_projection;
    std::vector<std::pair<CameraStage, std::shared_ptr<CommandList>>> m_commands;
};

}  // namespace Engine
