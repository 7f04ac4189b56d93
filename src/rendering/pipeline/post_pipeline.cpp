/*
 * Redirects a camera into a frame buffer of limited size and has a second, empty camera copy the
 * result to the screen. Apply takes down the last pipeline, creates the buffers and the blit-back
 * camera, and then attaches command lists that refer to them. Dismantle reverses this, both before
 * a new Apply and when the component is destroyed. What has been built is recorded in the member
 * handles, where null means that there is nothing to undo.
 */
#include "rendering/pipeline/post_pipeline.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Graphics::RenderPipeline {
namespace {

using Engine::CameraStage;
using Engine::RenderTargetId;

// For a camera at depth 2 the blit-back camera gets 2.5, which leaves it before a camera at 3.
constexpr float kBlitBackDepthOffset = 0.5f;

/// A side of 1 would round to none.
int Half(int side) {
    // Halves round to even in the default rounding mode: 5 gives 2.5 and so 2, 7 gives 3.5 and so
    // 4, and 1 gives 0.5 and so 0, which max lifts to 1.
    return std::max(1, static_cast<int>(std::nearbyintf(static_cast<float>(side) * 0.5f)));
}

}  // namespace

void PostPipeline::OnCreate() {
    m_Camera = Owner()->GetComponent<Engine::Camera>();
}

void PostPipeline::OnDestroy() {
    Dismantle();
}

void PostPipeline::Apply() {
    if (!m_setting) {
        Base::LogError("PostPipelineSetting is Null,pls Set Setting First");
        return;
    }
    // Comes after the check for settings, so a call without them leaves a running pipeline in
    // place.
    Dismantle();
    const PostPipelineSetting setting = *m_setting;
    // The buffers and the blit-back camera must exist before AddCommand, which records their ids
    // and attaches to that camera.
    InitBackBuffer(setting);
    if (setting.cameraResolution != CameraResolution::None) {
        AddCommand(setting);
    }
}

void PostPipeline::SetDynamicResolution(float scaleValue) {
    // NaN would pass through a clamp built on comparisons, so it is turned into full size first.
    m_dynamicResolutionScale = std::isnan(scaleValue) ? 1.0f : Engine::Clamp(scaleValue, 0.1f, 1.0f);
    Engine::ScalableBuffers::Resize(m_dynamicResolutionScale, m_dynamicResolutionScale);
}

void PostPipeline::InitBackBuffer(const PostPipelineSetting& setting) {
    const CameraResolution resolution = setting.cameraResolution;
    if (resolution == CameraResolution::None) {
        return;
    }
    // The camera keeps its own target in this case, so there is no frame buffer, no blit-back
    // camera and no permission to save.
    if (resolution == CameraResolution::RAW) {
        CreateGrabPassBuffer(Engine::Screen::Width(), Engine::Screen::Height(), setting);
        return;
    }
    if (m_Camera) {
        // Saved before it is overwritten, so that Dismantle can put it back.
        m_cameraPermission = m_Camera->allowDynamicResolution;
        m_Camera->allowDynamicResolution = setting.allowDynamicResolution;
    }
    // Made before the camera's target is set below, so CopyFrom cannot pick up the new frame
    // buffer as the target of the camera that has to draw to the screen.
    m_BlitBackCamera = CreateBlitBackCamera(kBlitBackDepthOffset);
    const auto [maxWidth, maxHeight] = PostPipelineUtility::GetResolutionSize(resolution);
    const auto [width, height] =
        PostPipelineUtility::FitScreenAspect(Engine::Screen::Width(), Engine::Screen::Height(), maxWidth, maxHeight);
    m_FrameBuffer = PostPipelineUtility::GetRenderTextureColorDepth(width, height);
    m_FrameBuffer->SetName("PostPipeline FrameBuffer");
    m_FrameBuffer->SetDynamicScale(setting.allowDynamicResolution);
    CreateGrabPassBuffer(width, height, setting);
    if (m_Camera) {
        m_Camera->target = m_FrameBuffer;
    }
}

Engine::Handle<Engine::Camera> PostPipeline::CreateBlitBackCamera(float depthOffset) const {
    const auto object = Engine::Create<Engine::SceneObject>("BlitBackCamera");
    object->GetTransform()->SetParent(GetTransform(), false);
    object->GetTransform()->SetLocalPosition(Engine::Vector3(0.0f));
    object->GetTransform()->SetLocalRotation(Engine::kIdentityRotation);
    const auto camera = object->AddComponent<Engine::Camera>();
    if (m_Camera) {
        camera->CopyFrom(*m_Camera);
    }
    // These lines must follow CopyFrom, which would otherwise overwrite them. With no layers to
    // draw and nothing cleared, the camera serves only to carry the blit command.
    camera->cullingMask = 0;
    camera->clearMode = Engine::ClearMode::Nothing;
    camera->backgroundColor = Engine::kBlack;
    camera->farPlane = 1.0f;
    camera->depth = (m_Camera ? m_Camera->depth : 0.0f) + depthOffset;
    camera->allowDynamicResolution = false;
    return camera;
}

void PostPipeline::CreateGrabPassBuffer(int width, int height, const PostPipelineSetting& setting) {
    if (setting.grabPass == GrabPass::NONE) {
        return;
    }
    Engine::DestroyNow(std::exchange(m_GrabPassBuffer, nullptr));
    const bool half = setting.grabPass == GrabPass::GrabPassHalf;
    m_GrabPassBuffer =
        PostPipelineUtility::GetRenderTextureColorOnly(half ? Half(width) : width, half ? Half(height) : height);
    m_GrabPassBuffer->SetName("_GrabPassTexture");
    m_GrabPassBuffer->SetDynamicScale(setting.allowDynamicResolution);
}

void PostPipeline::AddCommand(const PostPipelineSetting& setting) {
    // Detaches earlier lists first, so that no camera runs the same copy twice.
    RemoveCommand();
    if (setting.grabPass != GrabPass::NONE && m_Camera) {
        m_CommandGrab = std::make_shared<Engine::CommandList>();
        m_CommandGrab->name = "Copy Grab Pass Texture";
        // The copy runs once the opaque scene and the sky are drawn. The texture is then published
        // under its global name for the shaders drawn later.
        m_CommandGrab->Blit(RenderTargetId::Current(), RenderTargetId::Of(m_GrabPassBuffer));
        m_CommandGrab->SetGlobal("_GrabPassTexture", Engine::Handle<Engine::Texture>(m_GrabPassBuffer));
        m_Camera->AddCommands(CameraStage::AfterSkybox, m_CommandGrab);
    }
    const CameraResolution resolution = setting.cameraResolution;
    if (resolution != CameraResolution::None && resolution != CameraResolution::RAW && m_BlitBackCamera) {
        m_CommandBlitBuffer = std::make_shared<Engine::CommandList>();
        m_CommandBlitBuffer->name = "blit to Back buffer";
        // Sets the target first, because the blit on the next line writes to whatever is current.
        m_CommandBlitBuffer->SetTarget(RenderTargetId::CameraTarget());
        m_CommandBlitBuffer->Blit(RenderTargetId::Of(m_FrameBuffer), RenderTargetId::Current());
        m_BlitBackCamera->AddCommands(CameraStage::AfterEverything, m_CommandBlitBuffer);
    }
}

void PostPipeline::RemoveCommand() {
    // A list can only be detached while both it and its camera exist. The pointers are reset
    // afterwards, since the removal needs the list itself.
    if (m_CommandBlitBuffer && m_BlitBackCamera) {
        m_BlitBackCamera->RemoveCommands(CameraStage::AfterEverything, *m_CommandBlitBuffer);
    }
    if (m_CommandGrab && m_Camera) {
        m_Camera->RemoveCommands(CameraStage::AfterSkybox, *m_CommandGrab);
    }
    m_CommandBlitBuffer.reset();
    m_CommandGrab.reset();
}

void PostPipeline::Dismantle() {
    RemoveCommand();
    // The target is cleared only if it is still this frame buffer, so one that other code has set
    // since then stays. This has to happen before the buffer is destroyed.
    if (m_Camera && m_FrameBuffer && m_Camera->target == m_FrameBuffer) {
        m_Camera->target = nullptr;
    }
    if (m_Camera && m_cameraPermission) {
        m_Camera->allowDynamicResolution = *m_cameraPermission;
    }
    m_cameraPermission.reset();
    Engine::DestroyNow(std::exchange(m_FrameBuffer, nullptr));
    Engine::DestroyNow(std::exchange(m_GrabPassBuffer, nullptr));
    if (m_BlitBackCamera) {
        // Destroys the whole object that CreateBlitBackCamera made, not just its camera component.
        Engine::Destroy(m_BlitBackCamera->Owner());
    }
    m_BlitBackCamera = nullptr;
}

}  // namespace Torvik::Graphics::RenderPipeline
