#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/material.h"

namespace Torvik::Experimental {

/// The name under which the effect finds its shader, and the number of passes that the shader must have.
inline constexpr std::string_view kSsdoShaderName = "Hidden/torvik/SSDO";
inline constexpr int kSsdoPassCount = 12;
/// The kernel of the bilateral blur has this many entries; a blur of more taps would read past it.
inline constexpr int kGaussianEntries = 50;
inline constexpr int kLargestBlurSize = kGaussianEntries - 1;
/// What the shader's sample array "_samp" holds: enough for the largest set with the careful prepass's four.
inline constexpr int kLargeSampleCount = 70;

/// A Gaussian blur kernel: `x` of each entry is a tap's weight, centred on entry size / 2.
struct GaussianKernel {
    std::array<Engine::Vector4, kGaussianEntries> entries{};
    /// The sum of the first `size` taps once they are normalised: 1 for odd sizes, less for even ones.
    float weight = 0.0f;
};

/// The kernel of `size` taps (clamped to `kLargestBlurSize`) and deviation `deviation`. The falloff is
/// e^(-3i / (size × deviation)) at a distance of i taps from the centre. A size below 1 is not normalised and weighs
/// 0: sizes of 0 and -1 keep the centre's raw value in entry 0, smaller ones leave every entry 0.
[[nodiscard]] GaussianKernel GenerateGaussian(int size, float deviation);

/// The sizes of the effect's textures for an output of that size: each side at least 1, and each divisor taken as at
/// least 1.
struct SsdoSizes {
    glm::ivec2 screen;
    /// The bled light, a `downsampling`-th of the output.
    glm::ivec2 gi;
    /// The culling prepass, a `doomFactor`-th of the bled light's size or of the output's.
    glm::ivec2 doom;
};
enum class PrepassFrom { BledLight, Output };
[[nodiscard]] SsdoSizes ComputeSsdoSizes(glm::ivec2 output, int downsampling, int doomFactor, PrepassFrom from);

/// Screen-space directional occlusion with colour bleeding: nearby surfaces on screen darken a point where they hide
/// its sky and tint it with the light that they reflect ("Gi" below). A component on a camera's object.
///
/// By default its work is recorded into a command list that plays where the camera's opaque picture is finished
/// (`CameraEvent`). The list is rebuilt when a setting that shapes it changes, or the output size does, and the
/// shader's values are refreshed before every render. With `CommandBufferEnabled` off it works as a plain image effect
/// on the finished picture. The camera draws off-screen while the effect runs, and makes its depth-and-normals
/// texture from then on. Main thread.
class SSDO final : public Engine::Component, public Engine::ImageEffect {
public:
    enum class ShaderPass {
        Gi = 0,
        GiDoomPass = 1,
        GiGBuffer = 2,
        GiDoomPassGBuffer = 3,
        GiRaymarch = 4,
        GiRaymarchDoomPass = 5,
        GiRaymarchGBuffer = 6,
        GiRaymarchDoomPassGBuffer = 7,
        EnhancedBlurFirst = 8,
        EnhancedBlurSecond = 9,
        Mixing = 10,
        MixingGiOnly = 11
    };
    enum class LuminanceModeType { Luma = 1, HSVValue = 2 };
    /// The low-resolution prepass that finds where there is nothing to gather.
    enum class DoomModeType { Off = 0, Greedy = 1, Careful = 2 };
    enum class AdaptiveSamplingType { Disabled = 0, EnabledAutomatic = 1, EnabledManual = 2 };
    enum class GiAlgorithmType { PointCloud = 0, Raymarching = 1 };
    enum class ScreenTextureFormat { Auto = 0, ARGB32 = 1, ARGBHalf = 2, ARGBFloat = 3, Default = 4, DefaultHDR = 5 };
    enum class FarPlaneSourceType { ProjectionParams = 0, Camera = 1 };

    // The sample sets: unit directions in the +z hemisphere, w = 0, shared by every instance. Each weight is the sum
    // of its set's z components; the adaptive quality is the share of the screen that the radius should cover.
    static const std::array<Engine::Vector4, 2> samp2;
    static const std::array<Engine::Vector4, 4> samp4;
    static const std::array<Engine::Vector4, 8> samp8;
    static const std::array<Engine::Vector4, 16> samp16;
    static const std::array<Engine::Vector4, 32> samp32;
    static const std::array<Engine::Vector4, 64> samp64;
    static constexpr float sampSize2 = 1.31512f;
    static constexpr float sampSize4 = 2.61496f;
    static constexpr float sampSize8 = 4.80795f;
    static constexpr float sampSize16 = 10.607f;
    static constexpr float sampSize32 = 20.393f;
    static constexpr float sampSize64 = 41.4819f;

    /// The set, its weight and its adaptive quality for a `Quality` of 2, 4, 8, 16, 32 or 64.
    struct QualityLevel {
        std::span<const Engine::Vector4> samples;
        float weight;
        float adaptiveQuality;
    };
    /// Null for any other quality.
    [[nodiscard]] static const QualityLevel* FindQuality(int quality);

    /// `samp32`, `samp16`, `samp8`, `samp4` and `samp2`, in that order: 62 directions.
    [[nodiscard]] static const std::vector<Engine::Vector4>& GetAdaptiveSamples();

    /// The gathering pass for the algorithm; an unknown one is reported and gives the point-cloud pass.
    [[nodiscard]] static int GetNoisePass(GiAlgorithmType algorithm, bool isDoomMode, bool useGBuffer);
    [[nodiscard]] static int GetBlurPass(bool useGBuffer, bool isFirstPass);
    [[nodiscard]] static int GetMixingPass(bool giOnly);
    /// Auto gives the default format, or the default HDR format when `isHDR`.
    [[nodiscard]] static Engine::PixelFormat GetRenderTextureFormat(ScreenTextureFormat format, bool isHDR);

    /// A material of its own for a shader that can draw; null otherwise.
    [[nodiscard]] static Engine::Handle<Engine::Material> CreateMaterial(Engine::Handle<Engine::Shader> shader);
    /// At once; nothing for an absent material.
    static void DestroyMaterial(Engine::Handle<Engine::Material> material);

    /// In development builds only: an error or a warning that names the effect.
    static void ReportError(std::string_view text);
    static void ReportWarning(std::string_view text);

    /// The next render rebuilds the command list.
    void ForceCommandBufferRebuild() { forceRebuild = true; }
    /// Writes the chosen set into the front of the shader's sample array, whenever it differs from what is there, and
    /// gives the array to the material as "_samp". A set longer than the array is cut to it.
    void SetSampleSet(Engine::PropertyId name, Engine::Material& material, std::span<const Engine::Vector4> samples);
    /// Gives `samples` to the material as they are.
    static void SetSampleSetNoBuffer(Engine::PropertyId name, Engine::Material& material,
                                     std::span<const Engine::Vector4> samples);

    [[nodiscard]] bool IsSupported() const noexcept { return isSupported; }
    [[nodiscard]] bool IsCommandBufferAlive() const noexcept { return isCommandBufferAlive; }
    /// The list that plays at the event point, while one is alive.
    [[nodiscard]] std::shared_ptr<Engine::CommandList> CommandBuffer() const;
    [[nodiscard]] Engine::Handle<Engine::Material> GetMaterial() const { return GiMaterial; }
    /// The shader's sample array as it was last given.
    [[nodiscard]] std::span<const Engine::Vector4> SamplesLarge() const { return samplesLarge; }
    [[nodiscard]] const GaussianKernel& Gaussian() const noexcept { return gaussian; }

    void OnRenderImage(Engine::Handle<Engine::RenderTexture> source,
                       Engine::Handle<Engine::RenderTexture> destination) override;

    // Settings.
    /// Found by name when it is empty at the start.
    Engine::Handle<Engine::Shader> ssdoShader;
    /// The sampling radius, in view space.
    float Radius = 5.0f;
    /// Samples a pixel: 2, 4, 8, 16, 32 or 64.
    int Quality = 16;
    float Saturation = 1.0f;
    /// Taps of the blur kernel, up to 49.
    int BlurSize = 5;
    bool EnhancedBlur = true;
    float Deviation = 1.5f;
    float distanceAttPower = 2.0f;
    bool distanceAtt = true;
    bool cosineAtt = true;
    /// Shows the bled light alone in place of the mixed picture.
    bool OutputGiOnly = false;
    bool DoBlur = true;
    AdaptiveSamplingType AdaptiveType = AdaptiveSamplingType::EnabledAutomatic;
    /// Worked out before every render from the quality, unless `AdaptiveType` is `Disabled`.
    float AdaptiveQuality = 0.2f;
    float AdaptiveQualityCoefficient = 1.0f;
    float AdaptiveMin = 0.0f;
    /// Worked out before every render.
    float AdaptiveMax = -10.0f;
    DoomModeType CullingPrepassMode = DoomModeType::Careful;
    /// The prepass is drawn this many times smaller.
    int DoomFactor = 8;
    bool IsLumaSensitive = false;
    float LumaTreshold = 0.7f;
    float LumaKneeLinearity = 3.0f;
    float LumaKneeWidth = 0.3f;
    LuminanceModeType LuminanceMode = LuminanceModeType::Luma;
    float GiPower = 10.0f;
    float GiPresence = 1.0f;
    float GiBrightness = 0.6f;
    bool GiBackfaces = false;
    float BackfacesRadiusMultiplier = 0.3f;
    int RaymarchStepsCount = 4;
    /// The bled light is gathered this many times smaller.
    int Downsampling = 1;
    GiAlgorithmType Algorithm = GiAlgorithmType::PointCloud;
    FarPlaneSourceType FarPlaneSource = FarPlaneSourceType::Camera;
    bool CommandBufferEnabled = true;
    ScreenTextureFormat IntermediateScreenTextureFormat = ScreenTextureFormat::Auto;
    /// Normals from a deferred G-buffer; the engine renders forward, so this turns itself off again.
    bool UseGBuffer = false;
    Engine::CameraStage CameraEvent = Engine::CameraStage::BeforeOpaqueEffects;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnsureMaterials();
    /// Destroys the material and makes it again.
    void RemakeMaterial();
    void OnPreRender(Engine::Handle<Engine::Camera> camera);
    [[nodiscard]] bool CheckSettingsChanges();
    void EnsureCommandBuffer(bool dirty);
    void CreateCommandBuffer();
    void TeardownCommandBuffer();
    void TrySetUniforms();
    void RenderDirectly(Engine::Handle<Engine::RenderTexture> source,
                        Engine::Handle<Engine::RenderTexture> destination);
    /// Reports a failure of building the list once, until building succeeds again.
    void ReportBuildFailure(const std::string& message);
    [[nodiscard]] glm::ivec2 CameraPixels() const;

    Engine::Handle<Engine::Camera> myCamera;
    Engine::Handle<Engine::Material> GiMaterial;
    std::map<Engine::CameraStage, std::shared_ptr<Engine::CommandList>> cameraEventsRegistered;
    bool isCommandBufferAlive = false;
    Engine::CameraStage lastCameraEvent = Engine::CameraStage::BeforeOpaqueEffects;
    bool isSupported = false;
    bool isStarted = false;
    bool isHDR = false;
    int destinationWidth = 0;
    int destinationHeight = 0;
    GaussianKernel gaussian;
    float gaussianWeight = 0.0f;
    bool hasGaussian = false;
    int lastBlurSize = 0;
    float lastDeviation = 0.5f;
    std::array<Engine::Vector4, kLargeSampleCount> samplesLarge{};
    int lastSamplesLength = 0;
    std::vector<Engine::Vector4> carefulCache;
    bool forceRebuild = false;
    std::string lastBuildFailure;

    int lastDownsampling = 1;
    DoomModeType lastCullingPrepassMode = DoomModeType::Careful;
    int lastDoomFactor = 8;
    bool lastDoBlur = true;
    bool lastUseGBuffer = false;
    bool lastOutputGiOnly = false;
    bool lastEnhancedBlur = true;
    bool lastIsHDR = false;
    ScreenTextureFormat lastIntermediateScreenTextureFormat = ScreenTextureFormat::Auto;
};

/// How scripts reach the effect: one switch for every camera's effect, and a way to add it to a camera.
class SSDOUtil final {
public:
    SSDOUtil() = delete;

    /// Whether effects are switched on: true at the start of each run; `AddSSDO` gives new ones this state.
    static inline bool enableSSDO = true;

    /// Adds the effect to the camera's object with that radius and bled-light power, enabled per `enableSSDO`. Null,
    /// after a log line, for a null camera or one that has the effect already.
    static Engine::Handle<SSDO> AddSSDO(Engine::Handle<Engine::Camera> camera, float radius, float power);
    /// Switches every effect on an active object, and those added later; nothing when it is so already.
    static void SetEnable(bool enable);
};

}  // namespace Torvik::Experimental
