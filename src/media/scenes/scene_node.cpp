/*
 * Loads one scene additively through the resource manager and announces how the load ended. Load
 * and LoadSync meet in Begin, which hands its resource to LoadFinish either directly or as a
 * callback. LoadFinish then keeps the resource and announces the scene, or gives it back and
 * announces the failure. The shared state is m_res: it is null before a load, after a failure and
 * after Unload, which is how Unload notices that nothing is held.
 */
#include "media/scenes/scene_node.h"

#include "base/files.h"
#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "core/logging/c_logger.h"
#include "engine/assets/scene_loader.h"
#include "media/scenes/scene_ex.h"
#include "media/scenes/scene_man.h"
#include "resources/manager/resource_manager.h"

namespace Framework::SceneMgr {

using Engine::Handle;
using Engine::Scene;
using Log::CLogger;

Handle<Scene> SceneNode::scene() const {
    return Scene::Find(m_sceneName);
}

void SceneNode::Load(bool /*loadFromBundle*/) {
    Begin(true);
}

void SceneNode::LoadSync(bool /*loadFromBundle*/) {
    Begin(false);
}

void SceneNode::Begin(bool async) {
    Ilvo::ResourceManager& manager = Ilvo::ResourceManager::Instance();
    const std::string path = SceneMan::GetSceneAssetPath(m_sceneName);
    const std::array<Base::Value, 1> mode{static_cast<int>(Engine::SceneLoadMode::Additive)};
    ReleaseResource();
    Base::Guarded([&] {
        const Base::TypeInfo& type = Base::TypeOf<Scene>();
        m_res = async ? manager.LoadAsync(path, type, nullptr, mode) : manager.Load(path, type, mode);
    });
    // ReleaseResource left m_res null, so a request that yields no resource passes null to
    // LoadFinish, where it equals m_res and ends as a failure.
    if (!m_res || (!async && m_res->isDone())) {
        LoadFinish(m_res);
    } else {
        m_res->AddCallback({this, &SceneNode::LoadFinish});
    }
}

void SceneNode::LoadFinish(const Ilvo::ResourcePtr& resource) {
    // An earlier callback of the same completion may have cancelled this load.
    if (resource != m_res) {
        return;
    }
    // This shared pointer keeps the node alive if a handler drops the last other one; m_sceneName
    // is still read after the event.
    const SceneNodePtr self = Base::Share(this);
    if (m_res && m_res->scene()) {
        Base::RaiseGuarded(onSceneNodeLoaded, self);
        GameEventManager::Instance().SendEvent("C_SCENE_LOADED", {m_sceneName});
        return;
    }
    const std::string reason = m_res && m_res->hasError() ? ": " + m_res->error : "";
    CLogger::LogError(fmt::format("Scene:{} failed to load{}", m_sceneName, reason));
    // Comes before the event, so that a handler which calls Load again does not have its new
    // resource released here.
    ReleaseResource();
    Base::RaiseGuarded(onSceneNodeFailed, self);
}

void SceneNode::Unload() {
    if (!m_res) {
        CLogger::LogError("Unload scene more than one times:" + m_sceneName);
        return;
    }
    const SceneNodePtr self = Base::Share(this);
    ReleaseResource();
    Base::RaiseGuarded(onSceneNodeUnloaded, self);
    GameEventManager::Instance().SendEvent("C_SCENE_UNLOADED", {m_sceneName});
}

void SceneNode::ReleaseResource() {
    // Emptying m_res first makes a nested or repeated call do nothing. The callback is discarded
    // by the same object and method pair that Begin added.
    if (const Ilvo::ResourcePtr resource = std::exchange(m_res, nullptr)) {
        resource->DiscardCallback({this, &SceneNode::LoadFinish});
        resource->Release();
    }
}

bool SceneNode::SetActive(bool active) {
    if (active) {
        return SceneManUtility::SetActiveScene(m_sceneName);
    }
    // SetInactiveScene returns nothing, so the true below does not tell whether a scene was found.
    SceneManUtility::SetInactiveScene({m_sceneName});
    return true;
}

bool SceneManUtility::SetActiveScene(const std::string& sceneName) {
    const Handle<Scene> scene = Scene::Find(Base::FileName(sceneName));
    if (!scene) {
        return false;
    }
    Engine::SceneLoader::Activate(*scene);
    SceneEx::SetActive(scene, true);
    return true;
}

void SceneManUtility::SetInactiveScene(const std::vector<std::string>& inactiveSceneNames) {
    for (const std::string& name : inactiveSceneNames) {
        SceneEx::SetActive(Scene::Find(Base::FileName(name)), false);
    }
}

}  // namespace Framework::SceneMgr
