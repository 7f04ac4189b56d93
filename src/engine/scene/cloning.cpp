/*
 * Copies a tree of objects in two passes. The first builds blank copies and records which copy
 * stands for which original; the second writes the stored fields and uses that record to turn
 * references into the tree towards the copies. A reference may point at an object later in the
 * tree, so the second pass begins only when the tree is complete. Until it gets a parent or a
 * scene the copy is inactive, so its components' callbacks first run with their fields filled.
 */
#include "engine/scene/cloning.h"

#include <algorithm>
#include <unordered_map>

#include "base/log.h"
#include "base/type_registry.h"

namespace Engine {
namespace {

using Base::Value;

constexpr const char* kCloneSuffix = "(Copy)";

class Cloner {
public:
    /// Builds the objects and their components, which are still blank.
    Handle<SceneObject> CopyTree(const SceneObject& original) {
        // Without a scene the copy is inactive in the hierarchy, so `AddComponent` below runs no
        // `OnCreate` on blank fields.
        const auto copy = Create<SceneObject>(original.Name(), nullptr);
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.IsActiveSelf());
        m_copies[&original] = copy.Get();

        const Transform& from = *original.GetTransform();
        copy->GetTransform()->SetLocalPlacement(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
        // The transform is recorded by hand and not through `Pair`: its placement is already set,
        // and `CopyFields` leaves it alone.
        m_copies[&from] = copy->GetTransform().Get();

        // The first component is the transform, which the new object already has.
        for (const Component* component : original.Components().subspan(1)) {
            // A component skipped here gets no entry in the map, so references to it still lead to
            // the original.
            if (const Base::TypeInfo& type = Base::Types().Of(*component); type.create) {
                Pair(*component, *copy->AddComponent(type));
            }
        }
        for (const Transform* child : from.Children()) {
            if (!child->Owner()->IsDying()) {
                CopyTree(*child->Owner())->GetTransform()->SetParent(copy->GetTransform(), false);
            }
        }
        return copy;
    }

    void Pair(const EngineObject& original, EngineObject& copy) {
        m_copies[&original] = &copy;
        m_blank.push_back(&original);
    }

    // Needs the finished tree. Each field is guarded by itself, so one that throws does not keep
    // the others from being copied.
    void CopyFields() const {
        for (const EngineObject* original : m_blank) {
            const Value from = Value::Of(original->Id());
            Value to = Value::Of(CopyOf(original)->Id());
            for (const Base::FieldInfo* field : Base::Types().Of(*original).AllFields()) {
                if (field->isStored) {
                    Base::Guarded([&] { field->Set(to, Remap(field->Get(from))); });
                }
            }
        }
    }

    /// Null for an object that was not copied.
    [[nodiscard]] EngineObject* CopyOf(const Base::Object* original) const {
        const auto found = m_copies.find(original);
        return found != m_copies.end() ? found->second : nullptr;
    }

private:
    // Recurses through lists and maps. If A was copied to B and X lies outside the tree, the list
    // [A, 5, X] becomes [B, 5, X].
    [[nodiscard]] Value Remap(Value value) const {
        if (value.GetKind() == Value::Kind::List) {
            Value::List items = *value.AsList();
            for (Value& item : items) {
                item = Remap(item);
            }
            return Value(std::move(items));
        }
        if (value.GetKind() == Value::Kind::Map) {
            Value::Map entries = *value.AsMap();
            for (auto& [key, content] : entries) {
                key = Remap(key);
                content = Remap(content);
            }
            return Value(std::move(entries));
        }
        // Anything without a copy, an absent object included, falls through unchanged.
        const EngineObject* copy = value.GetKind() == Value::Kind::Entity ? CopyOf(value.GetObject()) : nullptr;
        return copy ? Value::Of(copy->Id()) : value;
    }

    std::unordered_map<const Base::Object*, EngineObject*> m_copies;
    /// The originals whose fields are still to be copied.
    std::vector<const EngineObject*> m_blank;
};

// Only the root is renamed: "Crate" becomes "Crate(Copy)", and its children keep their names.
Handle<SceneObject> CloneWith(Cloner& cloner, const SceneObject& original) {
    const Handle<SceneObject> copy = cloner.CopyTree(original);
    copy->SetName(original.Name() + kCloneSuffix);
    cloner.CopyFields();
    return copy;
}

}  // namespace

Handle<SceneObject> CloneDormant(const SceneObject& original) {
    Cloner cloner;
    return CloneWith(cloner, original);
}

Handle<SceneObject> Clone(const SceneObject& original, Handle<Transform> parent, bool keepWorldPlacement) {
    const Handle<SceneObject> copy = CloneDormant(original);
    // The copy has no parent yet, so its local placement is its world placement. An original at x
    // = 2 under a parent at x = 10 gives a copy at 12; under a new parent without
    // `keepWorldPlacement`, the copy keeps the local 2.
    if (keepWorldPlacement || !parent) {
        const Transform& from = *original.GetTransform();
        copy->GetTransform()->SetLocalPlacement(from.Position(), from.Rotation(), from.WorldScale());
    }
    if (!parent) {
        copy->MoveToScene(*Scene::Active());
        return copy;
    }
    try {
        copy->GetTransform()->SetParent(parent, keepWorldPlacement);
    } catch (const std::exception&) {
        // The caller never receives the copy, so it must be destroyed here.
        DestroyNow(copy);
        throw;
    }
    return copy;
}

Handle<EngineObject> CloneAny(const EngineObject& original) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&original)) {
        return Clone(*object);
    }
    Cloner cloner;
    if (const auto* component = dynamic_cast<const Component*>(&original)) {
        const Handle<SceneObject> object = CloneWith(cloner, *component->Owner());
        const Handle<EngineObject> copy = cloner.CopyOf(component);
        // Checked before the copy enters a scene, so a failed call wakes none of its components.
        if (!copy) {
            DestroyNow(object);
            throw std::invalid_argument(Base::Types().Of(original).name + " cannot be created by name");
        }
        object->MoveToScene(*Scene::Active());
        return copy;
    }
    const auto copy = Base::FromValue<Handle<EngineObject>>(Base::Types().Of(original).Create());
    copy->SetName(original.Name() + kCloneSuffix);
    cloner.Pair(original, *copy);
    cloner.CopyFields();
    return copy;
}

}  // namespace Engine
