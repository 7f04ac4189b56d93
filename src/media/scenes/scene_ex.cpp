/*
 * Records how scenes were made and puts that back when they are shown or become active. Loader
 * events fill one process-wide set of caches: a load records the roots' flags, and a change of
 * active scene records or restores light probes and fog. `SetActive` and `FlushSceneFog` read them
 * back. `Initialize` has to run before a scene loads, or its flags are missed.
 */
#include "media/scenes/scene_ex.h"

#include <fmt/format.h>

#include "base/ordered_map.h"
#include "engine/assets/scene_loader.h"
#include "engine/graphics/light_probes.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace Framework::SceneMgr {
namespace {

using Engine::Atmosphere;
using Engine::Handle;
using Engine::LightProbes;
using Engine::Scene;
using Engine::SceneObject;
namespace SceneLoader = Engine::SceneLoader;

struct Caches {
    struct Record {
        // Tests false once the scene is gone, which is how `OnSceneUnloaded` finds the records to
        // drop.
        Handle<Scene> scene;
        std::shared_ptr<SceneEx::SceneStates> states = std::make_shared<SceneEx::SceneStates>();
    };

    /// By the scene's instance id.
    std::unordered_map<int, Record> states;
    Base::StringMap<Handle<LightProbes>> lightProbes;
    Base::StringMap<SceneEx::FogStates> fogStates;
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

/// From `Initialize` to `Release`.
bool& Listening() {
    static bool listening = false;
    return listening;
}

/// The flag that the root has once its scene is shown.
bool ShownState(const SceneEx::SceneStates& states, const SceneObject& root) {
    // A root that was not there at the loading has no entry and keeps the flag it has now.
    const auto found = states.objStates.find(root.InstanceId());
    return found != states.objStates.end() ? found->second : root.IsActiveSelf();
}

// Tells whether the component would run if its root were active. The loop stops below the root,
// whose flag `ShownState` judges instead: for a lamp under a child of the root, the lamp and the
// child are checked. A component on the root itself needs only to be enabled.
bool RunsWithRoot(const Engine::Component& component) {
    for (auto step = component.GetTransform(); step->Parent(); step = step->Parent()) {
        if (!step->Owner()->IsActiveSelf()) {
            return false;
        }
    }
    return component.IsEnabled();
}

/// The atmosphere in force, or the one that will be: a scene becomes the active one before it is shown.
Handle<Atmosphere> ActiveAtmosphere() {
    const Handle<Scene> scene = Scene::Active();
    const Handle<Atmosphere> current = Atmosphere::Current();
    // While the new scene is still hidden, the current atmosphere may belong to another scene, so
    // its owner is checked before it is taken.
    if (current && current->Owner()->GetScene() == scene) {
        return current;
    }
    const auto states = SceneEx::GetSceneStates(*scene);
    for (const Handle<SceneObject> root : scene->Roots()) {
        for (const Handle<Atmosphere> air : root->GetComponents<Atmosphere>(SceneObject::Search::AllChildren)) {
            if (ShownState(*states, *root) && RunsWithRoot(*air)) {
                return air;
            }
        }
    }
    return current;
}

void OnSceneLoaded(Handle<Scene> scene, Engine::SceneLoadMode /*mode*/) {
    const auto states = SceneEx::GetSceneStates(*scene);
    // A second event for the same scene must not record again, since its roots may have been
    // hidden in the meantime.
    if (!std::exchange(states->cached, true)) {
        for (const Handle<SceneObject> root : scene->Roots()) {
            states->objStates.try_emplace(root->InstanceId(), root->IsActiveSelf());
        }
    }
}

void OnSceneUnloaded(const std::string& name) {
    TheCaches().lightProbes.erase(name);
    // The event brings a name, but the flags are kept by instance id, so the records are swept by
    // their dead handles.
    std::erase_if(TheCaches().states, [](const auto& entry) { return !entry.second.scene; });
}

// On a first visit, probes that are still the old scene's mean that the new one brought none. If A
// uses P and P is still in use when B becomes active, B is remembered with null; if Q is in use by
// then, B is remembered with Q. Later visits simply restore what was remembered.
void SwitchLightProbes(const std::string& oldName, const std::string& newName) {
    auto& cache = TheCaches().lightProbes;
    if (const auto known = cache.find(newName); known != cache.end()) {
        LightProbes::Use(known->second);
        return;
    }
    const auto old = cache.find(oldName);
    if (!oldName.empty() && old != cache.end() && old->second == LightProbes::InUse()) {
        LightProbes::Use(nullptr);
    }
    cache[newName] = LightProbes::InUse();
}

void SwitchFog(const std::string& name) {
    auto& cache = TheCaches().fogStates;
    if (cache.contains(name)) {
        SceneEx::FlushSceneFog(name);
    } else if (const Handle<Atmosphere> air = ActiveAtmosphere()) {
        // The values follow the order of the fields in `FogStates`. Without an atmosphere nothing
        // is stored, and the next activation tries again.
        cache[name] = {air->fogMode, air->fogColor, air->fogDensity, air->fogStart, air->fogEnd};
    }
}

void OnActiveSceneChanged(const std::string& oldName, Handle<Scene> scene) {
    SwitchLightProbes(oldName, scene->Name());
    SwitchFog(scene->Name());
}

void Unsubscribe() {
    SceneLoader::OnLoaded() -= &OnSceneLoaded;
    SceneLoader::OnUnloaded() -= &OnSceneUnloaded;
    SceneLoader::OnActiveChanged() -= &OnActiveSceneChanged;
}

// What a run saw of its scenes goes with them, and the game of a restart initialises this again.
const bool kReleasedAtShutdown = (Engine::Application::OnShutDown() += &SceneEx::Release, true);

}  // namespace

void SceneEx::Initialize() {
    // Dropping the handlers first keeps a repeated call from subscribing them twice.
    Unsubscribe();
    SceneLoader::OnLoaded() += &OnSceneLoaded;
    SceneLoader::OnUnloaded() += &OnSceneUnloaded;
    SceneLoader::OnActiveChanged() += &OnActiveSceneChanged;
    Listening() = true;
}

void SceneEx::Release() {
    ClearAllCache();
    Unsubscribe();
    Listening() = false;
}

void SceneEx::SetActive(Handle<Scene> scene, bool active) {
    if (!scene) {
        return;
    }
    // A scene comes in hidden, and only what was seen at its loading can show it as it was made.
    if (active && !Listening()) {
        throw std::logic_error(fmt::format(
            "The scene \"{}\" cannot be shown as it was made: nothing saw it load. The game object does that from its "
            "Init (Gameplay.CGame.CreateInstance(), then Gameplay.CGame.Instance:Init()); a game without one calls "
            "Framework.SceneMgr.SceneEx.Initialize() before it loads a scene",
            scene->Name()));
    }
    // The shared pointer keeps the flags alive through the loop, even if a callback of some root
    // clears the cache.
    const auto states = GetSceneStates(*scene);
    for (const Handle<SceneObject> root : scene->Roots()) {
        // The callbacks of an earlier root may have destroyed it.
        if (root) {
            root->SetActive(active && ShownState(*states, *root));
        }
    }
}

std::shared_ptr<SceneEx::SceneStates> SceneEx::GetSceneStates(Scene& scene) {
    Caches::Record& record = TheCaches().states[scene.InstanceId()];
    // A new record starts with a null handle, and without this line the next unloading would sweep
    // it away.
    record.scene = &scene;
    return record.states;
}

// Looks at the roots alone, not at their children. Of several with the same name the first wins,
// and null means none.
Handle<SceneObject> SceneEx::FindRootGameObject(const Scene& scene, std::string_view name) {
    for (const Handle<SceneObject> root : scene.Roots()) {
        if (root->Name() == name) {
            return root;
        }
    }
    return nullptr;
}

void SceneEx::ClearStateCache(Scene& scene) {
    // Whoever still holds the shared states keeps them, but the next request for this scene starts
    // with an empty set.
    TheCaches().states.erase(scene.InstanceId());
}

void SceneEx::ClearAllCache() {
    // Fog and light probes go too, while the subscriptions stay as they are.
    TheCaches() = {};
}

void SceneEx::FlushSceneFog(std::string_view sceneName) {
    const auto found = TheCaches().fogStates.find(sceneName);
    // The atmosphere is looked up only when there is fog to give it.
    if (const Handle<Atmosphere> air = found != TheCaches().fogStates.end() ? ActiveAtmosphere() : nullptr) {
        const FogStates& fog = found->second;
        air->fogMode = fog.fogMode;
        air->fogColor = fog.fogColor;
        air->fogDensity = fog.fogDensity;
        air->fogStart = fog.fogStartDistance;
        air->fogEnd = fog.fogEndDistance;
    }
}

}  // namespace Framework::SceneMgr
