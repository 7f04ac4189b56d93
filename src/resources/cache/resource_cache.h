#pragma once

#include <memory>
#include <string>

#include "engine/maths/maths.h"
#include "resources/loading/resource.h"

namespace Engine {
class SceneObject;
}

namespace Ilvo {

/// Hands out items, each with one reference to a resource and, for a template, an instance of it. This, the plain
/// cache, disposes of an item as soon as it is given back. Main thread only. A cache is owned by shared pointers, and
/// its items keep it alive.
class ResourceCache : public Base::Object {
public:
    /// Pooled: once given back, it must not be used again.
    class Item final : public Base::Object {
    public:
        /// -1 while it rests in the pool.
        int id = -1;
        /// Only when a scene object was asked for.
        Engine::Handle<Engine::SceneObject> prefabInstance;
        // The instance's placement when it was made.
        Engine::Vector3 originalLocalPosition{0.0f};
        Engine::Quaternion originalLocalRotation = Engine::kIdentityRotation;
        Engine::Vector3 originalLocalScale{1.0f};
        Engine::Vector2 originalSizeDelta{0.0f};
        /// How a holder attached the instance, for when it has to repeat the load.
        bool prefabKeepWorld = false;
        /// Null if the catalogue does not know the path.
        ResourcePtr res;
        /// The completion that is still due.
        ResourceCallback callback;
        std::shared_ptr<ResourceCache> cache;
        /// Of its last load, return or reuse, by the real clock.
        double time = 0.0;

        [[nodiscard]] bool isDone() const noexcept { return res && res->isDone(); }
        /// Gives the item back to its cache.
        void Release();

    private:
        friend ResourceCache;

        /// Changes whenever the completion is called off, which it may be while the resource is already calling back.
        int m_ticket = 0;
    };
    using ItemPtr = std::shared_ptr<Item>;
    /// Gets the instance if a scene object was asked for, else the loaded object; null if the load failed.
    using Callback = Base::Action<Engine::Handle<Engine::EngineObject>, const ItemPtr&>;

    ResourceCache();
    ResourceCache(const ResourceCache&) = delete;
    ~ResourceCache() override;

    /// The plain cache that serves callers who name none. Setting null makes the next reader get a new one.
    [[nodiscard]] static ResourceCache& defaultCache();
    static void SetDefaultCache(ResourceCache* cache);

    // The first of each pair throws for an unknown id.
    [[nodiscard]] static std::shared_ptr<ResourceCache> GetCache(int id);
    static bool TryGetCache(int id, std::shared_ptr<ResourceCache>& cache);
    [[nodiscard]] static ItemPtr GetCacheItem(int id);
    static bool TryGetCacheItem(int id, ItemPtr& item);

    [[nodiscard]] int GetID() const noexcept { return m_id; }

    /// Both give an item whatever happens. For an unknown path it is empty, and the callback never comes.
    virtual ItemPtr Load(const std::string& path, const Base::TypeInfo& type);
    virtual ItemPtr LoadAsync(const std::string& path, const Base::TypeInfo& type, Callback callback);
    /// Once for each load. A callback that is still due is dropped.
    virtual void Unload(const ItemPtr& item);

protected:
    /// For a scene object, makes the item's instance or puts the one that it has back in its first placement.
    /// Gives what a callback gets.
    static Engine::Handle<Engine::EngineObject> Prepare(Item& item, const Base::TypeInfo& type);
    /// Sets the item's `callback` to one that prepares the item and calls the caller.
    static void ExpectCompletion(Item& item, const Base::TypeInfo& type, Callback callback);
    static void CallOffCompletion(Item& item);
    /// Destroys the instance, releases the resource and puts the item back in the pool.
    static void Dispose(ItemPtr item);
    /// Throws unless the item is out on loan from this cache.
    void RequireOwn(const ItemPtr& item) const;

private:
    /// Takes an item from the pool and lets `load` fill it; if that throws, nothing is kept.
    ItemPtr Issue(const std::function<void(Item&)>& load);

    int m_id;
};

}  // namespace Ilvo
