#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "rendering/pipeline/post_pipeline_utility.h"

namespace Torvik::Graphics::RenderPipeline {

enum class GrabPass { NONE = 0, GrabPassHalf = 1, GrabPassFull = 2 };

/// How a camera's picture is made: its resolution class, the copy after the opaque scene that distortion shaders
/// read, and whether the buffers follow the dynamic scale.
struct PostPipelineSetting final : Base::Object {
    CameraResolution cameraResolution = CameraResolution::None;
    GrabPass grabPass = GrabPass::NONE;
    bool allowDynamicResolution = false;
};

/// On a camera's object: renders the scene into a frame buffer of a fixed, smaller resolution fitted to the screen's
/// shape, which an empty blit-back camera then copies to the screen; optionally copies the opaque picture into
/// "_GrabPassTexture". The buffers are sized by `Apply`: a new screen size needs a new `Apply`, which first takes the
/// last one down. Main thread.
class PostPipeline final : public Engine::Component {
public:
    /// Null leaves it without settings.
    void SetSetting(std::shared_ptr<PostPipelineSetting> setting) { m_setting = std::move(setting); }
    /// Builds the pipeline from the settings, in place of the one before. Without settings it logs and changes
    /// nothing.
    void Apply();
    /// Clamped to [0.1, 1]; every buffer that follows the dynamic scale takes it both ways.
    void SetDynamicResolution(float scaleValue);
    [[nodiscard]] float GetDynamicResolution() const noexcept { return m_dynamicResolutionScale; }

    [[nodiscard]] Engine::Handle<Engine::Camera> GetBlitBackCamera() const { return m_BlitBackCamera; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> GetFrameBuffer() const { return m_FrameBuffer; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> GetGrabPassBuffer() const { return m_GrabPassBuffer; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InitBackBuffer(const PostPipelineSetting& setting);
    [[nodiscard]] Engine::Handle<Engine::Camera> CreateBlitBackCamera(float depthOffset) const;
    void CreateGrabPassBuffer(int width, int height, const PostPipelineSetting& setting);
    void AddCommand(const PostPipelineSetting& setting);
    void RemoveCommand();
    /// Undoes `Apply`: the camera draws into the screen again, with the dynamic-resolution permission it had.
    void Dismantle();

    Engine::Handle<Engine::Camera> m_Camera;
    std::shared_ptr<PostPipelineSetting> m_setting;
    float m_dynamicResolutionScale = 1.0f;
    /// The camera's own, while a pipeline has set it.
    std::optional<bool> m_cameraPermission;
    Engine::Handle<Engine::Camera> m_BlitBackCamera;
    Engine::Handle<Engine::RenderTexture> m_FrameBuffer;
    Engine::Handle<Engine::RenderTexture> m_GrabPassBuffer;
    std::shared_ptr<Engine::CommandList> m_CommandBlitBuffer;
    std::shared_ptr<Engine::CommandList> m_CommandGrab;
};

}  // namespace Torvik::Graphics::RenderPipeline
