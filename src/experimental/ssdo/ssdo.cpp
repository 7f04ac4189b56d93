/*
 * Darkens a camera's picture where nearby surfaces block light and adds the colour they reflect,
 * either through a command list attached to the camera or directly on the finished picture. Before
 * each render, `OnPreRender` compares the settings with remembered copies, rebuilds the list if
 * needed and then writes the shader's values. `OnRenderImage` follows the output size and runs the
 * passes itself when lists are switched off. Both routes run an optional small prepass, the
 * gathering, an optional two-step blur and the mix. They share one material, which building or
 * tearing down a list replaces, so its values have to be written again afterwards.
 */
#include "experimental/ssdo/ssdo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "base/log.h"
#include "engine/graphics/device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/texture_pool.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;
using Engine::PixelFormat;
using Engine::PropertyId;
using Engine::RenderTargetId;
using Engine::RenderTexture;
using Engine::TextureFilter;
using Engine::Vector4;

/// Names the command list and begins every report.
constexpr std::string_view kLabel = "SSDO";
// Compared with the level that the device reports; 30 corresponds to the Shader Model 3.0 named in
// the error from `Start`.
constexpr int kLeastShaderLevel = 30;
/// Effects that run without a command list draw their textures in the default format.
constexpr PixelFormat kDefaultFormat = PixelFormat::Rgba8;

// A texture that a later pass reads has two names here: `giTextureRT` is the temporary itself,
// while `textureGi` is the global pointed at it or, with the blur on, at `blurredGiTextureRT`.
struct Ids {
    // The list's temporaries, and the globals through which they reach the shader.
    PropertyId screenTexture{"screenTextureRT"};
    PropertyId giTexture{"giTextureRT"};
    PropertyId doomTextureRT{"doomTextureRT"};
    PropertyId blurredGiTexture{"blurredGiTextureRT"};
    PropertyId tempTexture{"tempTextureRT"};
    PropertyId doomTexture{"doomTexture"};
    PropertyId textureGi{"textureGi"};
    // The shader's values.
    PropertyId projMatrix{"projMatrix"};
    PropertyId invProjMatrix{"invProjMatrix"};
    PropertyId half{"_half"};
    PropertyId radius{"radius"};
    PropertyId tresh{"_tresh"};
    PropertyId fullRcp{"_fullRcp"};
    PropertyId length{"_length"};
    PropertyId lengthOpenGLBug{"_lengthOpenGLBug"};
    PropertyId bigweight{"bigweight"};
    PropertyId lumaSensitivityOn{"lumaSensitivityOn"};
    PropertyId isLumaSensitive{"IsLumaSensitive"};
    PropertyId lumaTreshold{"LumaTreshold"};
    PropertyId lumaKneeWidth{"LumaKneeWidth"};
    PropertyId lumaKneeLinearity{"LumaKneeLinearity"};
    PropertyId lumaTwiceKneeWidthRcp{"LumaTwiceKneeWidthRcp"};
    PropertyId isGiOnly{"isGiOnly"};
    PropertyId lumaMode{"lumaMode"};
    PropertyId lumaModeAgain{"LumaMode"};
    PropertyId giBackfaces{"giBackfaces"};
    PropertyId doomMode{"doomMode"};
    PropertyId adaptive{"adaptive"};
    PropertyId adaptiveMode{"adaptiveMode"};
    PropertyId adaptiveMin{"adaptiveMin"};
    PropertyId adaptiveMax{"adaptiveMax"};
    PropertyId distanceAttPower{"distanceAttPower"};
    PropertyId distanceAtt{"distanceAtt"};
    PropertyId cosineAtt{"cosineAtt"};
    PropertyId useGBuffer{"useGBuffer"};
    PropertyId giPow{"giPow"};
    PropertyId giPresence{"_giPresence"};
    PropertyId giDarkness{"giDarkness"};
    PropertyId tsize{"_tsize"};
    PropertyId tsizedoom{"_tsizedoom"};
    PropertyId bigweightEight{"bigweightEight"};
    PropertyId forceFlip{"forceFlip"};
    PropertyId enhancedBlurSize{"enhancedBlurSize"};
    PropertyId raymarchSteps{"_raymarchSteps"};
    PropertyId backfacesRadiusMultiplier{"backfacesRadiusMultiplier"};
    PropertyId saturation{"_saturation"};
    PropertyId cameraFarPlane{"cameraFarPlane"};
    PropertyId useCameraFarPlane{"UseCameraFarPlane"};
    PropertyId gaussWeight{"gaussWeight"};
    PropertyId gauss{"gauss"};
    PropertyId samp8{"samp8"};
    PropertyId samp{"_samp"};
};

// The object is built on the first call and shared from then on. It is not destroyed at exit, so
// the reference stays valid for code that runs during shutdown.
const Ids& TheIds() {
    static const auto& ids = *new Ids;
    return ids;
}

// A restart begins with the effects switched on, as the first run did.
const bool kSwitchedOnAtShutdown = (
    Engine::Application::OnShutDown() += [] { SSDOUtil::enableSSDO = true; }, true);

float Flag(bool on) {
    return on ? 1.0f : 0.0f;
}

template <class Enum>
float Number(Enum value) {
    return static_cast<float>(static_cast<int>(value));
}

/// Textures borrowed for one image-effect call, returned when it ends.
class Borrowed {
public:
    Borrowed() = default;
    // The destructor hands back each texture held, so a copy would return the same ones to the
    // pool twice.
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() {
        for (const Handle<RenderTexture> texture : m_textures) {
            Engine::TexturePool::Return(texture);
        }
    }

    // The handle is recorded before the caller receives it, so the texture goes back even if a
    // later pass throws.
    Handle<RenderTexture> Take(glm::ivec2 size) {
        return m_textures.emplace_back(Engine::TexturePool::Borrow(size.x, size.y, 0, kDefaultFormat));
    }

private:
    std::vector<Handle<RenderTexture>> m_textures;
};

}  // namespace

// Works out the centre and one side, then mirrors them. For size 5 and deviation 1.5 the exponents
// are 0, -0.4 and -0.8, which give raw values of about 0.266, 0.178 and 0.120. Their sum with both
// sides counted is about 0.862, so the taps become 0.139, 0.207, 0.309, 0.207 and 0.139.
GaussianKernel GenerateGaussian(int size, float deviation) {
    GaussianKernel kernel;
    // At the limit of 49, `half` is 24 and the last entry written is 48, which stays inside the
    // array of 50.
    size = std::min(size, kLargestBlurSize);
    // The division truncates toward zero: -1 gives 0 and the loop below runs once, while -2 gives
    // -1 and it does not run, so no negative index is formed.
    const int half = size / 2;
    const double root = std::sqrt(2.0 * static_cast<double>(deviation) * deviation * std::numbers::pi);
    float sum = 0.0f;
    for (int i = 0; i <= half; ++i) {
        // The centre's exponent is 0 for every size; computed, a size of 0 would make it 0 / 0.
        const float exponent = i == 0 ? 0.0f : static_cast<float>(i) * -3.0f / (static_cast<float>(size) * deviation);
        const auto value = static_cast<float>(std::exp(static_cast<double>(exponent)) / root);
        kernel.entries[half + i].x = value;
        kernel.entries[half - i].x = value;
        // The centre is one tap, but each other distance stands for two, one on either side.
        sum += i == 0 ? value : 2.0f * value;
    }
    if (size < 1) {
        return kernel;
    }
    for (int i = 0; i < size; ++i) {
        kernel.entries[i].x /= sum;
        kernel.weight += kernel.entries[i].x;
    }
    return kernel;
}

// For a 1920 × 1080 output, a downsampling of 2 and a prepass factor of 8, the bled light is 960 ×
// 540. The prepass is then 120 × 67 when taken from the bled light and 240 × 135 when taken from
// the output.
SsdoSizes ComputeSsdoSizes(glm::ivec2 output, int downsampling, int doomFactor, PrepassFrom from) {
    const auto divided = [](glm::ivec2 size, int divisor) {
        // The divisor is raised to 1 before dividing, which rules out a division by zero. The
        // result is raised afterwards, because a side of 5 divided by 8 truncates to 0.
        return glm::max(size / std::max(divisor, 1), glm::ivec2(1));
    };
    const glm::ivec2 screen = glm::max(output, glm::ivec2(1));
    const glm::ivec2 gi = divided(screen, downsampling);
    return {.screen = screen, .gi = gi, .doom = divided(from == PrepassFrom::BledLight ? gi : screen, doomFactor)};
}

// The helpers that the effect and its callers share.

int SSDO::GetNoisePass(GiAlgorithmType algorithm, bool isDoomMode, bool useGBuffer) {
    // The gathering passes are numbered so that the prepass adds 1, the G-buffer 2 and raymarching
    // 4. A raymarched prepass without G-buffer is 1 + 4 = 5, which is `GiRaymarchDoomPass`;
    // reordering `ShaderPass` or the shader's passes would break this sum.
    const int variant = (useGBuffer ? 2 : 0) + (isDoomMode ? 1 : 0);
    switch (algorithm) {
        case GiAlgorithmType::PointCloud:
            return variant;
        case GiAlgorithmType::Raymarching:
            return variant + 4;
    }
    // Reached when the setting holds a number that matches no enumerator, for instance one cast
    // from an integer.
    ReportError(fmt::format("Unknown gathering algorithm {}: the default, the point cloud, is used",
                            static_cast<int>(algorithm)));
    return isDoomMode ? 1 : 0;
}

// The first parameter has no influence: one pair of blur passes serves both sources of normals.
int SSDO::GetBlurPass(bool /*useGBuffer*/, bool isFirstPass) {
    return static_cast<int>(isFirstPass ? ShaderPass::EnhancedBlurFirst : ShaderPass::EnhancedBlurSecond);
}

int SSDO::GetMixingPass(bool giOnly) {
    return static_cast<int>(giOnly ? ShaderPass::MixingGiOnly : ShaderPass::Mixing);
}

PixelFormat SSDO::GetRenderTextureFormat(ScreenTextureFormat format, bool isHDR) {
    switch (format) {
        case ScreenTextureFormat::ARGB32:
        case ScreenTextureFormat::Default:
            return PixelFormat::Rgba8;
        case ScreenTextureFormat::ARGBHalf:
            return PixelFormat::RgbaHalf;
        case ScreenTextureFormat::ARGBFloat:
            return PixelFormat::RgbaFloat;
        case ScreenTextureFormat::DefaultHDR:
            return RenderTexture::DefaultHdrFormat();
        case ScreenTextureFormat::Auto:
            break;
    }
    // `Auto` arrives here, and so does a number that matches no enumerator. `isHDR` has no effect
    // on the explicit choices above.
    return isHDR ? RenderTexture::DefaultHdrFormat() : kDefaultFormat;
}

Handle<Engine::Material> SSDO::CreateMaterial(Handle<Engine::Shader> shader) {
    if (!shader || !shader->IsSupported()) {
        // `CreateCommandBuffer` turns this null into an exception, and `RenderDirectly` answers it
        // by copying the picture unchanged.
        return nullptr;
    }
    const auto material = Engine::Create<Engine::Material>(shader);
    material->SetName(fmt::format("{} material", kLabel));
    return material;
}

void SSDO::DestroyMaterial(Handle<Engine::Material> material) {
    Engine::DestroyNow(material);
}

void SSDO::ReportError(std::string_view text) {
#ifdef NDEBUG
    // Keeps the parameter used in builds that leave the logging out, so compilers do not warn
    // about it.
    static_cast<void>(text);
#else
    Base::LogError("{} Effect Error: {}", kLabel, text);
#endif
}

void SSDO::ReportWarning(std::string_view text) {
#ifdef NDEBUG
    static_cast<void>(text);
#else
    Base::LogWarning("{} Effect Warning: {}", kLabel, text);
#endif
}

void SSDO::SetSampleSet(PropertyId name, Engine::Material& material, std::span<const Vector4> samples) {
    const std::size_t count = std::min(samples.size(), samplesLarge.size());
    const auto chosen = samples.first(count);
    // Two sets of one length differ too: quality 8 after quality 4 with the careful prepass, say.
    if (static_cast<int>(count) != lastSamplesLength ||
        !std::ranges::equal(chosen, samplesLarge | std::views::take(count))) {
        // Only the front of the array is overwritten. After a change from 64 directions to 16,
        // entries 16 to 63 still hold the old ones, and they are handed to the material with the
        // rest.
        std::ranges::copy(chosen, samplesLarge.begin());
        lastSamplesLength = static_cast<int>(count);
    }
    material.SetVectors(name, {samplesLarge.begin(), samplesLarge.end()});
}

void SSDO::SetSampleSetNoBuffer(PropertyId name, Engine::Material& material, std::span<const Vector4> samples) {
    material.SetVectors(name, {samples.begin(), samples.end()});
}

std::shared_ptr<Engine::CommandList> SSDO::CommandBuffer() const {
    // The search uses the stage of the last successful build, because `CameraEvent` may have been
    // changed since and the list stays under its old stage until the next render.
    const auto found = cameraEventsRegistered.find(lastCameraEvent);
    return isCommandBufferAlive && found != cameraEventsRegistered.end() ? found->second : nullptr;
}

// The component's life.

void SSDO::Start() {
    // Set before the checks, so it records that `Start` has run and not that it succeeded;
    // `isSupported` tells the latter. `OnRenderImage` merely copies the picture until then.
    isStarted = true;
    if (!ssdoShader) {
        ssdoShader = Engine::Shader::Find(kSsdoShaderName);
    }
    if (!ssdoShader) {
        ReportError(fmt::format("The shader \"{}\" cannot be found: add it to the project's shaders", kSsdoShaderName));
    } else if (Engine::Device::SupportsImageEffects() && Engine::Device::SupportsDepthTextures() &&
               Engine::Device::GraphicsShaderLevel() >= kLeastShaderLevel) {
        EnsureMaterials();
        // The count is compared exactly because passes are chosen by number, from 0 up to 11. A
        // shader with a different layout would draw the wrong pass without any error.
        if (GiMaterial && GiMaterial->shader->PassCount() == kSsdoPassCount) {
            static_cast<void>(GetAdaptiveSamples());
            isSupported = true;
            return;
        }
        ReportError("Could not create shader.");
    } else {
        // The conditions are tested again one by one, so that each missing capability gets its own
        // message.
        if (!Engine::Device::SupportsImageEffects()) {
            ReportError("System does not support image effects.");
        }
        if (!Engine::Device::SupportsDepthTextures()) {
            ReportError("System does not support depth texture.");
        }
        if (Engine::Device::GraphicsShaderLevel() < kLeastShaderLevel) {
            ReportError("This effect needs at least Shader Model 3.0.");
        }
    }
    isSupported = false;
    SetEnabled(false);
}

void SSDO::OnEnable() {
    myCamera = Owner()->GetComponent<Engine::Camera>();
    if (myCamera) {
        // `OnDisable` removes this same pair of object and method, so the two calls must stay
        // matched for the handler to come off again.
        myCamera->onPreRender += {this, &SSDO::OnPreRender};
    }
    TeardownCommandBuffer();
}

void SSDO::OnDisable() {
    if (myCamera) {
        myCamera->onPreRender -= {this, &SSDO::OnPreRender};
    }
    TeardownCommandBuffer();
}

void SSDO::OnDestroy() {
    // The member is cleared before the material is destroyed, so nothing can reach the dead
    // material through it.
    DestroyMaterial(std::exchange(GiMaterial, nullptr));
    cameraEventsRegistered.clear();
}

// Can be called repeatedly: an existing material is kept, and a new one is made only when there is
// none and the shader can draw.
void SSDO::EnsureMaterials() {
    const bool usable = ssdoShader && ssdoShader->IsSupported();
    if (!GiMaterial && usable) {
        GiMaterial = CreateMaterial(ssdoShader);
    }
    if (!usable) {
        ReportError("Could not create shader (Shader not supported).");
    }
}

// Values and textures set on the old material are lost, so `TrySetUniforms` has to run before the
// new one draws the effect.
void SSDO::RemakeMaterial() {
    DestroyMaterial(std::exchange(GiMaterial, nullptr));
    EnsureMaterials();
}

// Needs a camera, which both callers check first. Fractions round up, so a width of 1279.5 gives
// 1280, and an empty rectangle still gives 1 × 1.
glm::ivec2 SSDO::CameraPixels() const {
    const Engine::Rect rect = myCamera->PixelRect();
    // The size of the picture that the camera hands its effects.
    return {std::max(1, static_cast<int>(std::ceil(rect.width))),
            std::max(1, static_cast<int>(std::ceil(rect.height)))};
}

// Before every render.

void SSDO::OnPreRender(Handle<Engine::Camera> /*camera*/) {
    if (!isSupported || !myCamera) {
        return;
    }
    // The engine renders forward only, so there is no G-buffer to read: normals come from the camera's
    // depth-and-normals texture, which stays on once asked for.
    myCamera->depthNormalsTexture = true;
    // The setting is put back before the comparison in `CheckSettingsChanges`, so a refused
    // request neither causes a rebuild nor selects a G-buffer pass for the list.
    if (UseGBuffer) {
        ReportWarning("Could not set G-Buffer inputs and reverting to default! Please set camera rendering path to "
                      "DEFERRED before switching to G-Buffer inputs.");
        UseGBuffer = false;
    }
    // The values are written last because this call may replace the material; in the other order a
    // freshly built list would draw with an empty one.
    EnsureCommandBuffer(CheckSettingsChanges());
    TrySetUniforms();
}

bool SSDO::CheckSettingsChanges() {
    // Reads the request and clears it in one step, so one call of `ForceCommandBufferRebuild`
    // leads to one rebuild.
    bool dirty = std::exchange(forceRebuild, false);
    // The old list must leave its stage before a new one is attached elsewhere. The teardown also
    // marks the list as gone, which makes `EnsureCommandBuffer` build again even if nothing else
    // has changed.
    if (CameraEvent != lastCameraEvent) {
        TeardownCommandBuffer();
    }
    // Every setting is compared and remembered in the same pass, without stopping at the first
    // difference, so several changes made together cost a single rebuild.
    const auto changed = [&dirty](auto& remembered, auto current) {
        if (remembered != current) {
            remembered = current;
            dirty = true;
        }
    };
    changed(lastDownsampling, Downsampling);
    changed(lastCullingPrepassMode, CullingPrepassMode);
    changed(lastDoomFactor, DoomFactor);
    changed(lastDoBlur, DoBlur);
    changed(lastUseGBuffer, UseGBuffer);
    changed(lastOutputGiOnly, OutputGiOnly);
    changed(lastEnhancedBlur, EnhancedBlur);
    // The engine's cameras draw their pictures in 8 bits: none of them allows HDR.
    isHDR = false;
    changed(lastIsHDR, isHDR);
    changed(lastIntermediateScreenTextureFormat, IntermediateScreenTextureFormat);
    return dirty;
}

void SSDO::EnsureCommandBuffer(bool dirty) {
    // Changes noticed while lists are switched off are not lost: `OnRenderImage` tears the list
    // down in that state, so switching back on finds none alive and builds one from the current
    // settings.
    if (!CommandBufferEnabled || (!dirty && isCommandBufferAlive)) {
        return;
    }
    try {
        CreateCommandBuffer();
        // These are updated only once the build has returned, so the remembered stage is the one
        // where the living list really plays.
        lastCameraEvent = CameraEvent;
        isCommandBufferAlive = true;
        lastBuildFailure.clear();
    } catch (const std::exception& failure) {
        // Half a list must not play: the frame goes on without the effect.
        isCommandBufferAlive = false;
        // Emptying the map matters as much as detaching: the next attempt finds no entry for the
        // stage, makes a new list and attaches it.
        for (const auto& [stage, list] : std::exchange(cameraEventsRegistered, {})) {
            if (myCamera) {
                myCamera->RemoveCommands(stage, *list);
            }
        }
        ReportBuildFailure(failure.what());
    }
}

// Compares the new message with the previous one while replacing it. A successful build clears the
// memory, so the same failure is reported again if it returns later.
void SSDO::ReportBuildFailure(const std::string& message) {
    // The build is tried again before every render; once is enough to hear of each failure.
    if (std::exchange(lastBuildFailure, message) != message) {
        ReportError("There was an error while trying to create command buffer. " + message);
    }
}

void SSDO::CreateCommandBuffer() {
    // Comes before the recording, because the blits below are given the material itself; replacing
    // it after them would leave the list tied to the destroyed one.
    RemakeMaterial();
    if (!GiMaterial) {
        throw std::runtime_error(fmt::format("the shader \"{}\" gave no material", kSsdoShaderName));
    }
    if (!myCamera) {
        throw std::runtime_error(fmt::format("\"{}\" has no camera", Owner()->Name()));
    }
    const PixelFormat screenFormat = GetRenderTextureFormat(IntermediateScreenTextureFormat, isHDR);
    if (!RenderTexture::SupportsFormat(screenFormat)) {
        throw std::runtime_error(fmt::format("this device cannot draw the screen copy's format {}",
                                             static_cast<int>(IntermediateScreenTextureFormat)));
    }
    const glm::ivec2 pixels = CameraPixels();
    // Both sizes are 0 until the first `OnRenderImage`, and the camera's own pixel size is used in
    // the meantime.
    const glm::ivec2 output(destinationWidth < 1 ? pixels.x : destinationWidth,
                            destinationHeight < 1 ? pixels.y : destinationHeight);
    const SsdoSizes sizes = ComputeSsdoSizes(output, Downsampling, DoomFactor, PrepassFrom::BledLight);

    // Indexing creates an empty pointer for a new stage, and that emptiness shows that the list
    // has yet to be attached. An existing list is already on the camera, so it is cleared and
    // refilled in place.
    auto& list = cameraEventsRegistered[CameraEvent];
    const bool attach = !list;
    if (attach) {
        list = std::make_shared<Engine::CommandList>();
    }
    list->Clear();
    list->name = kLabel;
    const Ids& ids = TheIds();
    const Handle<Engine::Material> material = GiMaterial;
    const auto temporary = [](PropertyId name) { return RenderTargetId::Temporary(name); };
    list->GetTemporary(ids.screenTexture, sizes.screen.x, sizes.screen.y, 0, TextureFilter::Bilinear, screenFormat);
    list->GetTemporary(ids.giTexture, sizes.gi.x, sizes.gi.y, 0, TextureFilter::Bilinear, PixelFormat::Rgba8);
    // The passes read this copy, which lets the final mix write to the camera's target without
    // reading from it at the same time.
    list->Blit(RenderTargetId::Current(), temporary(ids.screenTexture));
    const bool prepass = CullingPrepassMode != DoomModeType::Off;
    if (prepass) {
        list->GetTemporary(ids.doomTextureRT, sizes.doom.x, sizes.doom.y, 0, TextureFilter::Bilinear,
                           PixelFormat::Rgba8);
        // The prepass is drawn and published as a global before the gathering blit, so that its
        // result is there when that pass runs.
        list->Blit(temporary(ids.screenTexture), temporary(ids.doomTextureRT), material,
                   GetNoisePass(Algorithm, true, UseGBuffer));
        list->SetGlobalTexture(ids.doomTexture, temporary(ids.doomTextureRT));
    }
    list->Blit(temporary(ids.screenTexture), temporary(ids.giTexture), material,
               GetNoisePass(Algorithm, false, UseGBuffer));
    const int mixing = GetMixingPass(OutputGiOnly);
    if (DoBlur) {
        // Both blur targets have the full output size, so when the bled light was gathered
        // smaller, the first blur pass also enlarges it.
        list->GetTemporary(ids.blurredGiTexture, sizes.screen.x, sizes.screen.y, 0, TextureFilter::Bilinear,
                           PixelFormat::Rgba8);
        list->GetTemporary(ids.tempTexture, sizes.screen.x, sizes.screen.y, 0, TextureFilter::Bilinear,
                           PixelFormat::Rgba8);
        list->Blit(temporary(ids.giTexture), temporary(ids.tempTexture), material, GetBlurPass(UseGBuffer, true));
        list->Blit(temporary(ids.tempTexture), temporary(ids.blurredGiTexture), material,
                   GetBlurPass(UseGBuffer, false));
        // Released as soon as the second blur pass has read it, since no later step needs it.
        list->ReleaseTemporary(ids.tempTexture);
        list->SetGlobalTexture(ids.textureGi, temporary(ids.blurredGiTexture));
        list->Blit(temporary(ids.screenTexture), RenderTargetId::CameraTarget(), material, mixing);
        list->ReleaseTemporary(ids.blurredGiTexture);
    } else {
        list->SetGlobalTexture(ids.textureGi, temporary(ids.giTexture));
        list->Blit(temporary(ids.screenTexture), RenderTargetId::CameraTarget(), material, mixing);
    }
    list->ReleaseTemporary(ids.giTexture);
    if (prepass) {
        list->ReleaseTemporary(ids.doomTextureRT);
    }
    list->ReleaseTemporary(ids.screenTexture);
    // The textures behind these globals have gone back to the pool.
    list->SetGlobal(ids.textureGi, Handle<Engine::Texture>());
    if (prepass) {
        list->SetGlobal(ids.doomTexture, Handle<Engine::Texture>());
    }
    // Attached after everything has been recorded, so a failure part way through never puts a new,
    // incomplete list on the camera.
    if (attach) {
        myCamera->AddCommands(CameraEvent, list);
    }
}

void SSDO::TeardownCommandBuffer() {
    if (!isCommandBufferAlive) {
        return;
    }
    try {
        // Cleared before the work that may throw, so a failed teardown is not repeated every frame
        // and the next `EnsureCommandBuffer` can build anew.
        isCommandBufferAlive = false;
        if (myCamera) {
            for (const auto& [stage, list] : cameraEventsRegistered) {
                myCamera->RemoveCommands(stage, *list);
            }
        }
        cameraEventsRegistered.clear();
        RemakeMaterial();
    } catch (const std::exception& failure) {
        ReportError(std::string("There was an error while trying to destroy command buffer. ") + failure.what());
    }
}

void SSDO::TrySetUniforms() {
    if (!GiMaterial || !myCamera) {
        return;
    }
    const QualityLevel* level = FindQuality(Quality);
    if (!level) {
        ReportError(fmt::format("Unsupported quality setting {} encountered. Reverting to low setting", Quality));
        // Written back to the setting, so the error appears once for each bad value and not before
        // every render.
        Quality = 16;
        level = FindQuality(Quality);
    }
    if (AdaptiveType != AdaptiveSamplingType::Disabled) {
        // Starts again from the level's own figure each time. Without this, the manual coefficient
        // below would multiply its previous result on every frame.
        AdaptiveQuality = level->adaptiveQuality;
        if (AdaptiveType == AdaptiveSamplingType::EnabledManual) {
            AdaptiveQuality *= AdaptiveQualityCoefficient;
        } else {
            // Automatic mode overwrites a coefficient set by a script, so the value does not
            // survive a switch from manual to automatic and back.
            AdaptiveQualityCoefficient = 1.0f;
        }
    }
    const Engine::Matrix4 projection = myCamera->ProjectionMatrix();
    // The view-space z, negative in front of the camera, at which the radius projects to
    // `AdaptiveQuality` in clip units. With a matrix entry of 1, a radius of 5 and a quality of
    // 0.2 this is -25, as 5 / 25 = 0.2.
    AdaptiveMax = projection[1][1] * -Radius / AdaptiveQuality;

    const Ids& ids = TheIds();
    Engine::Material& material = *GiMaterial;
    // The shader projects into the textures that the camera has drawn.
    const Engine::Matrix4 gpuProjection = Engine::Camera::GpuProjectionMatrix(projection, true);
    material.SetMatrix(ids.projMatrix, gpuProjection);
    // Inverts the converted matrix and not the camera's own, so that the two matrices given to the
    // shader undo each other.
    material.SetMatrix(ids.invProjMatrix, glm::inverse(gpuProjection));
    material.SetFloat(ids.half, Radius * 0.5f);
    material.SetFloat(ids.radius, Radius);
    material.SetFloat(ids.tresh, Radius);
    // `Radius` must not be 0: this value, `bigweight` and `bigweightEight` all divide by it.
    material.SetFloat(ids.fullRcp, 1.0f / Radius);
    material.SetFloat(ids.length, static_cast<float>(Quality));
    // Some values go out under two names: this count, the radius (also `_tresh`), the luma switch,
    // the luma mode and the adaptive mode. A change to one of a pair has to be made to the other.
    material.SetFloat(ids.lengthOpenGLBug, static_cast<float>(Quality));
    // The weight is the sum of the directions' z parts, so this factor scales a sum of z times
    // distance to at most 1 while distances stay within the radius. The prepass equivalent, for a
    // radius of 5, is 1 / (5 × 4.80795), about 0.042.
    material.SetFloat(ids.bigweight, 1.0f / (level->weight * Radius));
    material.SetFloat(ids.lumaSensitivityOn, Flag(IsLumaSensitive));
    material.SetFloat(ids.isLumaSensitive, Flag(IsLumaSensitive));
    material.SetFloat(ids.lumaTreshold, LumaTreshold);
    material.SetFloat(ids.lumaKneeWidth, LumaKneeWidth);
    material.SetFloat(ids.lumaKneeLinearity, LumaKneeLinearity);
    material.SetFloat(ids.lumaTwiceKneeWidthRcp, 1.0f / (LumaKneeWidth * 2.0f));
    material.SetFloat(ids.isGiOnly, Flag(OutputGiOnly));
    material.SetFloat(ids.lumaMode, Number(LuminanceMode));
    material.SetFloat(ids.lumaModeAgain, Number(LuminanceMode));
    material.SetFloat(ids.giBackfaces, Flag(GiBackfaces));
    material.SetFloat(ids.doomMode, Number(CullingPrepassMode));
    material.SetFloat(ids.adaptive, Number(AdaptiveType));
    material.SetFloat(ids.adaptiveMode, Number(AdaptiveType));
    material.SetFloat(ids.adaptiveMin, AdaptiveMin);
    material.SetFloat(ids.adaptiveMax, AdaptiveMax);
    material.SetFloat(ids.distanceAttPower, distanceAttPower);
    material.SetFloat(ids.distanceAtt, Flag(distanceAtt));
    material.SetFloat(ids.cosineAtt, Flag(cosineAtt));
    material.SetFloat(ids.useGBuffer, Flag(UseGBuffer));
    material.SetFloat(ids.giPow, GiPower);
    // Passed inverted, like the saturation below: the default of 1 reaches the shader as 0.
    material.SetFloat(ids.giPresence, 1.0f - GiPresence);
    material.SetFloat(ids.giDarkness, GiBrightness);
    const glm::ivec2 pixels = CameraPixels();
    const glm::ivec2 gi = glm::max(pixels / std::max(Downsampling, 1), glm::ivec2(1));
    const glm::ivec2 doom = glm::max(pixels / std::max(DoomFactor, 1), glm::ivec2(1));
    // One texel of the bled light in texture coordinates, so 1 / 960 across for a width of 1920
    // and a downsampling of 2. The vector after it holds half a texel, such as 0.5 / 240 for a
    // factor of 8.
    material.SetVector(ids.tsize, {1.0f / static_cast<float>(gi.x), 1.0f / static_cast<float>(gi.y), 0.0f, 0.0f});
    material.SetVector(ids.tsizedoom,
                       {0.5f / static_cast<float>(doom.x), 0.5f / static_cast<float>(doom.y), 0.0f, 0.0f});
    material.SetFloat(ids.bigweightEight, 1.0f / (Radius * sampSize8));
    material.SetFloat(ids.forceFlip, 0.0f);
    // Uses the same limit and rounding as `GenerateGaussian`, so this number is also the index of
    // the kernel's centre: 5 taps give 2, and 49 give 24.
    const int halfBlur = std::min(BlurSize, kLargestBlurSize) / 2;  // in whole texels, toward zero
    material.SetFloat(ids.enhancedBlurSize, static_cast<float>(halfBlur));
    material.SetFloat(ids.raymarchSteps, static_cast<float>(RaymarchStepsCount));
    // Also inverted: a multiplier of 0.3 arrives as 0.7, and 1 leaves the radius alone when back
    // faces are off.
    material.SetFloat(ids.backfacesRadiusMultiplier, GiBackfaces ? 1.0f - BackfacesRadiusMultiplier : 1.0f);
    material.SetFloat(ids.saturation, 1.0f - Saturation);
    material.SetFloat(ids.cameraFarPlane, myCamera->farPlane);
    material.SetFloat(ids.useCameraFarPlane, Flag(FarPlaneSource == FarPlaneSourceType::Camera));
    if (DoBlur) {
        // `hasGaussian` is needed because the remembered size and deviation start with ordinary
        // numbers; settings that happened to equal them would otherwise leave the kernel at zeros.
        if (!hasGaussian || BlurSize != lastBlurSize || Deviation != lastDeviation) {
            gaussian = GenerateGaussian(BlurSize, Deviation);
            gaussianWeight = gaussian.weight;
            lastBlurSize = BlurSize;
            lastDeviation = Deviation;
            hasGaussian = true;
        }
        // Sent on every call although the kernel is cached, because a rebuilt material starts
        // without it.
        material.SetFloat(ids.gaussWeight, gaussianWeight);
        material.SetVectors(ids.gauss, {gaussian.entries.begin(), gaussian.entries.end()});
    }
    if (CullingPrepassMode != DoomModeType::Off) {
        SetSampleSetNoBuffer(ids.samp8, material, samp8);
    }

    std::span<const Vector4> samples = level->samples;
    // Adaptive sampling takes precedence over the careful prepass. Its 62 directions fit the array
    // of 70, as does the longest careful set, 64 + 4 = 68.
    if (AdaptiveType != AdaptiveSamplingType::Disabled) {
        samples = GetAdaptiveSamples();
    } else if (CullingPrepassMode == DoomModeType::Careful) {
        // The length alone identifies the cached set, because each quality has a different number
        // of directions: quality 8 gives 12 entries and 16 gives 20. Two sets of equal length
        // would need a further key.
        if (carefulCache.size() != level->samples.size() + samp4.size()) {
            carefulCache.assign(level->samples.begin(), level->samples.end());
            carefulCache.insert(carefulCache.end(), samp4.begin(), samp4.end());
        }
        samples = carefulCache;
    }
    SetSampleSet(ids.samp, material, samples);
}

// After the camera has rendered.

void SSDO::OnRenderImage(Handle<RenderTexture> source, Handle<RenderTexture> destination) {
    const auto copy = [&] { Engine::Painter(destination).Blit(source); };
    if (!isStarted) {
        copy();
        return;
    }
    if (!isSupported || !ssdoShader || !ssdoShader->IsSupported()) {
        // The picture still reaches the screen, without the effect.
        copy();
        SetEnabled(false);
        return;
    }
    EnsureMaterials();
    // Without a destination, the source supplies the size to follow.
    const Handle<RenderTexture> reference = destination ? destination : source;
    // The remembered size starts at 0 × 0, so the first picture counts as a resize and the list is
    // rebuilt for the real output.
    const bool resized = reference->Width() != destinationWidth || reference->Height() != destinationHeight;
    destinationWidth = reference->Width();
    destinationHeight = reference->Height();
    if (resized) {
        TeardownCommandBuffer();
        // Passing false is enough, because the teardown has just marked the list as gone. With
        // lists switched off, nothing is built.
        EnsureCommandBuffer(false);
        // The build made the material afresh; the next frame's list draws with it.
        TrySetUniforms();
    }
    // The list has already mixed the effect into the camera's target, so the picture only needs to
    // be passed on.
    if (CommandBufferEnabled) {
        copy();
        return;
    }
    // Takes effect on the first frame after lists are switched off. If the list stayed attached,
    // the effect would be applied twice, once by it and once below.
    TeardownCommandBuffer();
    RenderDirectly(source, destination);
}

void SSDO::RenderDirectly(Handle<RenderTexture> source, Handle<RenderTexture> destination) {
    if (!GiMaterial) {
        Engine::Painter(destination).Blit(source);
        return;
    }
    const Ids& ids = TheIds();
    const Handle<Engine::Material> material = GiMaterial;
    const SsdoSizes sizes =
        ComputeSsdoSizes({source->Width(), source->Height()}, Downsampling, DoomFactor, PrepassFrom::Output);
    // Lives until the function returns, so the textures go back to the pool after the final mix
    // has been issued.
    Borrowed borrowed;
    const Handle<RenderTexture> gi = borrowed.Take(sizes.gi);
    if (CullingPrepassMode != DoomModeType::Off) {
        const Handle<RenderTexture> doom = borrowed.Take(sizes.doom);
        Engine::Painter(doom).Blit(source, material, GetNoisePass(Algorithm, true, UseGBuffer));
        material->SetTexture(ids.doomTexture, doom);
    }
    Engine::Painter(gi).Blit(source, material, GetNoisePass(Algorithm, false, UseGBuffer));
    // Without the blur this stays the raw gathered light, so the mix below has one input name for
    // both cases.
    Handle<RenderTexture> bled = gi;
    if (DoBlur) {
        const Handle<RenderTexture> temp = borrowed.Take(sizes.screen);
        bled = borrowed.Take(sizes.screen);
        Engine::Painter(temp).Blit(gi, material, GetBlurPass(UseGBuffer, true));
        Engine::Painter(bled).Blit(temp, material, GetBlurPass(UseGBuffer, false));
    }
    material->SetTexture(ids.textureGi, bled);
    Engine::Painter(destination).Blit(source, material, GetMixingPass(OutputGiOnly));
}

// The scripts' way in.

Handle<SSDO> SSDOUtil::AddSSDO(Handle<Engine::Camera> camera, float radius, float power) {
    if (!camera) {
        Base::LogInfo("Failed to Add SSDO:Cam is Null");
        return nullptr;
    }
    // Keeps one effect per camera object, even when the present one is disabled.
    if (camera->Owner()->GetComponent<SSDO>()) {
        Base::LogInfo("Failed to Add SSDO:Already Add");
        return nullptr;
    }
    const Handle<SSDO> effect = camera->Owner()->AddComponent<SSDO>();
    effect->Radius = radius;
    effect->GiPower = power;
    effect->SetEnabled(enableSSDO);
    return effect;
}

void SSDOUtil::SetEnable(bool enable) {
    // Compares with the shared switch and not with the effects themselves, so an effect that was
    // disabled on its own is not revived by asking for a state that already holds.
    if (enable == enableSSDO) {
        return;
    }
    for (const Handle<Engine::Component> effect : Engine::SceneObject::FindComponents(Base::TypeOf<SSDO>())) {
        effect->SetEnabled(enable);
    }
    enableSSDO = enable;
}

}  // namespace Torvik::Experimental
