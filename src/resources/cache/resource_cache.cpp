#include "resources/cache/resource_cache.h"

#include "base/log.h"
#include "core/pools/object_pool.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/cloning.h"
#include "engine/ui/rect_transform.h"
#include "resources/cache/resource_cache_updater.h"
#include "resources/manager/resource_manager.h"
#include "resources/resource_hooks.h"

namespace Ilvo {
namespace {

using Engine::Handle;
using Item = ResourceCache::Item;
using ItemPtr = ResourceCache::ItemPtr;

struct Registry {
    std::shared_ptr<ResourceCache> defaultCache;
    std::unordered_map<int, ResourceCache*> caches;
    std::unordered_map<int, ItemPtr> items;
    int lastCacheId = 0;
    int lastItemId = 0;
};

/// Emptied by the application's shutdown, so that the next start numbers its caches and items from 1 again.
Registry& All() {
    static auto& registry = []() -> Registry& {
        Engine::Application::OnShutDown() += [] { const Registry leaving = std::exchange(All(), Registry()); };
        return *new Registry;
    }();
    return registry;
}

void _InitOriginalTransform(Item& item) {
    const Engine::Transform& transform = *item.prefabInstance->GetTransform();
    item.originalLocalPosition = transform.LocalPosition();
    item.originalLocalRotation = transform.LocalRotation();
    item.originalLocalScale = transform.LocalScale();
    if (const auto rectangle = item.prefabInstance->GetComponent<Engine::RectTransform>()) {
        item.originalSizeDelta = rectangle->SizeDelta();
    }
}

void _RestoreOriginalTransform(const Item& item) {
    item.prefabInstance->GetTransform()->SetLocalPlacement(item.originalLocalPosition, item.originalLocalRotation,
                                                           item.originalLocalScale);
    if (const auto rectangle = item.prefabInstance->GetComponent<Engine::RectTransform>()) {
        rectangle->SetAnchoredPosition(Engine::Vector2(item.originalLocalPosition));
        rectangle->SetSizeDelta(item.originalSizeDelta);
    }
}

void Adopt(Item& item, Handle<Engine::SceneObject> instance) {
    item.prefabInstance = instance;
    if (item.prefabInstance) {
        Base::RaiseGuarded(ResourceHooks::Get().instantiated, item.prefabInstance);
    }
    if (item.prefabInstance) {
        _InitOriginalTransform(item);
    }
}

}  // namespace

void ResourceCache::Item::Release() {
    const std::shared_ptr<ResourceCache> lender = cache;
    Base::Require(lender, "the cache of an item that has been given back").Unload(Base::Share(this));
}

ResourceCache::ResourceCache() : m_id(++All().lastCacheId) {
    All().caches[m_id] = this;
}

ResourceCache::~ResourceCache() {
    // A cache that outlived a shutdown may have an id that a newer one has been given.
    if (const auto found = All().caches.find(m_id); found != All().caches.end() && found->second == this) {
        All().caches.erase(found);
    }
}

ResourceCache& ResourceCache::defaultCache() {
    if (!All().defaultCache) {
        All().defaultCache = std::make_shared<ResourceCache>();
    }
    return *All().defaultCache;
}

void ResourceCache::SetDefaultCache(ResourceCache* cache) {
    All().defaultCache = Base::Share(cache);
}

std::shared_ptr<ResourceCache> ResourceCache::GetCache(int id) {
    if (std::shared_ptr<ResourceCache> cache; TryGetCache(id, cache)) {
        return cache;
    }
    throw std::out_of_range(fmt::format("There is no cache {}", id));
}

bool ResourceCache::TryGetCache(int id, std::shared_ptr<ResourceCache>& cache) {
    const auto found = All().caches.find(id);
    cache = found != All().caches.end() ? Base::Share(found->second) : nullptr;
    return cache != nullptr;
}

ItemPtr ResourceCache::GetCacheItem(int id) {
    if (ItemPtr item; TryGetCacheItem(id, item)) {
        return item;
    }
    throw std::out_of_range(fmt::format("There is no cache item {}", id));
}

bool ResourceCache::TryGetCacheItem(int id, ItemPtr& item) {
    const auto found = All().items.find(id);
    item = found != All().items.end() ? found->second : nullptr;
    return item != nullptr;
}

ItemPtr ResourceCache::Load(const std::string& path, const Base::TypeInfo& type) {
    return Issue([&](Item& item) {
        item.res = ResourceManager::Instance().Load(path, type);
        Prepare(item, type);
    });
}

ItemPtr ResourceCache::LoadAsync(const std::string& path, const Base::TypeInfo& type, Callback callback) {
    return Issue([&](Item& item) {
        ExpectCompletion(item, type, std::move(callback));
        item.res = ResourceManager::Instance().LoadAsync(path, type, item.callback);
    });
}

void ResourceCache::Unload(const ItemPtr& item) {
    RequireOwn(item);
    Dispose(item);
}

ItemPtr ResourceCache::Issue(const std::function<void(Item&)>& load) {
    const ItemPtr item = GenericPool<Item>::Get();
    try {
        load(*item);
    } catch (...) {
        Dispose(item);
        throw;
    }
    item->cache = Base::Share(this);
    item->time = Engine::Time::Real();
    item->id = ++All().lastItemId;
    All().items[item->id] = item;
    return item;
}

Handle<Engine::EngineObject> ResourceCache::Prepare(Item& item, const Base::TypeInfo& type) {
    const Handle<Engine::EngineObject> loaded = item.res ? item.res->raw : nullptr;
    if (&type != &Base::TypeOf<Engine::SceneObject>()) {
        return loaded;
    }
    if (item.prefabInstance) {
        _RestoreOriginalTransform(item);
    } else if (const auto original = loaded.As<Engine::SceneObject>()) {
        const int ticket = item.m_ticket;
        const Handle<Engine::SceneObject> instance = Engine::Clone(*original);
        if (item.m_ticket != ticket) {
            // The instance's own callbacks have given the item back, and the pool must not keep it for the next load.
            Engine::Destroy(instance);
            return nullptr;
        }
        Adopt(item, instance);
    }
    return item.prefabInstance;
}

void ResourceCache::ExpectCompletion(Item& item, const Base::TypeInfo& type, Callback callback) {
    // The pool keeps its items for good, so the reference cannot dangle.
    item.callback = [&item, &type, callback = std::move(callback), ticket = item.m_ticket](const ResourcePtr&) {
        if (item.m_ticket != ticket) {
            return;
        }
        item.callback = nullptr;
        const Handle<Engine::EngineObject> object = Prepare(item, type);
        if (callback && item.m_ticket == ticket) {
            callback(object, Base::Share(&item));
        }
    };
}

void ResourceCache::CallOffCompletion(Item& item) {
    ++item.m_ticket;
    if (const ResourceCallback due = std::exchange(item.callback, nullptr); due && item.res) {
        item.res->DiscardCallback(due);
    }
}

void ResourceCache::Dispose(ItemPtr item) {
    // Struck off first: the instance's last callbacks may come looking for it.
    All().items.erase(std::exchange(item->id, -1));
    const std::shared_ptr<ResourceCache> lender = std::move(item->cache);
    CallOffCompletion(*item);
    if (const auto instance = std::exchange(item->prefabInstance, nullptr); ResourceCacheUpdater::IsQuit()) {
        Engine::DestroyNow(instance);
    } else {
        Engine::Destroy(instance);
    }
    if (const ResourcePtr resource = std::move(item->res)) {
        resource->Release();
    }
    item->prefabKeepWorld = false;
    item->time = 0.0;
    GenericPool<Item>::Release(std::move(item));
}

void ResourceCache::RequireOwn(const ItemPtr& item) const {
    if (Base::Require(item, "the cache item").cache.get() != this) {
        throw std::invalid_argument("the item is not on loan from this cache");
    }
}

}  // namespace Ilvo
