#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "resources/cache/resource_cache_loader.h"
#include "resources/cache/resource_cache_mini_image.h"
#include "resources/cache/resource_cache_prefab.h"
#include "resources/cache/resource_cache_updater.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

using Loader = ResourceCacheLoader;

template <auto Load>
void LoadUnderObject(Engine::SceneObject& owner, Loader::Path path, bool stayWorldTrans, ResourceCache* cache) {
    Load(*owner.GetTransform(), path, stayWorldTrans, cache);
}

void RegisterCaches(Base::TypeRegistry& types) {
    using Item = ResourceCache::Item;
    types.Class<Item>("Ilvo.ResourceCache.Item")
        .Doc("One item of a resource cache.")
        .ReadOnly("id", &Item::id)
        .ReadOnly("prefabInstance", &Item::prefabInstance)
        .ReadOnly("originalLocalPosition", &Item::originalLocalPosition)
        .ReadOnly("originalLocalRotation", &Item::originalLocalRotation)
        .ReadOnly("originalLocalScale", &Item::originalLocalScale)
        .ReadOnly("originalSizeDelta", &Item::originalSizeDelta)
        .ReadOnly("res", &Item::res)
        .ReadOnly("cache", &Item::cache)
        .ReadOnly("time", &Item::time)
        .ReadOnly("isDone", &Item::isDone)
        .Property("prefabKeepWorld", &Item::prefabKeepWorld)
        .Method("Release", &Item::Release);
    types.Class<ResourceCache>("Ilvo.ResourceCache")
        .Doc("Hands out items, each with a reference to a resource and, for a template, an instance.")
        .Constructor<>()
        .StaticProperty("defaultCache", &ResourceCache::defaultCache, &ResourceCache::SetDefaultCache)
        .Static("GetCache", &ResourceCache::GetCache)
        .Static("TryGetCache", &ResourceCache::TryGetCache)
        .Static("GetCacheItem", &ResourceCache::GetCacheItem)
        .Static("TryGetCacheItem", &ResourceCache::TryGetCacheItem)
        .Method("GetID", &ResourceCache::GetID)
        .Method("Load", &ResourceCache::Load)
        .Method("LoadAsync", &ResourceCache::LoadAsync)
        .Method("Unload", &ResourceCache::Unload);
    types.Class<ResourceCachePrefab, ResourceCache>("Ilvo.ResourceCachePrefab")
        .Doc("The reuse cache: given-back templates serve the next load of the same path.")
        .Constructor<std::string, int, int, float>({Settings::kPrefabCacheTimeoutDefault,
                                                    Settings::kPrefabCacheOverflowDefault,
                                                    Settings::kPrefabCacheTickIntervalDefault});
    types.Class<ResourceCacheUpdater, Engine::Component>("Ilvo.ResourceCacheUpdater")
        .Doc("Passes frames, quit and low memory on to the reuse caches.")
        .StaticProperty("IsQuit", &ResourceCacheUpdater::IsQuit);
}

void RegisterHolder(Base::TypeRegistry& types) {
    using Holder = ResourceHolderComponent;
    types.Record<Holder::ResItem>("Ilvo.ResourceHolderComponent.ResItem")
        .Doc("One resource that a holder holds, for a slot.")
        .Field("owner", &Holder::ResItem::owner)
        .Field("id", &Holder::ResItem::id)
        .Field("slot", &Holder::ResItem::slot);
    types.Class<Holder, Engine::Component>("Ilvo.ResourceHolderComponent")
        .Doc("Holds resource references for its object, and lets them go with it.")
        .Constant("kButtonSlotHightlighted", Holder::kButtonSlotHightlighted)
        .Constant("kButtonSlotPress", Holder::kButtonSlotPress)
        .Constant("kButtonSlotDisable", Holder::kButtonSlotDisable)
        .Static("Get", Base::Select<Engine::Handle<Holder>(Engine::SceneObject&)>(&Holder::Get))
        .Static("Get", Base::Select<Engine::Handle<Holder>(const Engine::Component&)>(&Holder::Get))
        .Field("m_ResItems", &Holder::ResItems, &Holder::Inherit);
}

void RegisterLoader(Base::TypeRegistry& types) {
    types.Class<Loader>("Ilvo.ResourceCacheLoader")
        .Doc("Loads templates, images and other assets through the resource caches.")
        .Static("LoadPrefab", &Loader::LoadPrefab, {nullptr})
        .Static("LoadPrefabAsync", &Loader::LoadPrefabAsync, {nullptr})
        .Static("LoadImage", &Loader::LoadImage, {nullptr})
        .Static("LoadImageAsync", &Loader::LoadImageAsync, {nullptr})
        .Static("LoadRawImage", &Loader::LoadRawImage, {nullptr})
        .Static("LoadRawImageAsync", &Loader::LoadRawImageAsync, {nullptr})
        .Static("LoadSprite", &Loader::LoadSprite, {nullptr})
        .Static("LoadSpriteAsync", &Loader::LoadSpriteAsync, {nullptr})
        .Static("LoadPrefab", &LoadUnderObject<&Loader::LoadPrefab>, {nullptr})
        .Static("LoadPrefabAsync", &LoadUnderObject<&Loader::LoadPrefabAsync>, {nullptr})
        .Static("LoadButtonHightlighted", Loader::LoadButtonHightlighted, {nullptr})
        .Static("LoadButtonHightlightedAsync", Loader::LoadButtonHightlightedAsync, {nullptr})
        .Static("LoadButtonPress", Loader::LoadButtonPress, {nullptr})
        .Static("LoadButtonPressAsync", Loader::LoadButtonPressAsync, {nullptr})
        .Static("LoadButtonDisable", Loader::LoadButtonDisable, {nullptr})
        .Static("LoadButtonDisableAsync", Loader::LoadButtonDisableAsync, {nullptr})
        .Static("SetPrefab", &Loader::SetPrefab, {nullptr})
        .Static("SetImage", &Loader::SetImage)
        .Static("SetRawImage", &Loader::SetRawImage)
        .Static("SetSprite", &Loader::SetSprite);
}

}  // namespace

void RegisterCacheTypes(Base::TypeRegistry& types) {
    RegisterCaches(types);
    RegisterHolder(types);
    RegisterLoader(types);
    types.Class<ResourceCacheMiniImage>("Ilvo.ResourceCacheMiniImage")
        .Doc("A cache of all the sprites of one bundle, for placeholders.")
        .Static("InitMiniImage", &ResourceCacheMiniImage::InitMiniImage)
        .Static("InitMiniImageAsync", &ResourceCacheMiniImage::InitMiniImageAsync)
        .Static("Load", &ResourceCacheMiniImage::Load);
}

}  // namespace Ilvo
