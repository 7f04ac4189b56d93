#include "experimental/harnesses/pipeline_harness.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace Torvik::Experimental::Harnesses {

using Graphics::RenderPipeline::PostPipeline;
using Graphics::RenderPipeline::PostPipelineSetting;

namespace {

/// How far apart the wanted and the pipeline's dynamic scales may be before the pipeline is told.
constexpr float kScaleTolerance = 0.01f;

}  // namespace

void PipelineTest::Start() {
    cameraResolution = CameraResolution::HD;
    DestroyPipeline();
    m_pipeline = Owner()->AddComponent<PostPipeline>();
    auto setting = std::make_shared<PostPipelineSetting>();
    setting->cameraResolution = cameraResolution;
    setting->grabPass = grabPass;
    setting->allowDynamicResolution = allowDynamicResolution;
    m_pipeline->SetSetting(std::move(setting));
    m_pipeline->Apply();
    m_blitBackCamera = m_pipeline->GetBlitBackCamera();
    m_frameBuffer = m_pipeline->GetFrameBuffer();
    m_grabPassBuffer = m_pipeline->GetGrabPassBuffer();
}

void PipelineTest::Update() {
    if (m_pipeline && std::abs(m_pipeline->GetDynamicResolution() - dynamicResolution) > kScaleTolerance) {
        m_pipeline->SetDynamicResolution(dynamicResolution);
    }
}

void PipelineTest::OnDisable() {
    DestroyPipeline();
}

void PipelineTest::DestroyPipeline() {
    // At once: a pipeline that went at the end of the frame would take down the camera's new one with it.
    Engine::DestroyNow(m_pipeline);
    m_pipeline = nullptr;
    m_blitBackCamera = nullptr;
    m_frameBuffer = nullptr;
    m_grabPassBuffer = nullptr;
}

}  // namespace Torvik::Experimental::Harnesses
