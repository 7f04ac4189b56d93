/*
 * Describes the kernel builder, the shared property ids, the quad drawing and the post effect to a
 * type registry, each under a name that begins with "Torvik.Experimental.SSS.". The calls are
 * chained, and Names and DocMember apply to the member registered just before them, so a new
 * member must not be put between a member and its description. Most entries point straight at the
 * C++ function or field; lambdas stand in where the C++ form returns a reference or fills an
 * argument in place.
 */
#include "experimental/subsurface/subsurface_types.h"

#include "base/type_registry.h"
#include "engine/graphics/property_id_converter.h"
#include "experimental/subsurface/graphic_utils.h"
#include "experimental/subsurface/kernel_calculate.h"
#include "experimental/subsurface/subsurface_scatter.h"

namespace Torvik::Experimental {

// The strings are the names by which members are looked up, separate from the C++ identifiers:
// renaming a C++ member leaves its string as it was. The aliases below serve this function only
// and keep the overload casts short.
void RegisterSubsurfaceTypes(Base::TypeRegistry& types) {
    using namespace SSS;
    using Engine::CommandList;
    using Engine::Handle;
    using Target = Engine::RenderTargetId;
    using Material = Handle<Engine::Material>;

    // The falloff behind profile and gaussian is not registered itself. It changes with each
    // CalculateKernel call, including those an enabled effect makes before its camera renders, so
    // a caller who wants a certain falloff should build the kernel right before asking for the
    // profile.
    types.Class<KernelCalculate>("Torvik.Experimental.SSS.KernelCalculate")
        .Doc("Builds the skin's separable scattering kernel: five Gaussians per colour channel.")
        .Static(
            "CalculateKernel",
            [](std::vector<Engine::Vector4> kernel, int nSamples, Engine::Vector3 strength, Engine::Vector3 falloff) {
                // The C++ method refills a vector it gets by reference, whereas this lambda owns
                // its copy. What the caller passes in has no effect on the result, as the old
                // contents are replaced. Fewer than 2 samples throw from here.
                KernelCalculate::CalculateKernel(kernel, nSamples, strength, falloff);
                // Returning the copy is the only way the weights get back to the caller, whose own
                // vector is unchanged.
                return kernel;
            })
        .Names({"kernel", "nSamples", "strength", "falloff"})
        .DocMember("The kernel refilled: x, y, z the weights of red, green and blue, w the offset; the centre first.")
        .Static("profile", &KernelCalculate::profile)
        .Names({"r"})
        .DocMember("The diffusion profile at that distance, with the falloff of the last kernel built.")
        .Static("gaussian", &KernelCalculate::gaussian)
        .Names({"variance", "r"});

    types.Class<ShaderIDs>("Torvik.Experimental.SSS.ShaderIDs")
        .Doc("The property ids that the scattering's drawing shares.")
        .StaticProperty("_MainTex", [] { return ShaderIDs::_MainTex(); });

    using Blit = void (*)(CommandList&, const Target&, Material, int);
    using BlitTexture = void (*)(CommandList&, Handle<Engine::Texture>, const Target&, Material, int);
    using BlitId = void (*)(CommandList&, const Target&, const Target&, Material, int);
    using Mrt = void (*)(CommandList&, const std::vector<Target>&, const Target&, Material, int);
    using MrtTexture =
        void (*)(CommandList&, Handle<Engine::Texture>, const std::vector<Target>&, const Target&, Material, int);
    using Stencil = void (*)(CommandList&, const Target&, const Target&, const Target&, Material, int);
    // An overloaded name has no single address, so each cast picks one by its exact parameter list
    // and stops compiling if that signature changes. BlitId serves two methods whose types agree
    // but whose meanings differ: its first target is the source in BlitSRT and the colour target
    // in BlitStencil, which only the Names tell apart.
    types.Class<GraphicUtils>("Torvik.Experimental.SSS.GraphicUtils")
        .Doc("Full-screen quads recorded into command lists, with their targets and source.")
        .StaticProperty("m_mesh", &GraphicUtils::FullScreenQuad)
        .DocMember("The quad, in clip space, with v 0 at the top.")
        .Static("BlitSRT", static_cast<Blit>(&GraphicUtils::BlitSRT))
        .Names({"buffer", "destination", "material", "pass"})
        .Static("BlitSRT", static_cast<BlitTexture>(&GraphicUtils::BlitSRT))
        .Names({"buffer", "source", "destination", "material", "pass"})
        .Static("BlitSRT", static_cast<BlitId>(&GraphicUtils::BlitSRT))
        .Names({"buffer", "source", "destination", "material", "pass"})
        .Static("BlitMRT", static_cast<Mrt>(&GraphicUtils::BlitMRT))
        .Names({"buffer", "colors", "depth", "material", "pass"})
        .Static("BlitMRT", static_cast<MrtTexture>(&GraphicUtils::BlitMRT))
        .Names({"buffer", "source", "colors", "depth", "material", "pass"})
        .Static("BlitStencil", static_cast<Stencil>(&GraphicUtils::BlitStencil))
        .Names({"buffer", "colorSource", "color", "depthStencil", "material", "pass"})
        .Static("BlitStencil", static_cast<BlitId>(&GraphicUtils::BlitStencil))
        .Names({"buffer", "color", "depthStencil", "material", "pass"});

    using Effect = SubsurfaceScatterPostProcess;
    // Scaler and the two colours can be written and take effect at the next UpdateSubsurface. The
    // camera, list, material and kernel are read-only, because OnEnable and UpdateSubsurface fill
    // them and drawing relies on them. Pointers to these members compile only while the class
    // keeps them public.
    types.Class<Effect, Engine::Component>("Torvik.Experimental.SSS.SubsurfaceScatterPostProcess")
        .Doc("Blurs the stencil-marked skin of its camera's picture with the scattering kernel, in two passes.")
        .StaticProperty("SceneColorID", [] { return Effect::SceneColorID(); })
        .StaticProperty("Kernel", [] { return Effect::Kernel(); })
        .StaticProperty("SSSScaler", [] { return Effect::SSSScaler(); })
        .Method("UpdateSubsurface", &Effect::UpdateSubsurface)
        .DocMember("Rebuilds the kernel and the commands; the camera calls it before each render.")
        .Field("Scaler", &Effect::Scaler)
        .DocMember("The blur's width: 1 reaches a tenth of the picture's height at the kernel's edge.")
        .Field("MainColor", &Effect::MainColor)
        .DocMember("The strength per channel, normalised to unit length.")
        .Field("Falloff", &Effect::Falloff)
        .DocMember("How far it reaches per channel, normalised to unit length.")
        .ReadOnly("m_renderCamera", &Effect::m_renderCamera)
        .ReadOnly("m_buffer", &Effect::m_buffer)
        .ReadOnly("m_material", &Effect::m_material)
        .ReadOnly("KernelArray", &Effect::KernelArray);
}

}  // namespace Torvik::Experimental
