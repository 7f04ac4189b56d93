#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/engine_object.h"

namespace Engine {

class SceneObject;
class Transform;

/// An ordered set of root objects. Destroying a scene destroys them.
class Scene final : public EngineObject {
public:
    explicit Scene(std::string name);

    /// Where new objects go: the scene chosen last, else the oldest, else a new empty one.
    [[nodiscard]] static Handle<Scene> Active();
    static void SetActive(Scene& scene);
    /// Where the objects that survive scene loads are kept. It is not among `All`.
    [[nodiscard]] static Handle<Scene> Persistent();
    /// Oldest first.
    [[nodiscard]] static std::vector<Handle<Scene>> All();
    /// The oldest scene of that name, whatever its case.
    [[nodiscard]] static Handle<Scene> Find(std::string_view name);

    [[nodiscard]] std::vector<Handle<SceneObject>> Roots() const;

private:
    friend SceneObject;
    friend Transform;

    void TearDown() override;

    std::vector<Transform*> m_roots;
};

}  // namespace Engine
