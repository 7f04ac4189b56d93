#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "resources/loading/resource.h"

namespace Framework::SceneMgr {

class SceneNode;
/// Null stands for a load that was cancelled or has failed.
using SceneNodePtr = std::shared_ptr<SceneNode>;

/// One additive load of one scene. It holds a reference to the resource from the load to `Unload`. Main thread only.
class SceneNode final : public Base::Object {
public:
    explicit SceneNode(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    [[nodiscard]] const std::string& sceneName() const noexcept { return m_sceneName; }
    [[nodiscard]] Engine::Handle<Engine::Scene> scene() const;
    [[nodiscard]] bool isDone() const noexcept { return m_res && m_res->isDone(); }
    [[nodiscard]] float progress() const { return m_res ? m_res->progress() : 0.0f; }

    /// A path that no bundle has fails inside the call.
    void Load(bool loadFromBundle = true);
    /// Is done on return, unless an earlier load of the scene is still being unloaded: then it ends like `Load`.
    void LoadSync(bool loadFromBundle = true);
    /// Also cancels a load. Logs an error if there is nothing to give back.
    void Unload();
    void Clear() { Unload(); }
    /// False if there is no such scene to show.
    bool SetActive(bool active);

    /// Each is followed by its game event, "C_SCENE_LOADED" or "C_SCENE_UNLOADED", with the scene's name.
    Base::Event<const SceneNodePtr&> onSceneNodeLoaded;
    Base::Event<const SceneNodePtr&> onSceneNodeUnloaded;
    /// The failure has been logged, and the reference given back.
    Base::Event<const SceneNodePtr&> onSceneNodeFailed;

private:
    void Begin(bool async);
    void LoadFinish(const Ilvo::ResourcePtr& resource);
    void ReleaseResource();

    std::string m_sceneName;
    Ilvo::ResourcePtr m_res;
};

/// Scenes are found by the last part of a name.
class SceneManUtility {
public:
    /// Makes it the engine's active scene, and shows it. False if there is no such scene.
    static bool SetActiveScene(const std::string& sceneName);
    static void SetInactiveScene(const std::vector<std::string>& inactiveSceneNames);
    [[nodiscard]] static std::vector<Engine::Handle<Engine::Scene>> GetAllScenes() { return Engine::Scene::All(); }
};

}  // namespace Framework::SceneMgr
