/*
 * Builds a tree of scene objects from a parsed document in two passes. Build creates the objects,
 * adds blank components and notes each object under its name; FillComponents then sets the fields,
 * when references starting with "#" can reach the whole tree. FindInner and FindObject follow
 * those references, while the others go to the AssetFile.
 */
#include "engine/assets/object_reader.h"

#include "base/files.h"
#include "base/json_value.h"
#include "base/text.h"
#include "engine/assets/field_reader.h"

namespace Engine {
namespace {

using Base::CastError;
using Base::MemberOr;
using Base::Value;

/// Puts the object's path in front of what `action` throws.
template <class Action>
void Blaming(const Transform& transform, const Action& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        throw Base::FormatError(fmt::format("in '{}': {}", transform.Path(), failure.what()));
    }
}

void ReadOwnState(SceneObject& object, const Value& description) {
    // The name comes first, so that a failure in the rest is reported under the right path.
    object.SetName(MemberOr(description, "name", object.Name()));
    Base::CheckKeys(description,
                    {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"});
    object.SetActive(MemberOr(description, "active", true));
    object.SetTag(MemberOr(description, "tag", object.Tag()));
    object.SetLayer(MemberOr(description, "layer", 0));
    object.GetTransform()->SetLocalPlacement(MemberOr(description, "position", Vector3(0.0f)),
                                             FromEuler(MemberOr(description, "rotation", Vector3(0.0f))),
                                             MemberOr(description, "scale", Vector3(1.0f)));
}

}  // namespace

void ObjectReader::Build(SceneObject& object, const Value& description) {
    Value::List children;
    // The children are only fetched in here and built outside, so a child's failure is not
    // prefixed again by each of its ancestors.
    Blaming(*object.GetTransform(), [&] {
        ReadOwnState(object, description);
        for (const Value& fields : MemberOr<Value::List>(description, "components", {})) {
            m_blank.emplace_back(object.AddComponent(ClassOf(fields, Base::TypeOf<Component>())), fields);
        }
        children = MemberOr<Value::List>(description, "children", {});
    });
    m_byName[object.Name()].push_back(object.GetTransform());
    for (const Value& childDescription : children) {
        const auto child = Create<SceneObject>("SceneObject", nullptr);
        // The child gets its parent before it is built, so its path is complete in error messages.
        child->GetTransform()->SetParent(object.GetTransform(), false);
        Build(*child, childDescription);
    }
}

void ObjectReader::FillComponents() {
    // The list is emptied first, so a second call fills nothing twice.
    for (const auto& blank : std::exchange(m_blank, {})) {
        Blaming(*blank.first->GetTransform(), [&] { Fill(*blank.first, blank.second); });
    }
}

void ObjectReader::Fill(EngineObject& target, const Value& fields) const {
    const auto* component = Base::Cast<Component>(&target);
    // A target that is no component has no place in the tree, and its references are searched for
    // in the whole file.
    const Handle<Transform> from = component ? component->GetTransform() : nullptr;
    ReadFields(Value::Of(&target), fields, [&](std::string_view reference, const Base::TypeInfo& type) {
        return reference.starts_with('#') ? FindInner(reference.substr(1), type, from)
                                          : m_file.Resolve(reference, type);
    });
}

Handle<EngineObject> ObjectReader::FindInner(std::string_view reference, const Base::TypeInfo& type,
                                             Handle<Transform> from) const {
    const std::vector<std::string> steps = Base::Split(reference, ":");
    // An empty path means the component's own object: "#:Light:2" is the second Light beside it.
    const Handle<SceneObject> object = steps[0].empty() && from ? from->Owner() : FindObject(steps[0], from);
    // Without a class in the reference, the field's type decides: the object itself if it fits,
    // otherwise its first component of that type.
    if (steps.size() == 1 && type.IsInstance(object.Get())) {
        return object;
    }
    const Base::TypeInfo& wanted = steps.size() > 1 ? Value(steps[1]).AsType() : type;
    const std::size_t number = steps.size() > 2 ? Base::Parse<std::size_t>(steps[2]) : 1;
    const std::vector<Handle<Component>> components = object->GetComponents(wanted);
    // Numbers start at 1. Zero is refused here because the subtraction below would wrap around.
    if (number == 0 || number > components.size()) {
        throw CastError(fmt::format("'#{}' leads to no {}", reference, wanted.name));
    }
    return components[number - 1];
}

Handle<SceneObject> ObjectReader::FindObject(const std::string& path, Handle<Transform> from) const {
    std::vector<Handle<Transform>> matches;
    if (const auto named = m_byName.find(Base::FileName(path)); named != m_byName.end()) {
        std::ranges::copy_if(named->second, std::back_inserter(matches), [&](Handle<Transform> candidate) {
            // The slash in front makes only whole names match: "Box/Lid" fits "/Room/Box/Lid" but
            // not "/Room/BigBox/Lid". A path that starts with a slash has to match from the root.
            const std::string full = '/' + candidate->Path();
            return path.starts_with('/') ? full == path : full.ends_with('/' + path);
        });
    }
    const auto inScope = [&](Handle<Transform> match) { return match->IsInside(*from); };
    // `inScope` sees `from` by reference, so the scope widens with each step up. From
    // Car/Left/Hub, "Wheel" finds Car/Left/Wheel and not Car/Right/Wheel. If no ancestor holds a
    // match, `from` ends as null and the matches are left unfiltered.
    while (from && std::ranges::none_of(matches, inScope)) {
        from = from->Parent();
    }
    if (from) {
        std::erase_if(matches, std::not_fn(inScope));
    }
    // Two matches at the same level are an error too, rather than a silent choice of the first.
    if (matches.size() != 1) {
        throw CastError(fmt::format("'#{}' fits {} objects", path, matches.size()));
    }
    return matches.front()->Owner();
}

}  // namespace Engine
