/*
 * Sends a camera into a smaller off-screen buffer and copies that buffer to the display at the end
 * of the camera's frame. Apply works in a fixed order of size, buffer, camera target and copy
 * command, because the later steps read m_FrameBuffer. TakeDown undoes this from both OnDisable
 * and OnDestroy, so its steps accept a buffer or command that is already gone.
 */
#include "experimental/resolution/resolution_adjust.h"

#include <utility>

#include "base/log.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "rendering/pipeline/post_pipeline_utility.h"

namespace Torvik::Experimental {
namespace {

using Graphics::RenderPipeline::CameraResolution;
using Graphics::RenderPipeline::PostPipelineUtility;

}  // namespace

void ResolutionAdjust::OnCreate() {
    m_Camera = Owner()->GetComponent<Engine::Camera>();
}

void ResolutionAdjust::OnEnable() {
    // The level outlives OnDisable, which is what lets enabling again rebuild the buffer and the
    // command.
    if (m_Resolution != Resolution::None) {
        Apply(m_Resolution);
    }
}

void ResolutionAdjust::OnDisable() {
    TakeDown();
}

void ResolutionAdjust::OnDestroy() {
    TakeDown();
}

void ResolutionAdjust::Apply(Resolution level) {
    m_Resolution = level;
    if (level == Resolution::None) {
        return;
    }
    if (!m_Camera) {
        Base::LogError("ResolutionAdjust on \"{}\" has no camera to render at a lower resolution", Owner()->Name());
        return;
    }
    // The post pipeline's classes share these values and their caps.
    const auto [maxW, maxH] = PostPipelineUtility::GetResolutionSize(static_cast<CameraResolution>(level));
    // With caps of 1280 x 720, a 1920 x 1080 screen gives 1280 x 720, while 800 x 600 fits and
    // stays.
    const auto [width, height] = FitScreenAspect(Engine::Screen::Width(), Engine::Screen::Height(), maxW, maxH);
    UpdateFrameBuffer(width, height, 24, Engine::PixelFormat::Rgba8);
    UpdateCameraTarget();
    AddCommand();
}

std::tuple<int, int> ResolutionAdjust::FitScreenAspect(int width, int height, int maxW, int maxH) {
    return PostPipelineUtility::FitScreenAspect(width, height, maxW, maxH);
}

void ResolutionAdjust::UpdateFrameBuffer(int width, int height, int depthBits, Engine::PixelFormat format) {
    ReleaseFrameBuffer();
    m_FrameBuffer = Engine::Create<Engine::RenderTexture>(width, height, depthBits, format);
    m_FrameBuffer->SetName("ResolutionAdjust FrameBuffer");
    if (Engine::Device::IsOpen()) {
        m_FrameBuffer->Create();
    }
}

void ResolutionAdjust::UpdateCameraTarget() {
    // Without a frame buffer, both are the display's.
    if (m_Camera) {
        m_Camera->SetTargetBuffers(m_FrameBuffer, m_FrameBuffer);
    }
}

void ResolutionAdjust::AddCommand() {
    // Apply may run repeatedly, and the camera would otherwise keep a list that reads a destroyed
    // buffer.
    RemoveCommand();
    m_CommandBuffer = std::make_shared<Engine::CommandList>();
    m_CommandBuffer->name = "blit to Back buffer";
    m_CommandBuffer->SetTarget(Engine::Handle<Engine::RenderTexture>());
    m_CommandBuffer->Blit(Engine::RenderTargetId::Of(m_FrameBuffer), Engine::RenderTargetId::Current());
    m_Camera->AddCommands(Engine::CameraStage::AfterEverything, m_CommandBuffer);
}

void ResolutionAdjust::RemoveCommand() {
    if (m_CommandBuffer && m_Camera) {
        m_Camera->RemoveCommands(Engine::CameraStage::AfterEverything, *m_CommandBuffer);
    }
    m_CommandBuffer.reset();
}

void ResolutionAdjust::TakeDown() {
    // The copy is detached while its source still exists. The camera comes last, because
    // UpdateCameraTarget passes on m_FrameBuffer, which must be null by then to mean the display.
    RemoveCommand();
    ReleaseFrameBuffer();
    UpdateCameraTarget();
}

void ResolutionAdjust::ReleaseFrameBuffer() {
    if (m_FrameBuffer) {
        m_FrameBuffer->Release();
        Engine::DestroyNow(m_FrameBuffer);
    }
    m_FrameBuffer = nullptr;
}

}  // namespace Torvik::Experimental
