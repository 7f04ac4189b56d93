#pragma once

#include <vector>

#include "core/settings/settings.h"
#include "resources/cache/resource_cache.h"

namespace Engine {
class Transform;
}

namespace Ilvo {

/// The reuse cache. An item that is given back keeps its resource and its instance, and serves the next load of the
/// same path. The instance comes back as it was parked, inactive and under the cache's own object: the caller places
/// it.
class ResourceCachePrefab final : public ResourceCache {
public:
    /// Every `tickInterval` seconds, parked items go that have been idle for `timeout` seconds, and then the oldest
    /// beyond `overflow` of them. From 0 down, either limit is off.
    explicit ResourceCachePrefab(const std::string& name, int timeout = Settings::kPrefabCacheTimeoutDefault,
                                 int overflow = Settings::kPrefabCacheOverflowDefault,
                                 float tickInterval = Settings::kPrefabCacheTickIntervalDefault);

    ItemPtr Load(const std::string& path, const Base::TypeInfo& type) override;
    ItemPtr LoadAsync(const std::string& path, const Base::TypeInfo& type, Callback callback) override;
    void Unload(const ItemPtr& item) override;

private:
    /// Takes the item that has been parked longest for that path, and sees to it that its load is not left failed.
    [[nodiscard]] ItemPtr _TryGetInCache(const std::string& path, bool async);
    void Update();
    void DeliverCallbacks();
    void DisposeOldest(std::ptrdiff_t count);
    void _ClearCache() { DisposeOldest(std::ssize(m_caches)); }

    /// The parked items, oldest first.
    std::vector<ItemPtr> m_caches;
    /// Reused by an asynchronous load whose callback is still due.
    std::vector<ItemPtr> m_asyncCallbackItems;
    Engine::Handle<Engine::Transform> m_root;
    int m_timeout;
    int m_overflow;
    float m_tickInterval;
    /// When the parked items were last trimmed.
    double m_running;
};

}  // namespace Ilvo
