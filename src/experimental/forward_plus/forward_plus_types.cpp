/*
 * Describes the tiled light culling to the type registry, so that scripts can read its lights,
 * tiles and lists, set its debug options and manage the current component. The light record is the
 * element type of the table that the component hands out. Names are given as strings apart from
 * the C++ members, so renaming a member leaves the script name as it was.
 */
#include "experimental/forward_plus/forward_plus_types.h"

#include "base/type_registry.h"
#include "experimental/forward_plus/forward_plus_man.h"

namespace Torvik::Experimental {

void RegisterForwardPlusTypes(Base::TypeRegistry& types) {
    // All four fields are exposed under their C++ names; the order and size that the shaders
    // depend on are fixed by the struct, not by this list.
    types.Record<LightData>("Torvik.Experimental.LightData")
        .Doc("One light of the tiled culling's table, as the GPU reads it.")
        .Field("worldSpacePosition", &LightData::worldSpacePosition)
        .Field("enabled", &LightData::enabled)
        .DocMember("1 for a light, 0 for an empty entry.")
        .Field("color", &LightData::color)
        .DocMember("The light's colour times its intensity.")
        .Field("range", &LightData::range);

    using Man = ForwardPlusMan;
    // The light table is read through `LightTable`, which returns a copy, so editing it in a
    // script changes nothing on the GPU. The two tile counts are split out by lambdas, which
    // spares `TileGrid` a registration of its own. Among the writable fields, the compute programs
    // and `DebugLUT` are used when the component is enabled, while `DebugView` and
    // `DebugFindAllLight` are tested at each render. `DebugMat` is replaced whenever setup
    // completes.
    types.Class<Man, Engine::Component>("Torvik.Experimental.ForwardPlusMan")
        .Doc("Forward+ lighting for its object's camera: lists of the point lights that reach each 16 x 16 tile, "
             "which lit shaders read.")
        .Constant("LIGHTS_PER_TILE", Man::LIGHTS_PER_TILE)
        .Static("IsSupport", &Man::IsSupport)
        .DocMember("Whether the device runs compute kernels at graphics shader level 50 or more.")
        .Method("InjectionTorvikLight", &Man::InjectionTorvikLight)
        .Names({"directionalLights", "pointLights"})
        .DocMember("The light group's refresh: the point lights past the four that it publishes fill the table.")
        .Method("ReadLightLists", &Man::ReadLightLists)
        .DocMember("For each tile, row by row from the bottom left, the table indices of its lights; waits for the "
                   "GPU. Empty while disabled.")
        .ReadOnly("m_torviklightDatas", &Man::LightTable)
        .DocMember("The 256 entries that the next frame uploads; empty while disabled.")
        .ReadOnly("tileCountX", [](const Man& self) { return self.Tiles().x; })
        .ReadOnly("tileCountY", [](const Man& self) { return self.Tiles().y; })
        .ReadOnly("m_RT_lightsGrid", &Man::LightsGrid)
        .DocMember("A texel a tile: where its list starts in the index buffer, and how long it is.")
        .ReadOnly("m_RT_depthTexture", &Man::DepthTexture)
        .Field("CS_precomputeFrustums", &Man::CS_precomputeFrustums)
        .DocMember("Loaded from the built-in resources when left empty; read when the component is enabled.")
        .Field("CS_lightCulling", &Man::CS_lightCulling)
        .Field("DebugView", &Man::DebugView)
        .DocMember("Shows each tile coloured by how many lights it holds, over the picture.")
        .Field("DebugLUT", &Man::DebugLUT)
        .DocMember("The debug view's colours, from no light at the left to a full tile at the right.")
        .Field("DebugMat", &Man::DebugMat)
        .Field("DebugFindAllLight", &Man::DebugFindAllLight)
        .DocMember("Lights every point light of the loaded scenes, in place of the light group's.");

    using Util = ForwardPlusUtil;
    // The C++ accessors return references, but these lambdas return plain values and no setter is
    // given. Scripts therefore switch the culling through `SetEnable`, which updates the component
    // along with the flag.
    types.Namespace("Torvik.Experimental.ForwardPlusUtil")
        .Doc("The one tiled light culling that scripts manage, and whether it runs.")
        .StaticProperty("enableForwardPlus", [] { return Util::enableForwardPlus(); })
        .StaticProperty("current", [] { return Util::current(); })
        .Static("IsSupport", &Util::IsSupport)
        .Static("AddForwardPlus", &Util::AddForwardPlus)
        .Names({"camera"})
        .DocMember("The camera object's component, added when missing, running as enableForwardPlus says; one on "
                   "another camera is destroyed. A null camera is logged and gives nil.")
        .Static("SetEnable", &Util::SetEnable)
        .Names({"enable"});
}

}  // namespace Torvik::Experimental
