/*
 * Describes the scene classes to a type registry, so that their members can be reached by name.
 * `RegisterSceneTypes` is the entry point: it registers the layer functions, then `EngineObject`,
 * `Component` and `Scene`, and hands over to the two helpers for `Transform` and `SceneObject`.
 * Each class thus comes after the base that it names. Most entries bind a name straight to a
 * member function, and lambdas stand in where a signature does not fit or an overload has to be
 * chosen. The calls store nothing in this code itself; all results go into `types`.
 */
#include "engine/scene/scene_types.h"

#include "engine/assets/scene_loader.h"
#include "engine/scene/cloning.h"
#include "engine/scene/layers.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Base::ToValue;
using Base::TypeInfo;
using Base::Value;
using Search = SceneObject::Search;

// A pointer to a member function carries no default arguments, so the C++ defaults of `SetParent`
// and `LookAt` are repeated here as lists: change them together with the header. The setter of
// "parent" is a lambda because `SetParent` takes two parameters; assigning the property therefore
// uses the C++ default and keeps the world placement. The stored local values are registered with
// `Field`, while the Euler angles and world placement, which are worked out from them, use
// `Property`.
void RegisterTransform(Base::TypeRegistry& types) {
    types.Class<Transform, Component>("Engine.Transform")
        .Doc("An object's place in the hierarchy and in space.")
        .Property("parent", &Transform::Parent, [](Transform& self, Handle<Transform> to) { self.SetParent(to); })
        .ReadOnly("root", &Transform::Root)
        .ReadOnly("children", &Transform::Children)
        .ReadOnly("childCount", &Transform::ChildCount)
        .ReadOnly("path", &Transform::Path)
        .Property("siblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex)
        .Method("SetParent", &Transform::SetParent, {true})
        .Names({"parent", "keepWorldPlacement"})
        .Method("IsInside", &Transform::IsInside)
        .Method("Child", &Transform::Child)
        .Method("Find", &Transform::Find)
        .Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Field("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .ReadOnly("worldScale", &Transform::WorldScale)
        .ReadOnly("right", &Transform::Right)
        .Property("up", &Transform::Up, &Transform::SetUp)
        .ReadOnly("forward", &Transform::Forward)
        .ReadOnly("localToWorld", &Transform::LocalToWorld)
        .ReadOnly("worldToLocal", &Transform::WorldToLocal)
        .Method("LookAt", &Transform::LookAt, {ToValue(kUp)})
        .Method("PointToWorld", &Transform::PointToWorld)
        .Method("PointToLocal", &Transform::PointToLocal)
        .Method("DirectionToWorld", &Transform::DirectionToWorld)
        .Method("DirectionToLocal", &Transform::DirectionToLocal);
}

// `Search` is registered by name as well, and the defaults of "GetComponent" and "GetComponents"
// below are given as the name "Self", not as an enumerator. A renamed entry must be renamed there
// and in the registration of `Component` too.
void RegisterSceneObject(Base::TypeRegistry& types) {
    types
        .Enum<Search>("Engine.Search", {{"Self", Search::Self},
                                        {"ActiveChildren", Search::ActiveChildren},
                                        {"AllChildren", Search::AllChildren},
                                        {"ActiveParents", Search::ActiveParents},
                                        {"AllParents", Search::AllParents}})
        .Doc("Where a search for components looks: the object, its children or its parents.");

    // `AddComponent`, `GetComponent` and `GetComponents` are overloaded with templates, so their
    // plain addresses would be ambiguous. These lambdas pick the overloads that take the class as
    // a run-time value.
    const auto add = [](SceneObject& self, const TypeInfo& type) { return self.AddComponent(type); };
    const auto one = [](SceneObject& self, const TypeInfo& type, Search in) { return self.GetComponent(type, in); };
    const auto all = [](SceneObject& self, const TypeInfo& type, Search in) { return self.GetComponents(type, in); };
    // "active" reads the object's own flag and "activeInHierarchy" the effective one; they can
    // differ, as in the initial values true and false. Assigning "active" goes through
    // `SetActive`, so callbacks run inside the assignment. "Clone" defaults to no parent and to
    // false for "keepWorldPlacement", whereas `SetParent` on a transform defaults to true.
    types.Class<SceneObject, EngineObject>("Engine.SceneObject")
        .Doc("A node of the hierarchy: a name, a transform, components and children.")
        .Constructor<std::string>({"SceneObject"})
        .Names({"name"})
        .Static("Find", &SceneObject::Find)
        .Names({"path"})
        .Static("FindTagged", &SceneObject::FindTagged)
        .Static("FindComponents", &SceneObject::FindComponents)
        .Static("PostMessage", &PostMessage)
        .ReadOnly("transform", &SceneObject::GetTransform)
        .ReadOnly("scene", &SceneObject::GetScene)
        .Field("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Field("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Field("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .ReadOnly("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Method("SetActive", &SceneObject::SetActive)
        .Names({"active"})
        .Method("MoveToScene", &SceneObject::MoveToScene)
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Method("AddComponent", add)
        .Names({"class"})
        .Method("GetComponent", one, {"Self"})
        .Names({"class", "search"})
        .Method("GetComponents", all, {"Self"})
        .Names({"class", "search"})
        .Method("Send", &SceneObject::Send)
        .Method("Clone", &Clone, {nullptr, false})
        .Names({"parent", "keepWorldPlacement"});
}

}  // namespace

void RegisterSceneTypes(Base::TypeRegistry& types) {
    types.Namespace("Engine.Layers")
        .Doc("The names of the 32 layers of scene objects.")
        .Static("SetName", &Layers::SetName)
        .Static("Find", &Layers::Find);
    // "IsAlive" takes a `Value` instead of an object reference so that it can be asked about nil,
    // for which it gives false, just as for a destroyed object. "Destroy" without an argument
    // passes a delay of 0.
    types.Class<EngineObject>("Engine.Object")
        .Doc("Anything the engine keeps until it is destroyed: scene objects, components and assets.")
        .Property("name", &EngineObject::Name, &EngineObject::SetName)
        .ReadOnly("instanceId", &EngineObject::InstanceId)
        .Method("ToString",
                [](const EngineObject& self) { return self.Name() + " (" + ToValue(self).TypeName() + ")"; })
        .Method("Clone", &CloneAny)
        .Method("Destroy", [](EngineObject& self, float delay) { Destroy(&self, delay); }, {0})
        .Method("DestroyNow", [](EngineObject& self) { DestroyNow(&self); })
        .Static("IsAlive", [](const Value& object) { return !object.IsNil() && !object.IsDestroyed(); });

    types.Class<Component, EngineObject>("Engine.Component")
        .Doc("A part of a scene object, with the frame's callbacks; the base of every component.")
        .ReadOnly("owner", &Component::Owner)
        .ReadOnly("transform", &Component::GetTransform)
        .Field("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .ReadOnly("isRunning", &Component::IsRunning)
        .Method("GetComponent",
                [](const Component& self, const TypeInfo& type, Search search) {
                    // The search starts at the owner, so "Self" covers the components that share
                    // this one's object.
                    return self.Owner()->GetComponent(type, search);
                },
                {"Self"})
        .Method("StartTask",
                [](Component& self, TaskRun& task) -> TaskRun& {
                    // The same run is handed back, so a caller can start a task and keep hold of
                    // it in one expression. The explicit `TaskRun&` matters: a deduced return type
                    // would be a value, not this run.
                    self.StartTask(task);
                    return task;
                })
        .Method("StopAllTasks", &Component::StopAllTasks);

    // The constructor has no default name, unlike that of `SceneObject`. Reading "active" asks
    // `Scene`, but assigning it goes through `SceneLoader::Activate`.
    types.Class<Scene, EngineObject>("Engine.Scene")
        .Doc("An ordered set of root objects.")
        .Constructor<std::string>()
        .StaticProperty("active", &Scene::Active, &SceneLoader::Activate)
        .StaticProperty("all", &Scene::All)
        .Static("Find", &Scene::Find)
        .ReadOnly("roots", &Scene::Roots);

    RegisterTransform(types);
    RegisterSceneObject(types);
}

}  // namespace Engine
