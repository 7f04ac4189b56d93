/*
 * Links objects into a hierarchy and tells components when their place or activity changes. A
 * change takes two steps: `RefreshFlags` updates a whole subtree and collects its components, and
 * only then do callbacks run, since they may alter the hierarchy themselves. `Pending` holds the
 * collected components, by handle, so that those destroyed on the way are skipped. `Relink`,
 * `SetActive` and `TearDown` all go through `Refresh`; destruction runs from an object's
 * components to its children and last to its transform.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/log.h"
#include "base/type_registry.h"

namespace Engine {
namespace {

/// The components that callbacks are about to be run on. Callbacks nest, so each user takes the top of one shared
/// stack, and waking an object allocates nothing once warm.
class Pending {
public:
    Pending() : m_first(Stack().size()) {}
    // Drops this user's entries and leaves those of the users below, which works because users end
    // in the reverse order of their beginning.
    ~Pending() { Stack().resize(m_first); }

    // Adds to the innermost `Pending` alive, so one must exist before this is called.
    static void Add(std::span<Component* const> components) {
        Stack().insert(Stack().end(), components.begin(), components.end());
    }

    /// Skips those that an earlier callback has destroyed.
    template <class Action>
    void ForEach(Action action) const {
        // Nested users push and pop above `end`. The stack may reallocate meanwhile, so each entry
        // is fetched by index.
        for (std::size_t i = m_first, end = Stack().size(); i < end; ++i) {
            if (Component* component = Stack()[i].Get()) {
                Base::Guarded([&] { action(*component); });
            }
        }
    }

private:
    static std::vector<Handle<Component>>& Stack() {
        static auto& stack = *new std::vector<Handle<Component>>;
        return stack;
    }

    std::size_t m_first;
};

/// The transforms of the active objects of all scenes, depth first.
std::vector<Handle<Transform>> ActiveTransforms() {
    std::vector<Handle<Scene>> scenes = Scene::All();
    // `All` leaves the persistent scene out.
    scenes.push_back(Scene::Persistent());
    std::vector<Handle<Transform>> all;
    for (const Handle<Scene> scene : scenes) {
        for (const Handle<SceneObject> root : scene->Roots()) {
            if (root->IsActiveInHierarchy()) {
                const auto below = root->GetComponents<Transform>(SceneObject::Search::ActiveChildren);
                all.insert(all.end(), below.begin(), below.end());
            }
        }
    }
    return all;
}

}  // namespace

SceneObject::SceneObject(std::string name) : SceneObject(std::move(name), Scene::Active()) {}

// The transform is always the first component; code that skips it with `subspan(1)` relies on
// this. With a null scene the object starts dormant, outside every list of roots.
SceneObject::SceneObject(std::string name, Handle<Scene> scene)
    : EngineObject(std::move(name)), m_transform(new Transform), m_components{m_transform} {
    m_transform->m_owner = this;
    if (scene && !scene->IsDying()) {
        m_scene = scene.Get();
        m_scene->m_roots.push_back(m_transform);
        m_activeInHierarchy = true;
    }
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const bool rooted = path.starts_with('/');
    path.remove_prefix(rooted ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    // "/Arm/Hand/Thumb" gives "Arm" and "Hand/Thumb". For a plain "Arm" the minimum cuts position
    // 4 back to 3, since `substr` throws beyond the end.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));

    for (const Handle<Transform> start : ActiveTransforms()) {
        // A leading slash admits only objects without a parent as the start.
        if (start->Name() == first && !(rooted && start->Parent())) {
            // The walk from `start` may end at an inactive object, so the result is checked as
            // well. If it fails, a later object of the same name gets its turn.
            if (const auto found = start->Find(rest); found && found->Owner()->IsActiveInHierarchy()) {
                return found->Owner();
            }
        }
    }
    return nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::FindTagged(std::string_view tag) {
    std::vector<Handle<SceneObject>> found;
    for (const Handle<Transform> transform : ActiveTransforms()) {
        if (transform->Owner()->m_tag == tag) {
            found.push_back(transform->Owner());
        }
    }
    return found;
}

std::vector<Handle<Component>> SceneObject::FindComponents(const Base::TypeInfo& type) {
    std::vector<Handle<Component>> found;
    for (const Handle<Transform> transform : ActiveTransforms()) {
        std::ranges::copy(transform->Owner()->GetComponents(type), std::back_inserter(found));
    }
    return found;
}

void SceneObject::MoveToScene(Scene& scene) {
    if (IsDying() || scene.IsDying()) {
        throw std::logic_error(fmt::format("'{}' or its new scene is being destroyed", Name()));
    }
    // A child is moved even within its own scene, where it becomes a root.
    if (m_scene != &scene || m_transform->m_parent) {
        Relink(nullptr, &scene);
    }
}

void SceneObject::KeepAcrossScenes() {
    // Moves the whole tree, because moving this object alone would cut it from its parent.
    m_transform->Root()->Owner()->MoveToScene(*Scene::Persistent());
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    }
    m_layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) {
        Refresh(m_scene, false);
    }
}

Handle<Component> SceneObject::AddComponent(const Base::TypeInfo& type) {
    if (!type.IsA(Base::TypeOf<Component>())) {
        throw std::invalid_argument(type.name + " is not a component class");
    }
    const auto component = Base::FromValue<Handle<Component>>(type.Create());
    // On an active object this already runs `OnCreate` and `OnEnable`, before the caller can set
    // anything on the component.
    Attach(*component);
    return component;
}

void SceneObject::Attach(Component& component) {
    if (IsDying()) {
        // Nobody else holds the new component yet, so it is destroyed before the throw.
        DestroyNow(&component);
        throw std::logic_error(fmt::format("'{}' is being destroyed and takes no more components", Name()));
    }
    component.m_owner = this;
    // Listed before `Synchronize`, so that its first callbacks already find it on the object.
    m_components.push_back(&component);
    component.Synchronize();
}

// Visits the object itself, active or not, then its children depth first or its parents upwards.
// It stops as soon as `visit` returns true, and returns whether that happened.
template <class Visitor>
bool SceneObject::Visit(Search search, const Visitor& visit) const {
    if (std::ranges::any_of(m_components, visit)) {
        return true;
    }
    if (search == Search::ActiveChildren || search == Search::AllChildren) {
        return std::ranges::any_of(m_transform->m_children, [&](const Transform* child) {
            // An inactive child hides its whole subtree here, so its own flag is enough. The walk
            // upwards passes over inactive parents and goes on.
            return (search == Search::AllChildren || child->m_owner->m_activeSelf) &&
                   child->m_owner->Visit(search, visit);
        });
    }
    for (const Transform* above = m_transform->m_parent; above && search != Search::Self; above = above->m_parent) {
        if ((search == Search::AllParents || above->m_owner->m_activeInHierarchy) &&
            above->m_owner->Visit(Search::Self, visit)) {
            return true;
        }
    }
    return false;
}

Handle<Component> SceneObject::GetComponent(const Base::TypeInfo& type, Search search) const {
    Component* found = nullptr;
    // The assignment yields the pointer, which is true and so ends the search at the first match.
    Visit(search, [&](Component* component) { return type.IsInstance(component) && (found = component); });
    return found;
}

std::vector<Handle<Component>> SceneObject::GetComponents(const Base::TypeInfo& type, Search search) const {
    std::vector<Handle<Component>> found;
    Visit(search, [&](Component* component) {
        if (type.IsInstance(component)) {
            found.emplace_back(component);
        }
        // Never true, so that the search runs to its end.
        return false;
    });
    return found;
}

bool SceneObject::Send(std::string_view method, std::span<const Base::Value> arguments) {
    bool received = false;
    const Pending pending;
    Pending::Add(m_components);
    pending.ForEach([&](Component& component) {
        if (const Base::MethodInfo* receiver = Base::Types().Of(component).FindMethod(method)) {
            // Set before the call, so a method that throws still counts as having received the
            // message.
            received = true;
            receiver->Call(Base::Value::Of(component.Id()), arguments);
        }
    });
    return received;
}

void SceneObject::Tell(void (Component::*callback)()) {
    const Pending pending;
    Pending::Add(m_components);
    pending.ForEach([&](Component& component) {
        if (component.m_created) {
            (component.*callback)();
        }
    });
}

void SceneObject::Relink(Transform* parent, Scene* scene) {
    // Taken as handles before anything changes, since callbacks in `Refresh` may destroy either
    // parent.
    const Handle<Transform> parents[] = {m_transform->m_parent, parent};
    m_transform->Unlink();
    m_transform->m_parent = parent;
    if (parent || scene) {
        (parent ? parent->m_children : scene->m_roots).push_back(m_transform);
    }
    m_transform->Invalidate();
    // Visits the whole subtree even if its activity is unchanged, because the scene may be new and
    // `OnParentChanged` is due.
    Refresh(scene, true);

    for (const Handle<Transform> changed : parents) {
        if (changed && !changed->m_owner->IsDying()) {
            changed->m_owner->Tell(&Component::OnChildrenChanged);
        }
    }
}

// Sets the flags of all roots before any callback runs, so that an `OnCreate` in the first root
// finds the last one already active.
void SceneObject::WakeTogether(std::span<const Handle<SceneObject>> roots, Scene& scene) {
    const Pending pending;
    for (const Handle<SceneObject> root : roots) {
        scene.m_roots.push_back(root->m_transform);
        root->RefreshFlags(&scene, true);
    }
    pending.ForEach([](Component& component) { component.Synchronize(); });
}

void SceneObject::Refresh(Scene* scene, bool reparented) {
    const Pending pending;
    RefreshFlags(scene, reparented);
    pending.ForEach([&](Component& component) {
        // Read beforehand, so that a component created by this very move gets no
        // `OnParentChanged`. The later check is for one that its own callbacks destroyed.
        const bool wasCreated = component.m_created;
        component.Synchronize();
        if (reparented && wasCreated && component.IsAlive()) {
            component.OnParentChanged();
        }
    });
}

void SceneObject::RefreshFlags(Scene* scene, bool visitAll) {
    const Transform* parent = m_transform->m_parent;
    // A child follows its parent's state; a root is active only within a scene.
    const bool active =
        m_activeSelf && !IsDying() && (parent ? parent->m_owner->m_activeInHierarchy : scene != nullptr);
    // If this object's state stays the same, so does that of all below it. A child switched off by
    // its own flag ends the walk here when its parent is toggled.
    if (std::exchange(m_activeInHierarchy, active) == active && !visitAll) {
        return;
    }
    m_scene = scene;
    // The transform, which comes first, has no callbacks.
    Pending::Add(Components().subspan(1));
    for (const Transform* child : m_transform->m_children) {
        child->m_owner->RefreshFlags(scene, visitAll);
    }
}

void SceneObject::DestroyEach(std::vector<Transform*>& transforms) {
    // Each round takes the last entry off the list, directly or through `TearDown`, and looks at
    // the list afresh, so objects added by callbacks are destroyed too.
    while (!transforms.empty()) {
        Transform* last = transforms.back();
        if (last->m_owner->IsDying()) {
            // Its own destruction, further up the stack, has led to this one. It finishes alone.
            last->Unlink();
            last->m_owner->m_scene = nullptr;
        } else {
            DestroyNow(last->m_owner);
        }
    }
}

// The object is already marked as dying, so the refresh turns its whole subtree inactive, and each
// running component there gets `OnDisable` before the first `OnDestroy`.
void SceneObject::TearDown() {
    // Everything stops first; then parents end before their children, whom they can still reach.
    Refresh(m_scene, false);
    {
        const Pending pending;
        // A copy is needed, because each component erases itself from `m_components` as it ends.
        Pending::Add(Components().subspan(1));
        pending.ForEach([](Component& component) { DestroyNow(&component); });
    }
    DestroyEach(m_transform->m_children);

    const Handle<Transform> parent = m_transform->m_parent;
    m_transform->Unlink();
    m_scene = nullptr;
    // The transform goes last, so that the `OnDestroy` of components and children can still use
    // it.
    DestroyNow(m_transform);
    // A dying parent is not told, so destroying a large tree does not notify at each level.
    if (parent && !parent->m_owner->IsDying()) {
        parent->m_owner->Tell(&Component::OnChildrenChanged);
    }
}

}  // namespace Engine
