/*
 * Publishes the occlusion effect to the type registry, so that its settings, modes and passes can
 * be reached by name. RegisterSsdoTypes is the entry point: it declares the enums, then the SSDO
 * component with its fields and methods, and last the SSDOUtil helper. The declarations are chains
 * in which a call that names no member, such as DocMember or Names, belongs to the member declared
 * just before it. The published names are written out beside the C++ ones, so a renamed or added
 * member needs a change in both places.
 */
#include "experimental/ssdo/ssdo_types.h"

#include "base/type_registry.h"
#include "experimental/ssdo/ssdo.h"

namespace Torvik::Experimental {
namespace {

// Declares the enums that the effect's settings and pass getters work with. Each table pairs a
// published name with its enumerator by hand; a new enumerator stays unknown to the registry until
// it gets a row here, and renaming one in C++ leaves its published name as it was.
void RegisterEnums(Base::TypeRegistry& types) {
    using S = SSDO;
    // The eight gathering passes are three two-way choices multiplied out: point cloud or
    // raymarching, prepass or full gather, and with or without the G-buffer.
    // GiRaymarchDoomPassGBuffer, for example, has all three switched on, and Gi has none.
    // GetNoisePass takes the same three choices as its arguments, so a fourth choice would double
    // the rows and add an argument there.
    types
        .Enum<S::ShaderPass>("Torvik.Experimental.SSDO.ShaderPass",
                             {{"Gi", S::ShaderPass::Gi},
                              {"GiDoomPass", S::ShaderPass::GiDoomPass},
                              {"GiGBuffer", S::ShaderPass::GiGBuffer},
                              {"GiDoomPassGBuffer", S::ShaderPass::GiDoomPassGBuffer},
                              {"GiRaymarch", S::ShaderPass::GiRaymarch},
                              {"GiRaymarchDoomPass", S::ShaderPass::GiRaymarchDoomPass},
                              {"GiRaymarchGBuffer", S::ShaderPass::GiRaymarchGBuffer},
                              {"GiRaymarchDoomPassGBuffer", S::ShaderPass::GiRaymarchDoomPassGBuffer},
                              {"EnhancedBlurFirst", S::ShaderPass::EnhancedBlurFirst},
                              {"EnhancedBlurSecond", S::ShaderPass::EnhancedBlurSecond},
                              {"Mixing", S::ShaderPass::Mixing},
                              {"MixingGiOnly", S::ShaderPass::MixingGiOnly}})
        .Doc("The passes of the effect's shader: gathering in eight variants, the two halves of the blur, and mixing.");
    // The two modes part most on saturated colours. Pure blue (0, 0, 1) has an HSV value of 1, as
    // bright as white, while the usual luma weights give it only a small fraction of that.
    types
        .Enum<S::LuminanceModeType>(
            "Torvik.Experimental.SSDO.LuminanceModeType",
            {{"Luma", S::LuminanceModeType::Luma}, {"HSVValue", S::LuminanceModeType::HSVValue}})
        .Doc("How bright a sender counts for luminance-sensitive bleeding: its luma, or its largest channel.");
    // The prepass draws with gathering passes of its own, the four with DoomPass in their names.
    // Greedy and Careful differ in how readily a region is given up, so Careful pays for its extra
    // samples to lose less of the effect.
    types
        .Enum<S::DoomModeType>(
            "Torvik.Experimental.SSDO.DoomModeType",
            {{"Off", S::DoomModeType::Off}, {"Greedy", S::DoomModeType::Greedy}, {"Careful", S::DoomModeType::Careful}})
        .Doc("The low-resolution prepass: none; skip what it finds empty; or look with four more samples first.");
    // The mode also decides whether a stored AdaptiveQuality lasts: under Disabled it stays as it
    // was set, while under either other mode it is worked out again from the quality before every
    // render.
    types
        .Enum<S::AdaptiveSamplingType>("Torvik.Experimental.SSDO.AdaptiveSamplingType",
                                       {{"Disabled", S::AdaptiveSamplingType::Disabled},
                                        {"EnabledAutomatic", S::AdaptiveSamplingType::EnabledAutomatic},
                                        {"EnabledManual", S::AdaptiveSamplingType::EnabledManual}})
        .Doc("Whether far pixels, where the radius looks small, take fewer samples; manual scales the target size.");
    // Each algorithm has four of the eight gathering passes, those with Raymarch in the name and
    // those without, which is why the algorithm is an argument of GetNoisePass.
    types
        .Enum<S::GiAlgorithmType>(
            "Torvik.Experimental.SSDO.GiAlgorithmType",
            {{"PointCloud", S::GiAlgorithmType::PointCloud}, {"Raymarching", S::GiAlgorithmType::Raymarching}})
        .Doc("How senders are found: the surface seen at each sample point, or the first one that a short ray meets.");
    types
        .Enum<S::ScreenTextureFormat>("Torvik.Experimental.SSDO.ScreenTextureFormat",
                                      {{"Auto", S::ScreenTextureFormat::Auto},
                                       {"ARGB32", S::ScreenTextureFormat::ARGB32},
                                       {"ARGBHalf", S::ScreenTextureFormat::ARGBHalf},
                                       {"ARGBFloat", S::ScreenTextureFormat::ARGBFloat},
                                       {"Default", S::ScreenTextureFormat::Default},
                                       {"DefaultHDR", S::ScreenTextureFormat::DefaultHDR}})
        .Doc("The format of the effect's copy of the picture.");
    types
        .Enum<S::FarPlaneSourceType>(
            "Torvik.Experimental.SSDO.FarPlaneSourceType",
            {{"ProjectionParams", S::FarPlaneSourceType::ProjectionParams}, {"Camera", S::FarPlaneSourceType::Camera}})
        .Doc("Where the shader takes the far plane from: the projection matrix, or the camera's setting.");
}

// Publishes the effect's settings straight from their members, with no check of a range on this
// path. Limits apply where a value is used: a Quality of 12 is kept but works as 16, and a
// DoomFactor or Downsampling of 0 counts as 1. Some values do not last once written: AdaptiveMax
// is worked out before every render, and UseGBuffer turns itself off again.
void RegisterSettings(Base::TypeBuilder<SSDO>& ssdo) {
    // The chain depends on its order. A DocMember describes the field right above it, so a new
    // field must go after that text and not between the two, or it would take over the
    // description.
    ssdo.Field("ssdoShader", &SSDO::ssdoShader)
        .DocMember("The effect's shader; \"Hidden/torvik/SSDO\" when it is empty at the start.")
        .Field("Radius", &SSDO::Radius)
        .DocMember("How far, in view space, surfaces reach each other.")
        .Field("Quality", &SSDO::Quality)
        .DocMember("Samples a pixel: 2, 4, 8, 16, 32 or 64; any other falls back to 16.")
        .Field("Saturation", &SSDO::Saturation)
        .Field("BlurSize", &SSDO::BlurSize)
        .DocMember("Taps of the blur kernel, up to 49.")
        .Field("EnhancedBlur", &SSDO::EnhancedBlur)
        .Field("Deviation", &SSDO::Deviation)
        .Field("distanceAttPower", &SSDO::distanceAttPower)
        .Field("distanceAtt", &SSDO::distanceAtt)
        .Field("cosineAtt", &SSDO::cosineAtt)
        .Field("OutputGiOnly", &SSDO::OutputGiOnly)
        .DocMember("Shows the bled light alone.")
        .Field("DoBlur", &SSDO::DoBlur)
        .Field("AdaptiveType", &SSDO::AdaptiveType)
        .Field("AdaptiveQuality", &SSDO::AdaptiveQuality)
        .DocMember("Worked out from the quality before every render, unless adaptive sampling is disabled.")
        .Field("AdaptiveQualityCoefficient", &SSDO::AdaptiveQualityCoefficient)
        .Field("AdaptiveMin", &SSDO::AdaptiveMin)
        .Field("AdaptiveMax", &SSDO::AdaptiveMax)
        .DocMember("Worked out before every render.")
        .Field("CullingPrepassMode", &SSDO::CullingPrepassMode)
        .Field("DoomFactor", &SSDO::DoomFactor)
        .DocMember("How many times smaller the prepass is drawn; taken as at least 1.")
        .Field("IsLumaSensitive", &SSDO::IsLumaSensitive)
        .Field("LumaTreshold", &SSDO::LumaTreshold)
        .Field("LumaKneeLinearity", &SSDO::LumaKneeLinearity)
        .Field("LumaKneeWidth", &SSDO::LumaKneeWidth)
        .Field("LuminanceMode", &SSDO::LuminanceMode)
        .Field("GiPower", &SSDO::GiPower)
        .DocMember("The strength of the bled light.")
        .Field("GiPresence", &SSDO::GiPresence)
        .DocMember("How much of the effect shows, from 0 to 1.")
        .Field("GiBrightness", &SSDO::GiBrightness)
        .Field("GiBackfaces", &SSDO::GiBackfaces)
        .Field("BackfacesRadiusMultiplier", &SSDO::BackfacesRadiusMultiplier)
        .Field("RaymarchStepsCount", &SSDO::RaymarchStepsCount)
        .Field("Downsampling", &SSDO::Downsampling)
        .DocMember("How many times smaller the bled light is gathered; taken as at least 1.")
        .Field("Algorithm", &SSDO::Algorithm)
        .Field("FarPlaneSource", &SSDO::FarPlaneSource)
        .Field("CommandBufferEnabled", &SSDO::CommandBufferEnabled)
        .DocMember("Records the work into a command list; false works on the finished picture instead.")
        .Field("IntermediateScreenTextureFormat", &SSDO::IntermediateScreenTextureFormat)
        .Field("UseGBuffer", &SSDO::UseGBuffer)
        .DocMember("Normals from a deferred G-buffer; the engine renders forward, so it turns itself off again.")
        .Field("CameraEvent", &SSDO::CameraEvent)
        .DocMember("Where the command list plays: where the opaque picture is finished, unless set.");
}

}  // namespace

// Runs the declarations from the simple to the dependent: with the enums in first, a field that
// holds one, such as AdaptiveType, refers to a type the registry already has.
void RegisterSsdoTypes(Base::TypeRegistry& types) {
    RegisterEnums(types);

    // The builder needs a name of its own because RegisterSettings takes it by non-const
    // reference, which a temporary cannot bind to. Engine::Component is given as the base class of
    // the effect.
    auto ssdo = types.Class<SSDO, Engine::Component>("Torvik.Experimental.SSDO");
    ssdo.Doc("Screen-space directional occlusion with colour bleeding on its camera: nearby surfaces on screen darken "
             "each other and tint each other with their colours.");
    RegisterSettings(ssdo);
    // C++ function pointers carry no parameter names, so Names supplies them in the order of the
    // signature; swapping two would mislabel the arguments without a compile error. The two state
    // queries are read-only, since the effect itself sets what they report.
    ssdo.Method("ForceCommandBufferRebuild", &SSDO::ForceCommandBufferRebuild)
        .ReadOnly("isSupported", &SSDO::IsSupported)
        .DocMember("Set at the start once the device and the shader pass the checks; without it the effect stops.")
        .ReadOnly("isCommandBufferAlive", &SSDO::IsCommandBufferAlive)
        .Static("GetNoisePass", &SSDO::GetNoisePass)
        .Names({"algorithm", "isDoomMode", "useGBuffer"})
        .Static("GetBlurPass", &SSDO::GetBlurPass)
        .Names({"useGBuffer", "isFirstPass"})
        .Static("GetMixingPass", &SSDO::GetMixingPass)
        .Names({"giOnly"});

    // The helper has static members only and so is declared without a base class. The property
    // reads enableSSDO through a lambda at each access, not once at registration, and has no
    // setter: a change goes through SetEnable, which also reaches the effects that already exist.
    // AddSSDO gives nil for a camera that has the effect, so a second call on the same camera does
    // not return the first one.
    types.Class<SSDOUtil>("Torvik.Experimental.SSDOUtil")
        .Doc("Adds the directional occlusion effect to cameras and switches every one of them.")
        .StaticProperty("enableSSDO", [] { return SSDOUtil::enableSSDO; })
        .DocMember("Whether the effects are on; new ones start so. SetEnable changes it.")
        .Static("AddSSDO", &SSDOUtil::AddSSDO)
        .Names({"camera", "radius", "power"})
        .DocMember("The effect on the camera's object, or nil (after a log line) for nil or a camera that has one.")
        .Static("SetEnable", &SSDOUtil::SetEnable)
        .Names({"enable"})
        .DocMember("Switches every effect on an active object, and those added later.");
}

}  // namespace Torvik::Experimental
