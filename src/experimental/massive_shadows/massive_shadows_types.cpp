/*
 * Binds the massive-shadow types to names in the type registry, in one function that describes
 * them and starts nothing. The tile types come first, then the manager, the caster, the atlas and
 * the mesh that work with them. The quoted names are separate from the C++ identifiers: renaming a
 * member leaves its registered name unchanged until the string is edited too, and editing the
 * string changes the name that users of the registry must look up.
 */
#include "experimental/massive_shadows/massive_shadows_types.h"

#include "base/type_registry.h"
#include "experimental/massive_shadows/mega_texture.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/massive_shadows/shadow_mesh.h"

namespace Torvik::Experimental {

void RegisterMassiveShadowsTypes(Base::TypeRegistry& types) {
    // Each enumerator is paired with its name by hand, so a new TileState value has no registered
    // name until it is added here.
    types
        .Enum<TileState>(
            "Torvik.Experimental.TileState",
            {{"IDLE", TileState::IDLE}, {"RENDERING", TileState::RENDERING}, {"FINISH", TileState::FINISH}})
        .Doc("Where an atlas tile stands; set back to IDLE when the tile is given back.");

    // x and y select the tile's pixels and texture coordinates; users of the registry can read
    // them but not set them.
    types.Class<TileInfo>("Torvik.Experimental.TileInfo")
        .Doc("One tile of a shadow atlas: its number and its column and row, counted from the top left.")
        .ReadOnly("ID", &TileInfo::ID)
        .ReadOnly("x", &TileInfo::x)
        .ReadOnly("y", &TileInfo::y)
        .ReadOnly("state", &TileInfo::state);

    // The static state goes through lambdas that read the current value on each call and give no
    // way to set it. Names labels the parameters of the function registered just before it, so the
    // two lines must stay together.
    types.Class<MShadowManager>("Torvik.Experimental.MShadowManager")
        .Doc("The registry of the massive shadows: one atlas of caster silhouettes and one mesh of ground quads.")
        .StaticProperty("isInit", [] { return MShadowManager::isInit; })
        .StaticProperty("MassiveShadow", [] { return MShadowManager::MassiveShadow; })
        .StaticProperty("shadowMesh", [] { return MShadowManager::shadowMesh; })
        .StaticProperty("megaTexture", [] { return MShadowManager::megaTexture; })
        .StaticProperty("casterList", [] { return MShadowManager::casterList(); })
        .Static("Init", &MShadowManager::Init)
        .Names({"alphaClipMode"})
        .Static("Release", &MShadowManager::Release)
        .Static("SetYOffset", &MShadowManager::SetYOffset)
        .Names({"y"})
        .Static("Tick", &MShadowManager::Tick)
        .Static("RegistCaster", &MShadowManager::RegistCaster)
        .Static("RemoveCaster", &MShadowManager::RemoveCaster)
        .Static("ClearAllCaster", &MShadowManager::ClearAllCaster)
        .Static("ReCreateAllCaster", &MShadowManager::ReCreateAllCaster);

    // lightDirection is registered by its address, so a value stored that way skips the
    // normalising in SetLightDirection. Its length matters because GetRenderCameraPos multiplies
    // it by dist: (0, -2, 0) with a dist of 10 puts the camera 20 units above the caster, not 10.
    // Inherited members such as shadowSize are listed on the caster itself, as Engine::Component
    // is the only base named here.
    types.Class<MShadowCaster, Engine::Component>("Torvik.Experimental.MShadowCaster")
        .Doc("Casts a massive shadow: rendered once into an atlas tile and shown on a quad on the ground.")
        .StaticField("lightDirection", &MShadowCaster::lightDirection)
        .StaticField("dist", &MShadowCaster::dist)
        .StaticProperty("ground", [] { return MShadowCaster::ground; })
        .Static("SetLightDirection", &MShadowCaster::SetLightDirection)
        .Names({"x", "y", "z"})
        .Field("shadowSize", &MShadowCaster::shadowSize)
        .Field("shadowHoverHeight", &MShadowCaster::shadowHoverHeight)
        .Field("renderers", &MShadowCaster::renderers)
        .ReadOnly("isGoodPlaneIntersect", &MShadowCaster::isGoodPlaneIntersect)
        .ReadOnly("CamObject", &MShadowCaster::CamObject)
        .ReadOnly("corners", [](const MShadowCaster& caster) { return CornerList(caster.m_corners); })
        .ReadOnly("m_origincorner", [](const MShadowCaster& caster) { return CornerList(caster.m_origincorner); })
        .ReadOnly("tileInfo", &MShadowCaster::tileInfo)
        .Method("RegistCaster", &MShadowCaster::RegistCaster)
        .Method("RemoveCaster", &MShadowCaster::RemoveCaster)
        .Method("GetRenderCameraPos", &MShadowCaster::GetRenderCameraPos)
        .Names({"hover"})
        .Method("GetRenderCameraDir", &MShadowCaster::GetRenderCameraDir);

    // init and RenderTile are not registered, so users of the registry can take and return tiles
    // but cannot have one drawn. A tile taken with GetFreeTile has to go back through ReturnTile
    // before a caster can use it.
    types.Class<MShadowMegaTexture, Engine::Component>("Torvik.Experimental.MShadowMegaTexture")
        .Doc("The massive shadows' atlas: 8 x 8 tiles of 128 pixels, each a caster's silhouette, black on white in the "
             "red channel.")
        .Constant("TileSize", MShadowMegaTexture::TileSize)
        .Constant("TileNumber", MShadowMegaTexture::TileNumber)
        .Constant("TileOffset", MShadowMegaTexture::TileOffset)
        .Static("GetRTFormat", &MShadowMegaTexture::GetRTFormat)
        .ReadOnly("tileRt", &MShadowMegaTexture::tileRt)
        .ReadOnly("megaTexture", &MShadowMegaTexture::megaTexture)
        .ReadOnly("VCam", &MShadowMegaTexture::VCam)
        .ReadOnly("FreeTileQueue",
                  [](const MShadowMegaTexture& atlas) {
                      // This is a copy in queue order, so changing the returned list does not
                      // alter which tiles are free.
                      return std::vector<int>(atlas.FreeTileQueue.begin(), atlas.FreeTileQueue.end());
                  })
        .ReadOnly("shadowObjectMaterial", &MShadowMegaTexture::shadowObjectMaterial)
        .ReadOnly("AlphaClipMode", &MShadowMegaTexture::AlphaClipMode)
        .Method("GetFreeTile", &MShadowMegaTexture::GetFreeTile)
        .Method("ReturnTile", &MShadowMegaTexture::ReturnTile)
        .Names({"tile"})
        .Method("FreeTile", &MShadowMegaTexture::FreeTile)
        .Names({"caster"});

    // The material can be read but not set here; MShadowMegaTexture::init puts it there and
    // replaces it if it runs again.
    types.Class<MShadowMesh, Engine::Component>("Torvik.Experimental.MShadowMesh")
        .Doc(
            "The one mesh of the massive shadows' ground quads, rebuilt after the frame's updates when casters change.")
        .ReadOnly("isDirty", &MShadowMesh::isDirty)
        .ReadOnly("shadowMaterial", &MShadowMesh::shadowMaterial)
        .ReadOnly("m_shadows", &MShadowMesh::m_shadows)
        .Method("RecreateStaticGeometry", &MShadowMesh::RecreateStaticGeometry)
        .Method("getNumShadows", &MShadowMesh::getNumShadows)
        .Method("GetFilterMesh", &MShadowMesh::GetFilterMesh);
}

}  // namespace Torvik::Experimental
