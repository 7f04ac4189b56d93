#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"

namespace Engine {

class Renderer;

enum class ClearMode { Color, Depth, Nothing };
/// The points of a render at which command lists can be played, in order. `AfterDepthTexture` follows the depth
/// textures (`Camera::depthTexture`), when the camera makes any. The engine draws no sky of its own, so `AfterSkybox`
/// and `BeforeOpaqueEffects` follow `AfterOpaque` at once: they are where the opaque picture is finished.
/// `AfterEverything` follows the image effects.
enum class CameraStage {
    AfterDepthTexture,
    BeforeOpaque,
    AfterOpaque,
    AfterSkybox,
    BeforeOpaqueEffects,
    AfterTransparent,
    AfterEverything
};

/// Implemented by a component on a camera's object that reworks the camera's picture once the transparent things are
/// drawn. A camera with running effects draws into a texture of its own, which the first effect gets as its source;
/// each effect's destination is the next one's source, and the last one's is the camera's target.
class ImageEffect {
public:
    /// Draws what `source` holds, reworked, into `destination`, which is null for the whole screen. Nothing else fills
    /// the destination: an effect that has nothing to do copies the source.
    virtual void OnRenderImage(Handle<RenderTexture> source, Handle<RenderTexture> destination) = 0;

protected:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;
    ImageEffect& operator=(const ImageEffect&) = default;
    ~ImageEffect() = default;
};

/// The globals through which scene shaders sample a rendering camera's depth textures.
[[nodiscard]] PropertyId CameraDepthTextureId();
[[nodiscard]] PropertyId CameraDepthNormalsTextureId();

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
    /// `projection` as the GPU takes it, drawing into a texture or not. Here that is GL's own convention, in which
    /// the projections are made (clip z from -1 to 1, and y up on the screen and in textures alike), so it is the same
    /// matrix either way.
    [[nodiscard]] static Matrix4 GpuProjectionMatrix(const Matrix4& projection, bool intoTexture);

    /// Draws into the colour of `color` with the depth and stencil buffer of `depth`; null for either is the screen's.
    /// Throws where they are of different sizes.
    void SetTargetBuffers(Handle<RenderTexture> color, Handle<RenderTexture> depth);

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
    /// Whose depth and stencil buffer it draws with while it draws straight into its target: the target's own if null.
    Handle<RenderTexture> depthTarget;
    /// Whether each render first draws its opaque things, through their materials' values but not their shaders, into
    /// textures of its own size that shaders sample as globals until the render ends. "_CameraDepthTexture" (32-bit
    /// float red) holds the depth buffer's value, from 0 at the near plane to 1 at the far one; where nothing is, 1.
    /// "_CameraDepthNormalsTexture" (half floats) holds the unit normal in view space, where the camera looks down -Z,
    /// and in alpha the distance ahead over the far plane; where nothing is, (0, 0, 1, 1). A device that cannot draw
    /// floats of the kind makes none, and says so once.
    bool depthTexture = false;
    bool depthNormalsTexture = false;
    /// Clears the stencil before the opaque things are drawn, so that it holds only what they and later draws mark.
    /// The engine has no lighting pass of its own, since each draw adds its lights: this is where one would end.
    bool clearStencilAfterLighting = false;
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
    /// The running components of its object that rework its picture.
    [[nodiscard]] std::vector<Handle<Component>> ImageEffects() const;
    /// Runs them from `picture`, ending in `last` (the screen if null).
    void ApplyEffects(const std::vector<Handle<Component>>& effects, Handle<RenderTexture> picture,
                      Handle<RenderTexture> last) const;
    void Play(CameraStage stage, const Painter& painter) const;

    float m_aspect = 0.0f;
    std::optional<Matrix4> m_projection;
    std::vector<std::pair<CameraStage, std::shared_ptr<CommandList>>> m_commands;
};

}  // namespace Engine
