/*
 * Describes the scene classes to the type registry, so that they can be reached by name, and
 * connects the light probes to the resource hooks. RegisterSceneManTypes is the single entry: it
 * runs the two local helpers, adds the test component and then subscribes the probes. Each entry
 * pairs a string with a C++ member. The compiler checks the member but not the string, so renaming
 * a member in C++ leaves its registered name as it was.
 */
#include "media/scenes/scene_types.h"

#include "base/type_registry.h"
#include "engine/graphics/light_probes.h"
#include "media/scenes/scene_ex.h"
#include "media/scenes/scene_man.h"
#include "media/scenes/scene_man_test_tool.h"
#include "resources/resource_hooks.h"

namespace Framework::SceneMgr {
namespace {

// Members registered with Static, such as IsSceneLoading, need no object, while loading, unloading
// and activation are registered with Method and go through the object that Instance gives. The
// manager gets a loaded and an unloaded event here; the failure event is registered on SceneNode.
void RegisterManager(Base::TypeRegistry& types) {
    types.Class<SceneMan>("Framework.SceneMgr.SceneMan")
        .Doc("Keeps the scenes loaded side by side, and shows just the current one.")
        .StaticProperty("Instance", &SceneMan::Instance)
        .Constant("SceneAssetPathFormat", SceneMan::SceneAssetPathFormat)
        .Static("GetSceneBundleName", &SceneMan::GetSceneBundleName)
        .Static("GetSceneAssetPath", &SceneMan::GetSceneAssetPath)
        .Static("IsSceneLoading", &SceneMan::IsSceneLoading)
        .Static("IsSceneLoaded", &SceneMan::IsSceneLoaded)
        .Static("IsSceneUnLoading", &SceneMan::IsSceneUnLoading)
        .Static("TryGetSceneLoadingProgress", &SceneMan::TryGetSceneLoadingProgress)
        .Static("TryGetSceneUnLoadingProgress", &SceneMan::TryGetSceneUnLoadingProgress)
        .Event("onSceneNodeLoaded", &SceneMan::onSceneNodeLoaded)
        .Event("onSceneNodeUnloaded", &SceneMan::onSceneNodeUnloaded)
        .Method("LoadSceneBackground", &SceneMan::LoadSceneBackground)
        .Method("LoadSceneBackgroundByID", &SceneMan::LoadSceneBackgroundByID)
        .Method("LoadSceneSync", &SceneMan::LoadSceneSync)
        .Method("UnloadSceneBackground", &SceneMan::UnloadSceneBackground)
        .Method("UnloadSceneBackgroundByID", &SceneMan::UnloadSceneBackgroundByID)
        .Method("UnloadScene", &SceneMan::UnloadScene)
        .Method("SetCurActiveScene", &SceneMan::SetCurActiveScene)
        .Method("SetCurActiveSceneByID", &SceneMan::SetCurActiveSceneByID)
        .Method("SetInactiveScene", &SceneMan::SetInactiveScene)
        .Method("FlushCurSceneFog", &SceneMan::FlushCurSceneFog)
        .Method("ClearAllScenes", &SceneMan::ClearAllScenes)
        .Method("Release", &SceneMan::Release)
        .Method("Dispose", &SceneMan::Dispose)
        .Method("GetCurActiveSceneName", &SceneMan::GetCurActiveSceneName)
        .Method("GetCurActiveScene", &SceneMan::GetCurActiveScene)
        .Method("GetAllScenes", &SceneMan::GetAllScenes);

    // The read-only entries are bound to accessors, not to stored fields: scene looks the scene up
    // by name, and progress gives 0 while no resource is held. The {true} beside Load and LoadSync
    // repeats the default argument of the C++ declarations, because a member pointer does not
    // carry defaults. Change both places together.
    types.Class<SceneNode>("Framework.SceneMgr.SceneNode")
        .Doc("One additive load of one scene.")
        .Constructor<std::string>()
        .ReadOnly("sceneName", &SceneNode::sceneName)
        .ReadOnly("scene", &SceneNode::scene)
        .ReadOnly("isDone", &SceneNode::isDone)
        .ReadOnly("progress", &SceneNode::progress)
        .Event("onSceneNodeLoaded", &SceneNode::onSceneNodeLoaded)
        .Event("onSceneNodeUnloaded", &SceneNode::onSceneNodeUnloaded)
        .Event("onSceneNodeFailed", &SceneNode::onSceneNodeFailed)
        .Method("Load", &SceneNode::Load, {true})
        .Method("LoadSync", &SceneNode::LoadSync, {true})
        .Method("Unload", &SceneNode::Unload)
        .Method("Clear", &SceneNode::Clear)
        .Method("SetActive", &SceneNode::SetActive);

    // SetActiveScene takes one name and returns false if no scene matches. SetInactiveScene takes
    // a list, so hiding a single scene needs a list of one, and it returns nothing about names
    // that matched no scene.
    types.Class<SceneManUtility>("Framework.SceneMgr.SceneManUtility")
        .Doc("Finds scenes by the last part of their name.")
        .Static("SetActiveScene", &SceneManUtility::SetActiveScene)
        .Static("SetInactiveScene", &SceneManUtility::SetInactiveScene)
        .Static("GetAllScenes", &SceneManUtility::GetAllScenes);
}

void RegisterCaches(Base::TypeRegistry& types) {
    types.Class<SceneEx::SceneStates>("Framework.SceneMgr.SceneEx.SceneStates")
        .Doc("What SceneEx remembers of a hidden scene.")
        .Property("cached", &SceneEx::SceneStates::cached)
        .Property("objStates", &SceneEx::SceneStates::objStates);

    // Everything here is registered with Static, so what is remembered of hidden scenes is reached
    // without a SceneEx object.
    types.Class<SceneEx>("Framework.SceneMgr.SceneEx")
        .Doc("Lets scenes be hidden and shown again as they were made.")
        .Static("Initialize", &SceneEx::Initialize)
        .Static("Release", &SceneEx::Release)
        .Static("SetActive", &SceneEx::SetActive)
        .Static("GetSceneStates", &SceneEx::GetSceneStates)
        .Static("FindRootGameObject", &SceneEx::FindRootGameObject)
        .Static("ClearStateCache", &SceneEx::ClearStateCache)
        .Static("ClearAllCache", &SceneEx::ClearAllCache)
        .Static("FlushSceneFog", &SceneEx::FlushSceneFog);
}

}  // namespace

void RegisterSceneManTypes(Base::TypeRegistry& types) {
    RegisterManager(types);
    RegisterCaches(types);
    // The one class in these registrations that is given a base, Engine::Component.
    types.Class<Test::SceneManTest, Engine::Component>("Framework.Test.SceneManTest")
        .Doc("A developer's tool: keys load fixed scenes in the background.");
    // The subscription is made by the registration call itself, so the probes are not refreshed
    // through this hook until RegisterSceneManTypes has run.
    Ilvo::ResourceHooks::Get().lightProbesChanged += &Engine::LightProbes::Refresh;
}

}  // namespace Framework::SceneMgr
