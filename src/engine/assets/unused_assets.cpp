#include "engine/assets/unused_assets.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "base/convert.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Base::Value;

/// What one bundle left behind.
struct Leftovers {
    AssetStore::Products assets;
    std::vector<Handle<EngineObject>> borrowed;
};

std::vector<Leftovers>& AllLeftovers() {
    static auto& all = *new std::vector<Leftovers>;
    return all;
}

/// For anything inside a template, its root; otherwise the object itself.
const Base::Object* AssetOf(Base::Object* object) {
    if (const auto* component = Base::Cast<Component>(object)) {
        object = component->Owner().Get();
    }
    const auto* sceneObject = Base::Cast<SceneObject>(object);
    return sceneObject ? sceneObject->GetTransform()->Root()->Owner().Get() : object;
}

/// Which leftovers refer to which. Null stands for everything that is not left over.
class UsageGraph {
public:
    explicit UsageGraph(const std::vector<Leftovers>& all) {
        for (const Leftovers& leftovers : all) {
            for (const Handle<EngineObject> asset : leftovers.assets) {
                m_holders[asset.Get()] = asset ? &leftovers : nullptr;
            }
        }
        for (const Leftovers& leftovers : all) {
            Follow(&leftovers, Base::ToValue(leftovers.borrowed));
        }
        for (const Handle<Bundle> bundle : Bundle::All()) {
            Follow(nullptr, Base::ToValue(bundle->Store()->Borrowed()));
        }
        for (const Base::EntityId id : Base::Entity::All()) {
            FollowFields(HolderOf(Base::Entity::Find(id)), Value::Of(id));
        }
        MarkUsed(nullptr);
    }

    [[nodiscard]] bool IsUsed(const Leftovers& leftovers) const { return m_used.contains(&leftovers); }

private:
    [[nodiscard]] const Leftovers* HolderOf(Base::Object* object) const {
        const auto found = m_holders.find(AssetOf(object));
        return found == m_holders.end() ? nullptr : found->second;
    }

    void FollowFields(const Leftovers* user, const Value& object) {
        if (const Base::TypeInfo* type = object.GetType()) {
            for (const Base::FieldInfo* field : type->AllFields()) {
                Follow(user, field->isStored ? field->Get(object) : Value());
            }
        }
    }

    void Follow(const Leftovers* user, const Value& value) {
        if (value.GetKind() == Value::Kind::Entity) {
            m_uses[user].insert(HolderOf(value.GetObject()));
        } else if (value.GetKind() == Value::Kind::Object && m_visited[user].insert(value).second) {
            FollowFields(user, value);
        } else if (value.GetKind() == Value::Kind::List) {
            for (const Value& item : Base::FromValue<Value::List>(value)) {
                Follow(user, item);
            }
        } else if (value.GetKind() == Value::Kind::Map) {
            for (const auto& [key, content] : Base::FromValue<Value::Map>(value)) {
                Follow(user, key);
                Follow(user, content);
            }
        }
    }

    void MarkUsed(const Leftovers* user) {
        if (m_used.insert(user).second) {
            for (const Leftovers* used : m_uses[user]) {
                MarkUsed(used);
            }
        }
    }

    std::unordered_map<const Base::Object*, const Leftovers*> m_holders;
    std::map<const Leftovers*, std::set<const Leftovers*>> m_uses;
    std::map<const Leftovers*, std::unordered_set<Value>> m_visited;
    std::set<const Leftovers*> m_used;
};

}  // namespace

void UnloadUnusedAssets() {
    if (AllLeftovers().empty()) {
        return;
    }
    const UsageGraph usage(AllLeftovers());
    const std::vector<Leftovers> all = std::exchange(AllLeftovers(), {});
    for (const Leftovers& leftovers : all) {
        if (usage.IsUsed(leftovers)) {
            AllLeftovers().push_back(leftovers);
        } else {
            std::ranges::for_each(leftovers.assets, DestroyNow);
        }
    }
}

void KeepWhileUsed(const AssetStore& store) {
    if (AssetStore::Products assets = store.Assets(); !assets.empty()) {
        AllLeftovers().push_back({std::move(assets), store.Borrowed()});
    }
}

}  // namespace Engine
