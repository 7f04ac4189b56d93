/*
 * Publishes the self-shadow lightmapper and the bakers to the type registry, without running any
 * shadow code itself. State that the classes manage, such as tiles and projected corners, goes out
 * read-only, while settings such as dist and shadowSize can be written. Writing a setting renders
 * nothing by itself: the lightmapper picks it up when a caster is registered again, the single
 * baker at its next update and bake.
 */
#include "experimental/shadow_baking/shadow_baking_types.h"

#include "base/type_registry.h"
#include "experimental/shadow_baking/lightmapper.h"
#include "experimental/shadow_baking/single_baker.h"

namespace Torvik::Experimental {
void RegisterShadowBakingTypes(Base::TypeRegistry& types) {
    using Manager = MShadowLightmapperShadowManager;
    // The lambdas read the statics at each access, because Init and Release replace the handles.
    // The one for casterList returns by value, so a reader gets a snapshot, and altering it
    // registers nothing.
    types.Class<Manager>("Torvik.Experimental.MShadowLightmapperShadowManager")
        .Doc("The registry of the self-shadow lightmapper: one atlas whose tiles the casters' materials show.")
        .StaticProperty("isInit", [] { return Manager::isInit; })
        .StaticProperty("MassiveShadow", [] { return Manager::MassiveShadow; })
        .StaticProperty("megaTexture", [] { return Manager::megaTexture; })
        .StaticProperty("casterList", [] { return Manager::casterList(); })
        .Static("Init", &Manager::Init)
        .Static("Release", &Manager::Release)
        .Static("Tick", &Manager::Tick)
        .Static("RegistCaster", &Manager::RegistCaster)
        .Static("RemoveCaster", &Manager::RemoveCaster)
        .Static("ClearAllCaster", &Manager::ClearAllCaster)
        .Static("ReCreateAllCaster", &Manager::ReCreateAllCaster);

    using Caster = MShadowLightmapperCaster;
    // The light and dist are shared by all casters. Writing lightDirection directly skips the
    // normalising in SetLightDirection, and its length scales the camera's distance: (0, -2, 0)
    // with dist 10 puts the camera 20 units away, not 10.
    types.Class<Caster, Engine::Component>("Torvik.Experimental.MShadowLightmapperCaster")
        .Doc("Lightmaps its object's surface with its own shadow, through a tile of the lightmapper's atlas.")
        .StaticField("lightDirection", &Caster::lightDirection)
        .StaticField("dist", &Caster::dist)
        .Static("SetLightDirection", &Caster::SetLightDirection)
        .Names({"x", "y", "z"})
        .Field("shadowSize", &Caster::shadowSize)
        .Field("shadowHoverHeight", &Caster::shadowHoverHeight)
        .Field("renderers", &Caster::renderers)
        .ReadOnly("isGoodPlaneIntersect", &Caster::isGoodPlaneIntersect)
        .ReadOnly("corners", [](const Caster& caster) { return CornerList(caster.m_corners); })
        .ReadOnly("tileInfo", &Caster::tileInfo)
        .Method("GetRenderCameraPos", &Caster::GetRenderCameraPos)
        .Method("GetRenderCameraDir", &Caster::GetRenderCameraDir);

    // ReturnTile is given only a tile, so a caster that holds it keeps its pointer; FreeTile
    // clears that pointer as well.
    types.Class<MShadowLightmapper, Engine::Component>("Torvik.Experimental.MShadowLightmapper")
        .Doc("The lightmapper's atlas: each tile a caster's surface, white where the light reaches it.")
        .ReadOnly("tileRt", &MShadowLightmapper::tileRt)
        .ReadOnly("megaTexture", &MShadowLightmapper::megaTexture)
        .ReadOnly("ShadowmapRt", &MShadowLightmapper::ShadowmapRt)
        .ReadOnly("texMatrix", &MShadowLightmapper::texMatrix)
        .Method("GetFreeTile", &MShadowLightmapper::GetFreeTile)
        .Method("ReturnTile", &MShadowLightmapper::ReturnTile)
        .Method("FreeTile", &MShadowLightmapper::FreeTile)
        .Method("Release", &MShadowLightmapper::Release);

    // Each baker's update overwrites lightDirection with its forward axis, so turn the object to
    // change the light. The renderers must be supplied before RenderAll, or the bake has nothing
    // to draw.
    types.Class<MShadowSingleBaker, Engine::Component>("Torvik.Experimental.MShadowSingleBaker")
        .Doc("Bakes its renderers' shadow along its own forward axis into one texture shown on a ground quad.")
        .StaticField("lightDirection", &MShadowSingleBaker::lightDirection)
        .StaticField("dist", &MShadowSingleBaker::dist)
        .Field("shadowSize", &MShadowSingleBaker::shadowSize)
        .Field("shadowHoverHeight", &MShadowSingleBaker::shadowHoverHeight)
        .Field("renderers", &MShadowSingleBaker::renderers)
        .ReadOnly("canBake", &MShadowSingleBaker::canBake)
        .ReadOnly("isGoodPlaneIntersect", &MShadowSingleBaker::isGoodPlaneIntersect)
        .ReadOnly("corners", [](const MShadowSingleBaker& baker) { return CornerList(baker.m_corners); })
        .DocMember("The square's corners cast on the ground and lifted by shadowHoverHeight, in world space.")
        .ReadOnly("ShadowTexture", &MShadowSingleBaker::ShadowTexture)
        .Method("RenderAll", &MShadowSingleBaker::RenderAll)
        .Method("GetRenderCameraPos", &MShadowSingleBaker::GetRenderCameraPos)
        .Method("GetRenderCameraDir", &MShadowSingleBaker::GetRenderCameraDir)
        .Method("GetFilterMesh", &MShadowSingleBaker::GetFilterMesh);

    // No members are registered, since creating and destroying the component is its whole
    // interface.
    types.Class<MShadowBaker, Engine::Component>("Torvik.Experimental.MShadowBaker")
        .Doc("Initialises the massive shadows with alpha clipping while it lives.");
}

}  // namespace Torvik::Experimental
