#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/lighting.h"
#include "engine/scene/scene.h"

namespace Framework::SceneMgr {

/// Lets scenes be hidden and shown again as they were made. From `Initialize` to `Release` it remembers which roots of
/// each scene were active when it was loaded, and the fog and light probes that a scene had when it first became the
/// active one. Main thread only.
class SceneEx {
public:
    struct SceneStates final : Base::Object {
        bool cached = false;
        /// The roots' own active flags, by instance id.
        std::unordered_map<int, bool> objStates;
    };

    /// Kept by the scene's name, and beyond its unloading.
    struct FogStates {
        Engine::FogMode fogMode;
        Engine::Color fogColor;
        float fogDensity;
        float fogStartDistance;
        float fogEndDistance;
    };

    static void Initialize();
    static void Release();

    /// Hiding deactivates every root. Showing gives each the flag that it was loaded with, and leaves later ones alone;
    /// it throws outside `Initialize` and `Release`, when no scene's flags are known.
    static void SetActive(Engine::Handle<Engine::Scene> scene, bool active);
    /// Made empty when it is first asked for.
    [[nodiscard]] static std::shared_ptr<SceneStates> GetSceneStates(Engine::Scene& scene);
    [[nodiscard]] static Engine::Handle<Engine::SceneObject> FindRootGameObject(const Engine::Scene& scene,
                                                                                std::string_view name);
    static void ClearStateCache(Engine::Scene& scene);
    static void ClearAllCache();
    /// Gives the active scene's atmosphere the fog that is remembered under that name, if any is.
    static void FlushSceneFog(std::string_view sceneName);
};

}  // namespace Framework::SceneMgr
