#pragma once

#include "engine/scene/component.h"
#include "rendering/pipeline/post_pipeline.h"

namespace Torvik::Experimental::Harnesses {

/// On a camera's object: builds a post pipeline there when it starts, at the HD resolution class, and keeps its
/// buffers in view; every frame it brings the pipeline's dynamic scale to `dynamicResolution` when the two differ by
/// more than 0.01. Disabling it destroys the pipeline. Main thread only.
class PipelineTest final : public Engine::Component {
public:
    using CameraResolution = Graphics::RenderPipeline::CameraResolution;
    using GrabPass = Graphics::RenderPipeline::GrabPass;

    bool allowDynamicResolution = false;
    /// Becomes `HD` when it starts.
    CameraResolution cameraResolution = CameraResolution::None;
    GrabPass grabPass = GrabPass::NONE;
    float dynamicResolution = 1.0f;

    [[nodiscard]] Engine::Handle<Graphics::RenderPipeline::PostPipeline> Pipeline() const { return m_pipeline; }
    // The pipeline's, as its `Apply` left them.
    [[nodiscard]] Engine::Handle<Engine::Camera> BlitBackCamera() const { return m_blitBackCamera; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> FrameBuffer() const { return m_frameBuffer; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> GrabPassBuffer() const { return m_grabPassBuffer; }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void DestroyPipeline();

    Engine::Handle<Graphics::RenderPipeline::PostPipeline> m_pipeline;
    Engine::Handle<Engine::Camera> m_blitBackCamera;
    Engine::Handle<Engine::RenderTexture> m_frameBuffer;
    Engine::Handle<Engine::RenderTexture> m_grabPassBuffer;
};

}  // namespace Torvik::Experimental::Harnesses
