#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton.h"
#include "media/scenes/scene_node.h"

namespace Framework::SceneMgr {

/// Keeps the book of the scenes that are loaded next to each other, and shows just one of them: the current one. The
/// first to finish loading while there is none becomes current. The book is the process's, and outlives an instance.
/// What a callback or a handler throws is logged. Main thread only.
class SceneMan final : public Utils::NonEngine::Singleton<SceneMan> {
public:
    using Callback = Base::Action<const SceneNodePtr&>;

    static constexpr std::string_view SceneAssetPathFormat = "Assets/ArtImport/Scenes/{0}.engine";

    /// Always empty: the catalogue knows the bundles.
    [[nodiscard]] static std::string GetSceneBundleName(std::string_view /*name*/) { return {}; }
    /// Folders and an extension in `name` are dropped.
    [[nodiscard]] static std::string GetSceneAssetPath(std::string_view name);

    /// `callback` gets the node, inside the call if the scene is there already; or null, if the load is cancelled or
    /// fails. False if it has failed on return, or if the scene is being unloaded: then there is no call.
    bool LoadSceneBackground(const std::string& sceneName, bool loadFromBundle, Callback callback = {});
    /// False if it failed, and for a scene that is being loaded or unloaded.
    bool LoadSceneSync(const std::string& sceneName, bool loadFromBundle);
    /// Also cancels a load. The scene's objects go a few frames later.
    void UnloadSceneBackground(const std::string& sceneName);
    void UnloadScene(const std::string& sceneName) { UnloadSceneBackground(sceneName); }

    /// A scene that is still loading is shown when it has come. False if it is neither loaded nor loading.
    bool SetCurActiveScene(const std::string& sceneName);
    void SetInactiveScene(const std::string& sceneName);
    /// Gives the current scene the fog that it first had.
    void FlushCurSceneFog() const;

    // The same by an id of the table "global_scene". An unknown id is logged and refused.
    bool LoadSceneBackgroundByID(int id, bool loadFromBundle, Callback callback = {});
    void UnloadSceneBackgroundByID(int id);
    bool SetCurActiveSceneByID(int id);

    [[nodiscard]] static bool IsSceneLoading(const std::string& sceneName);
    [[nodiscard]] static bool IsSceneLoaded(const std::string& sceneName);
    [[nodiscard]] static bool IsSceneUnLoading(const std::string& sceneName);
    /// True only once it is loaded.
    static bool TryGetSceneLoadingProgress(const std::string& sceneName, float& progress);
    static bool TryGetSceneUnLoadingProgress(const std::string& sceneName, float& progress);

    /// Cancels and unloads the other scenes. The current name stays, and `onSceneNodeUnloaded` is not raised.
    void ClearAllScenes(const std::optional<std::vector<std::string>>& exceptions = {});
    /// Clears all scenes and drops the subscribers. Always true.
    bool Release();

    // These three tell of the engine's scenes, whether or not they are in the book.
    [[nodiscard]] std::string GetCurActiveSceneName() const { return GetCurActiveScene()->Name(); }
    [[nodiscard]] Engine::Handle<Engine::Scene> GetCurActiveScene() const { return Engine::Scene::Active(); }
    [[nodiscard]] std::vector<Engine::Handle<Engine::Scene>> GetAllScenes() const { return Engine::Scene::All(); }

    /// Raised again for each request for a scene that is there already.
    Base::Event<const SceneNodePtr&> onSceneNodeLoaded;
    Base::Event<const SceneNodePtr&> onSceneNodeUnloaded;

private:
    /// Enters a new node as loading.
    SceneNodePtr Enter(const std::string& sceneName);
    void OnLoaded(const SceneNodePtr& node);
    void OnFailed(const SceneNodePtr& node);
    void OnUnloaded(const SceneNodePtr& node);
    void ForgetIfCurrent(const std::string& sceneName);

    /// Empty while there is none.
    std::string _curActiveSceneName;
};

}  // namespace Framework::SceneMgr
