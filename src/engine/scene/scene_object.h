#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A node of the hierarchy: a name, a transform and components. Destroying it destroys them and its children.
///
/// An object outside every scene is dormant: whatever its flags say, its components get no callbacks. Templates stay
/// so, and objects are built so, to wake complete once they are moved into a scene or under a parent in one.
class SceneObject final : public EngineObject {
public:
    /// A root of the active scene.
    explicit SceneObject(std::string name = "SceneObject");
    /// A root of `scene`, or dormant if that is null.
    SceneObject(std::string name, Handle<Scene> scene);

    /// The first active object at a path of one or more names. A leading "/" makes the path start at a root.
    [[nodiscard]] static Handle<SceneObject> Find(std::string_view path);
    /// The active objects with that tag.
    [[nodiscard]] static std::vector<Handle<SceneObject>> FindTagged(std::string_view tag);
    /// The components of that class (or interface) on the active objects of all scenes.
    [[nodiscard]] static std::vector<Handle<Component>> FindComponents(const Base::TypeInfo& type);

    [[nodiscard]] Handle<Transform> GetTransform() const { return m_transform; }
    [[nodiscard]] Handle<Scene> GetScene() const { return m_scene; }
    /// Makes it the last root of `scene`, keeping its local placement.
    void MoveToScene(Scene& scene);
    /// Moves dormant roots into `scene`. All of them are there before the first component is created.
    static void WakeTogether(std::span<const Handle<SceneObject>> roots, Scene& scene);
    /// Moves its root to the persistent scene.
    void KeepAcrossScenes();

    [[nodiscard]] const std::string& Tag() const noexcept { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] int Layer() const noexcept { return m_layer; }
    /// Throws unless it is from 0 to 31.
    void SetLayer(int layer);

    [[nodiscard]] bool IsActiveSelf() const noexcept { return m_activeSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const noexcept { return m_activeInHierarchy; }
    /// The callbacks of everything that wakes or stops run inside the call, parents first.
    void SetActive(bool active);

    /// On an active object the component is created and enabled inside the call.
    template <std::derived_from<Component> T>
    Handle<T> AddComponent() {
        const Handle<T> component = new T();  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the object owns it
        Attach(*component);
        return component;
    }
    /// Throws unless `type` is a registered component class with a default constructor.
    Handle<Component> AddComponent(const Base::TypeInfo& type);

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// The transform first, then in the order added. Good until one is added or destroyed.
    [[nodiscard]] std::span<Component* const> Components() const noexcept { return m_components; }

    /// Where a search for components looks. Each starts with the object itself; going down is depth first.
    enum class Search { Self, ActiveChildren, AllChildren, ActiveParents, AllParents };

    [[nodiscard]] Handle<Component> GetComponent(const Base::TypeInfo& type, Search search = Search::Self) const;
    [[nodiscard]] std::vector<Handle<Component>> GetComponents(const Base::TypeInfo& type,
                                                               Search search = Search::Self) const;

    template <class T>
    [[nodiscard]] Handle<T> GetComponent(Search search = Search::Self) const {
        return static_cast<T*>(GetComponent(Base::TypeOf<T>(), search).Get());
    }

    template <class T>
    [[nodiscard]] std::vector<Handle<T>> GetComponents(Search search = Search::Self) const {
        std::vector<Handle<T>> found;
        for (const Handle<Component> component : GetComponents(Base::TypeOf<T>(), search)) {
            found.emplace_back(static_cast<T*>(component.Get()));
        }
        return found;
    }

    /// Calls the registered method of that name on each component that has one, and tells whether any has.
    /// A failure is logged.
    bool Send(std::string_view method, std::span<const Base::Value> arguments = {});

private:
    friend Component;
    friend Transform;
    friend Scene;

    void TearDown() override;
    /// Destroys the objects of a list that each of them leaves as it goes.
    static void DestroyEach(std::vector<Transform*>& transforms);

    void Attach(Component& component);
    /// Moves the object under `parent`, or else to the roots of `scene`, and runs the callbacks that this brings.
    void Relink(Transform* parent, Scene* scene);
    /// Works out the flags of this object and those below it, and then lets their components catch up.
    void Refresh(Scene* scene, bool reparented);
    void RefreshFlags(Scene* scene, bool visitAll);
    void Tell(void (Component::*callback)());

    /// Stops, and gives true, when `visit` does.
    template <class Visitor>
    bool Visit(Search search, const Visitor& visit) const;

    Transform* m_transform;
    Scene* m_scene = nullptr;
    std::vector<Component*> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
};

}  // namespace Engine
