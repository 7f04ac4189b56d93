/*
 * Parks items that are given back and hands them out again for the same path. Unload hides the
 * instance, moves it under the cache's root and appends the item to m_caches; Load and LoadAsync
 * take it out through _TryGetInCache and fall back to the base class when nothing is parked. The
 * updater's events drive the rest: each frame delivers due callbacks and, once per tick interval,
 * trims the parked items, while quit and low memory drop them all.
 */
#include "resources/cache/resource_cache_prefab.h"

#include <algorithm>

#include "base/log.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "resources/cache/resource_cache_updater.h"
#include "resources/manager/resource_manager.h"

namespace Ilvo {
namespace {

/// Finds the cache by its id each time, so the subscription may outlive it.
Base::Action<> WhileCacheLives(int id, void (ResourceCachePrefab::*method)()) {
    // The local shared_ptr keeps the cache alive until the method returns, whatever the callbacks
    // run by it release.
    return [id, method] {
        if (std::shared_ptr<ResourceCache> cache; ResourceCache::TryGetCache(id, cache)) {
            std::invoke(method, static_cast<ResourceCachePrefab&>(*cache));
        }
    };
}

}  // namespace

ResourceCachePrefab::ResourceCachePrefab(const std::string& name, int timeout, int overflow, float tickInterval)
    : m_timeout(timeout), m_overflow(overflow), m_tickInterval(tickInterval), m_running(Engine::Time::Real()) {
    ResourceCacheUpdater& updater = ResourceCacheUpdater::Instance();
    m_root = Engine::Create<Engine::SceneObject>(fmt::format("__prefab_cache_{}_{}__", name, GetID()))->GetTransform();
    m_root->SetParent(updater.GetTransform(), false);
    updater.update += WhileCacheLives(GetID(), &ResourceCachePrefab::Update);
    updater.quit += WhileCacheLives(GetID(), &ResourceCachePrefab::_ClearCache);
    updater.lowMemory += WhileCacheLives(GetID(), &ResourceCachePrefab::_ClearCache);
}

ResourceCache::ItemPtr ResourceCachePrefab::Load(const std::string& path, const Base::TypeInfo& type) {
    const ItemPtr item = _TryGetInCache(path, false);
    if (!item) {
        return ResourceCache::Load(path, type);
    }
    Prepare(*item, type);
    return item;
}

ResourceCache::ItemPtr ResourceCachePrefab::LoadAsync(const std::string& path, const Base::TypeInfo& type,
                                                      Callback callback) {
    const ItemPtr item = _TryGetInCache(path, true);
    if (!item) {
        return ResourceCache::LoadAsync(path, type, std::move(callback));
    }
    ExpectCompletion(*item, type, std::move(callback));
    // An item that is already loaded also waits here for Update to deliver its callback.
    m_asyncCallbackItems.push_back(item);
    return item;
}

void ResourceCachePrefab::Unload(const ItemPtr& item) {
    RequireOwn(item);
    // Throws before anything is changed. An item parked twice could be handed to two loads at
    // once.
    if (std::ranges::count(m_caches, item) > 0) {
        throw std::invalid_argument("the item has been given back already");
    }
    std::erase(m_asyncCallbackItems, item);
    if (ResourceCacheUpdater::IsQuit() || !m_root || m_root->Owner()->IsDying()) {
        Dispose(item);
        return;
    }
    CallOffCompletion(*item);
    const auto instance = item->prefabInstance;
    if (instance && !instance->IsDying()) {
        instance->SetActive(false);
    }
    // Asked again because deactivating runs the instance's own callbacks, which may destroy it.
    if (instance && !instance->IsDying()) {
        instance->GetTransform()->SetParent(m_root, true);
    }
    // Stamping the time and appending go together: they keep m_caches sorted by age, which
    // DisposeOldest relies on.
    item->time = Engine::Time::Real();
    m_caches.push_back(item);
}

ResourceCache::ItemPtr ResourceCachePrefab::_TryGetInCache(const std::string& path, bool async) {
    const std::string key = ResourceManager::Instance().GetAssetPath(path);
    const auto found =
        std::ranges::find_if(m_caches, [&](auto& item) { return item->res && item->res->path() == key; });
    if (found == m_caches.end()) {
        return nullptr;
    }
    const ItemPtr item = *found;
    m_caches.erase(found);
    item->time = Engine::Time::Real();
    if (item->res->status != EResourceState::SuccessToLoad) {
        // One more load finishes the first, or tries it again.
        item->res->_Load(async);
        item->res->Release();
    }
    return item;
}

void ResourceCachePrefab::Update() {
    DeliverCallbacks();
    const double now = Engine::Time::Real();
    if (now - m_running < m_tickInterval) {
        return;
    }
    m_running = now;
    if (m_timeout > 0) {
        // With the oldest in front, the expired items are a prefix and their count is enough. For
        // a timeout of 30, idle times of 50, 40 and 10 give 2.
        DisposeOldest(std::ranges::count_if(m_caches, [&](auto& item) { return now - item->time >= m_timeout; }));
    }
    if (m_overflow > 0 && std::ssize(m_caches) > m_overflow) {
        DisposeOldest(std::ssize(m_caches) - m_overflow);
    }
}

void ResourceCachePrefab::DeliverCallbacks() {
    // A callback may give back items that are still to come, or ask for more.
    for (const ItemPtr& item : std::vector(m_asyncCallbackItems.rbegin(), m_asyncCallbackItems.rend())) {
        // The erase doubles as a test that the item is still due, as an earlier callback in this
        // loop may have given it back. It also precedes the call, so a new request that the
        // callback makes for the same item stays listed.
        if (item->isDone() && std::erase(m_asyncCallbackItems, item) > 0 && item->callback) {
            Base::Guarded([&] { item->callback(item->res); });
        }
    }
}

void ResourceCachePrefab::DisposeOldest(std::ptrdiff_t count) {
    // Taken off the list before disposal, so code that runs while an instance is destroyed finds
    // no item that is on its way out.
    const std::vector<ItemPtr> leaving(m_caches.begin(), m_caches.begin() + count);
    m_caches.erase(m_caches.begin(), m_caches.begin() + count);
    std::ranges::for_each(leaving, &Dispose);
}

}  // namespace Ilvo
