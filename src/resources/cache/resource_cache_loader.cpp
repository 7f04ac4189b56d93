/*
 * Loads run through one path: Request::Hold takes an item from the chosen cache and records it
 * with the owner's holder, and a load action then puts the loaded object onto the target.
 * Synchronous calls show the object themselves; asynchronous ones hand the action to the cache for
 * when the load completes. The holder's record, keyed by component and slot, is what later gives
 * the item back. The setters drop that record first and then show the caller's object.
 */
#include "resources/cache/resource_cache_loader.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"

namespace Ilvo {
namespace {

using Engine::Handle;
using Engine::Sprite;
using Holder = ResourceHolderComponent;
using ItemPtr = ResourceCache::ItemPtr;

/// Where a load goes, and what it is of.
struct Request {
    Engine::Component& owner;
    const std::optional<std::string>& path;
    ResourceCache* cache;
    int slot = 0;

    /// Records the item that `load` takes from the cache. For an empty path, drops the record and gives null.
    ItemPtr Hold(auto load) const {
        const Handle<Holder> holder = Holder::Get(owner);
        if (!path || path->empty()) {
            holder->MakeUnref(owner, slot);
            return nullptr;
        }
        // The new item is taken before MakeRef gives back the old one. Reloading the same path
        // from a ResourceCachePrefab therefore cannot reuse the item on display, which is not
        // parked yet.
        const ItemPtr item = load(cache ? *cache : ResourceCache::defaultCache());
        if (!holder) {
            // The new instance's own callbacks have destroyed the target.
            item->Release();
            return nullptr;
        }
        holder->MakeRef(owner, *item, slot);
        return item;
    }
};

template <class Asset>
ItemPtr _InnerLoad(const Request& request) {
    // `*request.path` is read only inside the lambda, which Hold calls after it has ruled out a
    // missing or empty path.
    return request.Hold([&](ResourceCache& cache) { return cache.Load(*request.path, Base::TypeOf<Asset>()); });
}

template <class Asset>
ItemPtr _InnerLoadAsync(const Request& request, const Holder::LoadAction& onload) {
    return request.Hold([&](auto& cache) { return cache.LoadAsync(*request.path, Base::TypeOf<Asset>(), onload); });
}

Handle<Engine::EngineObject> ObjectOf(const ItemPtr& item) {
    return item && item->res ? item->res->raw : nullptr;
}

// These two are for the targets that their load action clears when it is given nothing.

template <class Asset>
void Show(const Request& request, const Holder::LoadAction& action) {
    const ItemPtr item = _InnerLoad<Asset>(request);
    // Runs for a null item too, which is how an empty path clears the target.
    action(ObjectOf(item), item);
}

template <class Asset>
void ShowAsync(const Request& request, const Holder::LoadAction& action) {
    // With an item, the cache runs the action later. Without one nothing else would, and the
    // target would go on showing an asset whose item has been given back.
    if (!_InnerLoadAsync<Asset>(request, action)) {
        action(nullptr, nullptr);
    }
}

void LetGo(const Engine::Component& owner) {
    // Looks the holder up instead of calling Holder::Get, which would add one to an object that
    // never loaded anything.
    if (const auto holder = owner.Owner()->GetComponent<Holder>()) {
        holder->MakeUnref(owner, 0);
    }
}

bool SwapsSprites(const Engine::Ui::Button& button) {
    return button.GetTransition() == Engine::Ui::Transition::SpriteSwap;
}

}  // namespace

void ResourceCacheLoader::LoadPrefab(Engine::Transform& owner, Path path, bool stayWorldTrans, Cache cache) {
    if (const ItemPtr item = _InnerLoad<Engine::SceneObject>({owner, path, cache})) {
        // Kept on the item so that a clone's RepeatLoad can place its instance in the same way.
        item->prefabKeepWorld = stayWorldTrans;
        Holder::_LoadAction(owner, stayWorldTrans)(item->prefabInstance, item);
    }
}

void ResourceCacheLoader::LoadPrefabAsync(Engine::Transform& owner, Path path, bool stayWorldTrans, Cache cache) {
    const Holder::LoadAction attach = Holder::_LoadAction(owner, stayWorldTrans);
    if (const ItemPtr item = _InnerLoadAsync<Engine::SceneObject>({owner, path, cache}, attach)) {
        item->prefabKeepWorld = stayWorldTrans;
    } else {
        Holder::_RemoveOrDestroyPrefab(owner, false);
    }
}

void ResourceCacheLoader::LoadImage(Engine::Ui::Image& owner, Path path, Cache cache) {
    // Bypasses the image's load action, which ignores null: a load that gives nothing has to clear
    // the sprite here.
    owner.SetSprite(ObjectOf(_InnerLoad<Sprite>({owner, path, cache})).As<Sprite>());
}

void ResourceCacheLoader::LoadImageAsync(Engine::Ui::Image& owner, Path path, Cache cache) {
    _InnerLoadAsync<Sprite>({owner, path, cache}, Holder::_LoadAction(owner));
}

void ResourceCacheLoader::LoadRawImage(Engine::Ui::RawImage& owner, Path path, Cache cache) {
    Show<Engine::Texture>({owner, path, cache}, Holder::_LoadAction(owner));
}

void ResourceCacheLoader::LoadRawImageAsync(Engine::Ui::RawImage& owner, Path path, Cache cache) {
    ShowAsync<Engine::Texture>({owner, path, cache}, Holder::_LoadAction(owner));
}

void ResourceCacheLoader::LoadSprite(Engine::SpriteRenderer& owner, Path path, Cache cache) {
    Show<Sprite>({owner, path, cache}, Holder::_LoadAction(owner));
}

void ResourceCacheLoader::LoadSpriteAsync(Engine::SpriteRenderer& owner, Path path, Cache cache) {
    ShowAsync<Sprite>({owner, path, cache}, Holder::_LoadAction(owner));
}

void ResourceCacheLoader::LoadButton(Button& owner, int slot, Path path, Cache cache) {
    // Checked before Hold, so for another transition no item is taken and the slot's record stays,
    // even with an empty path.
    if (SwapsSprites(owner)) {
        Show<Sprite>({owner, path, cache, slot}, Holder::_LoadAction(owner, slot));
    }
}

void ResourceCacheLoader::LoadButtonAsync(Button& owner, int slot, Path path, Cache cache) {
    if (SwapsSprites(owner)) {
        ShowAsync<Sprite>({owner, path, cache, slot}, Holder::_LoadAction(owner, slot));
    }
}

void ResourceCacheLoader::SetPrefab(Engine::Transform& owner, Engine::SceneObject& instance, bool stayWorldTrans,
                                    Cache /*cache*/) {
    LetGo(owner);
    // Detaches what is still in the container. The new instance goes beside the container, not
    // into it, so later loads do not detach it.
    Holder::_RemoveOrDestroyPrefab(owner, false);
    instance.GetTransform()->SetParent(&owner, stayWorldTrans);
}

void ResourceCacheLoader::SetImage(Engine::Ui::Image& owner, Handle<Sprite> sprite) {
    LetGo(owner);
    owner.SetSprite(sprite);
}

void ResourceCacheLoader::SetRawImage(Engine::Ui::RawImage& owner, Handle<Engine::Texture> texture) {
    LetGo(owner);
    owner.SetTexture(texture);
}

void ResourceCacheLoader::SetSprite(Engine::SpriteRenderer& owner, Handle<Sprite> sprite) {
    LetGo(owner);
    owner.sprite = sprite;
}

}  // namespace Ilvo
