#pragma once

#include <deque>
#include <string>

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace Gameplay {

/// Keeps clones of templates for reuse, in one queue for each tag. A tag is the path of an asset, which the pool loads
/// when it first needs it, or any name that a template has been registered under. Main thread only.
///
/// Idle scene objects wait inactive under "CObjectPool_Root", which all pools share. Clones survive scene loads, and
/// outlive the pool unless it is released.
class TaggedPool : public Base::Object {
public:
    using Pooled = Engine::Handle<Engine::EngineObject>;
    using Queue = std::deque<Pooled>;

    /// `type` is the class that assets are loaded as.
    explicit TaggedPool(const Base::TypeInfo& type);

    /// A tag keeps its first template. Throws for an absent one.
    void RegisterPool(const std::string& tag, Pooled original);
    [[nodiscard]] bool HasRegistered(const std::string& tag) const;
    /// Null, with an error in the log, if there is none and none can be loaded.
    Pooled GetTemplate(const std::string& tag);
    /// The tag's idle clones, oldest first; null if it has no queue and none is to be made. Good until it is released.
    Queue* GetPool(const std::string& tag, bool create);

    /// Adds idle clones. Like a `Get` that has to grow, it throws if the tag has no template.
    void Warmup(const std::string& tag, int amount);
    /// The oldest idle clone, active and without a parent; else a new one if `grow` is set. Null otherwise, and also if
    /// that idle clone has been destroyed.
    Pooled Get(const std::string& tag, bool grow);
    /// A clone whose tag has been released is destroyed. An object that is not out of this pool is only put away.
    void Return(Pooled object);

    /// Destroys the tag's idle clones and lets its asset go. Clones that are out stay.
    void Release(const std::string& tag);
    /// The same for every tag, and for the clones that are out too.
    void ReleaseAll();

private:
    [[nodiscard]] Pooled Clone(const std::string& tag);
    void PutAway(Pooled object) const;

    const Base::TypeInfo& m_type;
    Base::OrderedMap<std::string, Pooled> m_templateDict;
    Base::OrderedMap<std::string, Queue> m_poolDict;
    Base::OrderedMap<Pooled, std::string> m_outPoolRecords;
    Engine::Handle<Engine::SceneObject> m_root;
};

/// A pool of `T`. Scripts can hold one that a shared pointer owns.
template <std::derived_from<Engine::EngineObject> T>
class CObjectPool final : public TaggedPool {
public:
    CObjectPool() : TaggedPool(Base::TypeOf<T>()) {}

    Engine::Handle<T> GetTemplate(const std::string& tag) { return TaggedPool::GetTemplate(tag).template As<T>(); }
    Engine::Handle<T> Get(const std::string& tag, bool grow) { return TaggedPool::Get(tag, grow).template As<T>(); }
};

}  // namespace Gameplay
