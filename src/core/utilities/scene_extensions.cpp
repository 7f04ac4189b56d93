/*
 * Sets layers, finds transforms by name and builds paths of names. `SetLayer` and `FindChildExt`
 * share one walk down the hierarchy, `Search`, and differ in the test that they give it.
 * `GetChildPath` first goes down with `FindChildExt` and then climbs by the parents.
 */
#include "core/utilities/scene_extensions.h"

#include <vector>

using Engine::Transform;

namespace {

/// Walks with a stack of its own, so that no hierarchy is too deep, and stops at the first transform that `isIt`
/// accepts.
template <class Predicate>
Transform* Search(Transform& root, Predicate isIt) {
    for (std::vector<Transform*> pending{&root}; !pending.empty();) {
        Transform* transform = pending.back();
        pending.pop_back();
        if (isIt(*transform)) {
            return transform;
        }
        // The children go on top of the stack, so a child's whole subtree is done before its
        // sibling is looked at.
        pending.insert(pending.end(), transform->Children().begin(), transform->Children().end());
    }
    return nullptr;
}

}  // namespace

void GameObjectExtensiton::SetLayer(const Base::Value& obj, int layer) {
    if (auto* object = Base::Cast<Engine::SceneObject>(obj.GetObject())) {
        SetLayer(*object, layer);
    }
}

void GameObjectExtensiton::SetLayer(Engine::SceneObject& object, int layer) {
    Search(*object.GetTransform(), [layer](const Transform& transform) {
        transform.Owner()->SetLayer(layer);
        // Accepts nothing, so that the walk reaches every transform, the object's own included.
        return false;
    });
}

std::string GameObjectExtensiton::GetUIPathInHierarchy(const Engine::SceneObject& go) {
    return go.GetTransform()->Path();
}

Engine::Handle<Transform> TransformExtensiton::FindChildExt(Transform& root, std::string_view childName) {
    return Search(root, [childName](const Transform& transform) { return transform.Name() == childName; });
}

std::string TransformExtensiton::GetChildPath(Transform& root, std::string_view childName) {
    std::string path;
    // The climb does not stop at `root`. For "Button" in "Panel" in "Canvas" the path is
    // "Button/Panel/Canvas", the reverse of the order in `GetUIPathInHierarchy`.
    for (auto transform = FindChildExt(root, childName); transform; transform = transform->Parent()) {
        path += "/" + transform->Name();
    }
    // Removes the leading "/". On an empty path it does nothing, so a name that is not found gives
    // "".
    return path.erase(0, 1);
}
