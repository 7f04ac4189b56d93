/*
 * Gives scripts control over screen resolution, aspect fitting, the timer and FPS displays, and
 * post effects. GetScreenSize records the raw screen size on its first call and derives every size
 * from that record, which SetScreenSize then applies. The record sits in shared globals that a
 * shutdown handler resets. The displays are created on demand, and the post-effect switches either
 * enable components or pass the setting on to a controller class.
 */
#include "engine/graphics/device.h"
#include "engine/graphics/post_effects.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "media/behaviours/fps_display.h"
#include "media/camera/post_processing_ctrl.h"
#include "media/display/server_timer_display.h"
#include "media/screenfit/resolution_fitter.h"
#include "rendering/pipeline/post_pipeline_utility.h"
#include "rendering/post/post_processing_volume_ctrl.h"
#include "shell/util/util.h"

namespace Torvik::Lua::Util {
namespace {

using Engine::Vector3;
using Framework::Utils::EngineEx::PostProcessingCtrl;
using Framework::Utils::EngineEx::ResolutionFitter;
using Framework::Utils::EngineEx::ScreenFitFactor;
using Graphics::RenderPipeline::CameraResolution;
using Graphics::RenderPipeline::PostPipelineUtility;

// The raw size is taken once a run: the next run takes its own.
const bool kForgottenAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        // The initialiser's comma expression subscribes this handler and then yields true.
        // Clearing the flag is what makes the next GetScreenSize measure again.
        ScreenRawSizeInit = false;
        ScreenRawSizeW = 0;
        ScreenRawSizeH = 0;
        ResolutionFullScreen = true;
    },
    true);

CameraResolution ResolutionOf(int quality) {
    constexpr CameraResolution kByQuality[] = {CameraResolution::SD, CameraResolution::HD, CameraResolution::FULLHD};
    // 0, 1 and 2 select SD, HD and FULLHD; a negative number or one from 3 up means RAW, so no
    // input is out of range.
    return quality >= 0 && quality < std::ssize(kByQuality) ? kByQuality[quality] : CameraResolution::RAW;
}

}  // namespace

Size GetScreenSize(int quality) {
    // Measured once, because after SetScreenSize the screen may report the reduced size, and
    // fitting that again would lose the original dimensions.
    if (!ScreenRawSizeInit) {
        ScreenRawSizeW = Engine::Screen::Width();
        ScreenRawSizeH = Engine::Screen::Height();
        ScreenRawSizeInit = true;
    }
    const auto [maxWidth, maxHeight] = PostPipelineUtility::GetResolutionSize(ResolutionOf(quality));
    return PostPipelineUtility::FitScreenAspect(ScreenRawSizeW, ScreenRawSizeH, maxWidth, maxHeight);
}

void SetScreenSize(int quality) {
    const auto [width, height] = GetScreenSize(quality);
    Engine::Screen::SetResolution(width, height, ResolutionFullScreen);
}

int GetResolutionFitValue() {
    return static_cast<int>(ResolutionFitter::m_fitType);
}

float GetResolutionFitRatio() {
    return ResolutionFitter::m_fit_ratio;
}

float GetScreenRatio() {
    return Framework::Utils::EngineEx::ScreenRatio();
}

Vector3 CameraFitPosition(float ratio, Vector3 at16By9, Vector3 at4By3, float referenceRatio) {
    // Unclamped, so a factor outside 0 to 1 goes past the two given positions: 0 gives at16By9, 1
    // gives at4By3, and 1.5 lies half the distance beyond at4By3.
    return Engine::LerpUnclamped(at16By9, at4By3, ScreenFitFactor(ratio, referenceRatio));
}

Vector3 ScreenFitLerp(Vector3 offset, float referenceRatio) {
    // Scales the offset instead of blending two positions: a factor of 0 removes it, 1 keeps it
    // whole. The ratio comes from the fitter, whereas CameraFitPosition takes it from the caller.
    return offset * ScreenFitFactor(GetResolutionFitRatio(), referenceRatio);
}

float ScreenFitLerp(float offset, float referenceRatio) {
    return offset * ScreenFitFactor(GetResolutionFitRatio(), referenceRatio);
}

void DrawOn(bool show, const std::optional<std::string>& content) {
    static Engine::Handle<ServerTimerDisplay> display;
    // The handle is kept between calls and tested each time, so the display is created once and
    // again only if the handle has become null. The first call creates it even when show is false.
    if (!display) {
        const auto object = Engine::Create<Engine::SceneObject>("ServerTimeDisplay", Engine::Scene::Persistent());
        display = object->AddComponent<ServerTimerDisplay>();
    }
    display->SetEnabled(show);
    display->Show(show, content);
}

void ShowFPS(bool show) {
    using Framework::Utils::EngineEx::FPSDisplay;
    // Searched for on each call instead of being remembered, so a display that something else
    // created is reused. If several are found, only the first is switched.
    const auto found = Engine::SceneObject::FindComponents(Base::TypeOf<FPSDisplay>());
    Engine::Handle<Engine::Component> display = found.empty() ? nullptr : found.front();
    if (!display) {
        const auto object = Engine::Create<Engine::SceneObject>("FPS", Engine::Scene::Persistent());
        display = object->AddComponent<FPSDisplay>();
    }
    display->SetEnabled(show);
}

void SetAllPostEffectActive(bool active) {
    // Reaches just the layers found at this moment; one created later keeps its own state until
    // the next call.
    for (const auto layer : Engine::SceneObject::FindComponents(Base::TypeOf<Engine::PostEffects>())) {
        layer->SetEnabled(active);
    }
}

void ObjectPostEffectActive(Engine::SceneObject& object, bool active) {
    if (const auto layer = object.GetComponent<Engine::PostEffects>()) {
        layer->SetEnabled(active);
    }
}

void SetPostProcessingActive(bool active) {
    PostProcessingCtrl::SetPostProcessingActive(active);
}

void SetPostProcessingAntialiasing(bool active) {
    PostProcessingCtrl::SetPostProcessingAntialiasing(active);
}

void SetMotionBlurEnable(bool enabled) {
    // This and the three switches below only store a static flag; nothing is applied to a camera
    // here.
    PostProcessingVolumeCtrl::EnableMotionBlur = enabled;
}

void SetBloomEnable(bool enabled) {
    PostProcessingVolumeCtrl::EnableBloom = enabled;
}

void SetAOEnable(bool enabled) {
    PostProcessingVolumeCtrl::EnableAO = enabled;
}

void SetDofEnable(bool enabled) {
    PostProcessingVolumeCtrl::EnableDof = enabled;
}

bool IsSupportsTexturePVRTC() {
    // Both texture checks ask for an OpenGL extension by name, so the answer depends on the driver
    // listing that exact string.
    return Engine::Device::HasExtension("GL_IMG_texture_compression_pvrtc");
}

bool IsSupportsTextureASTC() {
    return Engine::Device::HasExtension("GL_KHR_texture_compression_astc_ldr");
}

}  // namespace Torvik::Lua::Util
