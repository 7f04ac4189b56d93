/*
 * Describes the asset helper and the panel pool to the type registry, which is how scripts get to
 * call them. Both are reached through a static Instance property, and no constructor is registered
 * for either. The member names are strings that scripts depend on, so they have to stay the same
 * when a C++ method is renamed.
 */
#include "shell/assets/asset_types.h"

#include "engine/animation/state_chart.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "rendering/behaviours/sprite_renderer_shield.h"
#include "resources/requests/asset_manager.h"
#include "shell/assets/lua_asset_helper.h"
#include "shell/assets/lua_panel_asset_pool.h"

namespace Torvik::Lua {

// The helper's header only forward-declares StateChart, Material, Image, Text and the sprite
// renderer shield; the includes above bring in their full definitions for the signatures
// registered here.
void RegisterScriptAssetTypes(Base::TypeRegistry& types) {
    using Helper = LuaAssetHelper;
    // The braces after LoadBundleAsync hold default values for its last two parameters: a null
    // callback and false for weakReference, so a script can pass the path alone. EndRun is left
    // out of the list, since the application's shutdown event calls it and not a script. Tick and
    // LateTick are exposed although they take part in the frame and load nothing.
    types.Class<Helper>("Torvik.Lua.LuaAssetHelper")
        .Doc("Loads templates, sprites and other assets for scripts, and pools panels.")
        .StaticProperty("Instance", &Helper::Instance)
        .Method("LoadPrefab", &Helper::LoadPrefab)
        .Method("LoadSprite", &Helper::LoadSprite)
        .Method("LoadMaterial", &Helper::LoadMaterial)
        .Method("LoadAnimatorController", &Helper::LoadAnimatorController)
        .Method("LoadPrefabAsync", &Helper::LoadPrefabAsync)
        .Method("LoadAssetAsync", &Helper::LoadAssetAsync)
        .Method("LoadBundleAsync", &Helper::LoadBundleAsync, {nullptr, false})
        .Method("UnloadAsset", &Helper::UnloadAsset)
        .Method("LoadPanelPrefabPool", &Helper::LoadPanelPrefabPool)
        .Method("LoadPanelPrefabPoolAsync", &Helper::LoadPanelPrefabPoolAsync)
        .Method("UnLoadPanelPrefabPool", &Helper::UnLoadPanelPrefabPool)
        .Method("ClearPanelPrefabPool", &Helper::ClearPanelPrefabPool)
        .Method("LoadSpriteInfo", &Helper::LoadSpriteInfo)
        .Method("SetSpriteRendererSprite", &Helper::SetSpriteRendererSprite)
        .Method("SetButtonHighSpr", &Helper::SetButtonHighSpr)
        .Method("SetButtonPressSpr", &Helper::SetButtonPressSpr)
        .Method("SetImageSprite", &Helper::SetImageSprite)
        .Method("AddLuaStrByID", &Helper::AddLuaStrByID)
        .Method("RemoveLuaStrByID", &Helper::RemoveLuaStrByID)
        .Method("SetLabelText", &Helper::SetLabelText)
        .Method("SetImageSpriteByPathID", &Helper::SetImageSpriteByPathID)
        .Method("Tick", &Helper::Tick)
        .Method("LateTick", &Helper::LateTick);

    // CapacitySize belongs to the class and not to the instance, hence the static field beside the
    // instance methods. The helper's own panel methods use this same pool, so a script that calls
    // TryGet, TrySet or ClearAll directly works on the same panels.
    types.Class<LuaPanelAssetPool>("Torvik.Lua.LuaPanelAssetPool")
        .Doc("Keeps closed panels for their next opening.")
        .StaticProperty("Instance", &LuaPanelAssetPool::Instance)
        .StaticField("CapacitySize", &LuaPanelAssetPool::CapacitySize)
        .Method("TryGet", &LuaPanelAssetPool::TryGet)
        .Method("TrySet", &LuaPanelAssetPool::TrySet)
        .Method("ClearAll", &LuaPanelAssetPool::ClearAll);
}

}  // namespace Torvik::Lua
