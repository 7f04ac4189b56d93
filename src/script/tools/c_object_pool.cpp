#include "script/tools/c_object_pool.h"

#include "base/log.h"
#include "engine/scene/cloning.h"
#include "resources/manager/resource_manager.h"
#include "resources/resource_hooks.h"

namespace Gameplay {
namespace {

using Engine::SceneObject;
using Ilvo::ResourceManager;

Engine::Handle<SceneObject> SharedRoot() {
    constexpr const char* kName = "CObjectPool_Root";
    Engine::Handle<SceneObject> root = SceneObject::Find(kName);
    if (!root) {
        root = Engine::Create<SceneObject>(kName);
    }
    root->KeepAcrossScenes();
    return root;
}

void DestroyAll(const TaggedPool::Queue& clones) {
    for (const TaggedPool::Pooled clone : clones) {
        Engine::Destroy(clone);
    }
}

}  // namespace

// A clone's callbacks run inside cloning and activation, and may use the pool: nothing here keeps a reference into its
// tables across those.

TaggedPool::TaggedPool(const Base::TypeInfo& type) : m_type(type), m_root(SharedRoot()) {}

void TaggedPool::RegisterPool(const std::string& tag, Pooled original) {
    if (!original) {
        throw Base::NullError("CObjectPool -> template can't be null : " + tag);
    }
    if (!HasRegistered(tag)) {
        m_templateDict[tag] = original;
    }
}

bool TaggedPool::HasRegistered(const std::string& tag) const {
    const Pooled* original = m_templateDict.Find(tag);
    return original && *original;
}

TaggedPool::Pooled TaggedPool::GetTemplate(const std::string& tag) {
    if (HasRegistered(tag)) {
        return m_templateDict[tag];
    }
    const Ilvo::ResourcePtr asset = ResourceManager::Instance().TryLoad(tag, m_type);
    if (asset && asset->raw) {
        return m_templateDict[tag] = asset->raw;
    }
    if (asset) {
        asset->Release();
    }
    Base::LogError("get request failed : {}", tag);
    return nullptr;
}

TaggedPool::Queue* TaggedPool::GetPool(const std::string& tag, bool create) {
    return create ? &m_poolDict[tag] : m_poolDict.Find(tag);
}

TaggedPool::Pooled TaggedPool::Clone(const std::string& tag) {
    const Pooled original = GetTemplate(tag);
    if (!original) {
        throw Base::NullError(fmt::format("there is no template to clone for \"{}\"", tag));
    }
    return Engine::CloneAny(*original);
}

void TaggedPool::PutAway(Pooled object) const {
    const auto node = object.As<SceneObject>();
    if (node) {
        node->SetActive(false);
    }
    if (node && m_root) {
        node->GetTransform()->SetParent(m_root->GetTransform());
    }
}

void TaggedPool::Warmup(const std::string& tag, int amount) {
    GetPool(tag, true);
    if (amount <= 0) {
        GetTemplate(tag);
    }
    for (int i = 0; i < amount; ++i) {
        const Pooled clone = Clone(tag);
        PutAway(clone);
        if (const auto node = clone.As<SceneObject>()) {
            node->KeepAcrossScenes();
        }
        m_poolDict[tag].push_back(clone);
    }
}

TaggedPool::Pooled TaggedPool::Get(const std::string& tag, bool grow) {
    Pooled clone;
    if (Queue& idle = m_poolDict[tag]; !idle.empty()) {
        clone = idle.front();
        idle.pop_front();
    } else if (grow) {
        clone = Clone(tag);
        if (const auto node = clone.As<SceneObject>()) {
            Ilvo::ResourceHooks::Get().instantiated(node);
        }
    }
    if (!clone) {
        return nullptr;
    }
    if (!m_outPoolRecords.try_emplace(clone, tag).second) {
        throw std::logic_error("CObjectPool -> object already in records : " + tag);
    }
    const auto node = clone.As<SceneObject>();
    if (node) {
        node->SetActive(true);
    }
    if (node) {
        node->GetTransform()->SetParent(nullptr);
        node->KeepAcrossScenes();
    }
    return clone;
}

void TaggedPool::Return(Pooled object) {
    if (!object) {
        return;
    }
    PutAway(object);
    const auto record = m_outPoolRecords.find(object);
    if (record == m_outPoolRecords.end()) {
        return;
    }
    if (Queue* idle = m_poolDict.Find(record->second)) {
        idle->push_back(object);
    } else {
        Engine::Destroy(object);
    }
    m_outPoolRecords.erase(record);
}

void TaggedPool::Release(const std::string& tag) {
    if (const Queue* idle = m_poolDict.Find(tag)) {
        DestroyAll(*idle);
        m_poolDict.erase(tag);
    }
    if (m_templateDict.erase(tag)) {
        ResourceManager::Instance().UnloadAsset(tag);
    }
}

void TaggedPool::ReleaseAll() {
    for (const auto& [clone, tag] : std::exchange(m_outPoolRecords, {})) {
        Engine::Destroy(clone);
    }
    for (const auto& [tag, idle] : std::exchange(m_poolDict, {})) {
        DestroyAll(idle);
    }
    for (const auto& [tag, original] : std::exchange(m_templateDict, {})) {
        ResourceManager::Instance().UnloadAsset(tag);
    }
}

}  // namespace Gameplay
