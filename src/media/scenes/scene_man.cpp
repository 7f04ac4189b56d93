/*
 * Moves scene nodes between tables of loading, loaded and unloading scenes, and tells callers
 * about it. A request enters a node as loading; the node's events then lead to `OnLoaded`, which
 * files it as loaded and shows or hides it, or to `OnFailed`, which drops it. Unloading takes it
 * out of either table. Callbacks may call back into the manager, so the tables are changed before
 * they are raised, and loops run over copies.
 */
#include "media/scenes/scene_man.h"

#include "base/files.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "core/logging/c_logger.h"
#include "engine/loop/application.h"
#include "media/scenes/scene_ex.h"
#include "script/data/gp_consts.h"

namespace Framework::SceneMgr {
namespace {

using Log::CLogger;
using NodeTable = Base::OrderedMap<std::string, SceneNodePtr>;

struct Waiting {
    /// The one that began the load sees it through, even if it is disposed of meanwhile.
    std::shared_ptr<SceneMan> manager;
    Base::Event<const SceneNodePtr&> callbacks;
};

// The tables go by name, but the waiters go by node, so a new load of the same name does not
// inherit those of a cancelled one.
struct Book {
    NodeTable SceneLoadingDict;
    NodeTable SceneLoadedDict;
    NodeTable SceneUnloadingDict;
    std::unordered_map<SceneNodePtr, Waiting> SceneLoadedCb;
};

Book& TheBook() {
    // Never deleted, so the book can still be used while other static objects are being destroyed.
    static auto& book = *new Book;
    return book;
}

// Returns a shared pointer of its own, so the node outlives its removal from the table.
SceneNodePtr Find(const NodeTable& table, const std::string& sceneName) {
    const SceneNodePtr* node = table.Find(sceneName);
    return node ? *node : nullptr;
}

/// Takes that very node out, and tells whether it was there: its name may stand for a newer one by now.
bool Remove(NodeTable& table, const SceneNodePtr& node) {
    return node && Find(table, node->sceneName()) == node && table.erase(node->sceneName());
}

// Moving the waiters out means that they are told once. The result also holds the manager, which
// therefore lives at least until the caller lets go of it.
Waiting TakeWaiting(const SceneNodePtr& node) {
    auto entry = TheBook().SceneLoadedCb.extract(node);
    return entry ? std::move(entry.mapped()) : Waiting();
}

/// Takes a loading node out of the book, and only then tells its waiters: they may well ask for the scene again.
bool Cancel(const SceneNodePtr& node) {
    if (!Remove(TheBook().SceneLoadingDict, node)) {
        return false;
    }
    const Waiting waiting = TakeWaiting(node);
    Base::RaiseGuarded(waiting.callbacks, nullptr);
    return true;
}

bool RefuseUnloading(const std::string& sceneName) {
    const bool unloading = SceneMan::IsSceneUnLoading(sceneName);
    if (unloading) {
        CLogger::LogError(fmt::format("Scene:{} unloading", sceneName));
    }
    return unloading;
}

std::optional<std::string> NameOfId(int id) {
    std::optional<std::string> name = Gameplay::GP_Consts::Get_SCENE_NAME(id);
    if (!name) {
        CLogger::LogError(fmt::format("There is no scene with the id {}", id));
    }
    return name;
}

// The scenes of a run end with it: their waiters hear of the cancelled loads while the scripts are still there, and a
// restart begins with an empty book and a new manager.
const bool kForgottenAtShutdown = (
    Engine::Application::OnQuitting() +=
    [] {
        if (SceneMan::IsValid()) {
            SceneMan::Instance().Release();
            SceneMan::Instance().Dispose();
        }
        // The old book is destroyed at the end of this block, when the one in `TheBook` is already
        // empty.
        const Book leaving = std::exchange(TheBook(), {});
    },
    true);

}  // namespace

std::string SceneMan::GetSceneAssetPath(std::string_view name) {
    // For example, "Maps/A01_0ship.engine" becomes "Assets/ArtImport/Scenes/A01_0ship.engine".
    return fmt::format(SceneAssetPathFormat, Base::FileStem(name));
}

bool SceneMan::LoadSceneBackground(const std::string& sceneName, bool loadFromBundle, Callback callback) {
    Book& book = TheBook();
    if (const SceneNodePtr loaded = Find(book.SceneLoadedDict, sceneName)) {
        // Announces the scene again and applies its visibility. The callback was never among the
        // waiters, so it is called separately.
        OnLoaded(loaded);
        if (callback) {
            Base::Guarded([&] { callback(loaded); });
        }
        return true;
    }
    if (const SceneNodePtr loading = Find(book.SceneLoadingDict, sceneName)) {
        // Joins the load under way; `loadFromBundle` has no effect here, as the first request has
        // settled it.
        book.SceneLoadedCb[loading].callbacks += std::move(callback);
        return true;
    }
    if (RefuseUnloading(sceneName)) {
        return false;
    }
    const SceneNodePtr node = Enter(sceneName);
    // The waiter is entered before `Load`, which may fail inside the call.
    book.SceneLoadedCb[node].callbacks += std::move(callback);
    node->Load(loadFromBundle);
    // A failure inside `Load` has already taken the node out through `OnFailed`.
    return Find(book.SceneLoadingDict, sceneName) == node;
}

bool SceneMan::LoadSceneSync(const std::string& sceneName, bool loadFromBundle) {
    if (IsSceneLoaded(sceneName)) {
        return LoadSceneBackground(sceneName, loadFromBundle);
    }
    if (IsSceneLoading(sceneName)) {
        CLogger::Log(fmt::format("Scene:{} already loading, muti-calling", sceneName));
        return false;
    }
    if (RefuseUnloading(sceneName)) {
        return false;
    }
    Enter(sceneName)->LoadSync(loadFromBundle);
    // A node that is still in the loading table counts as success too.
    return IsSceneLoaded(sceneName) || IsSceneLoading(sceneName);
}

// Replaces whatever is loading under this name, so callers first rule out a scene that is loaded,
// loading or unloading.
SceneNodePtr SceneMan::Enter(const std::string& sceneName) {
    auto node = std::make_shared<SceneNode>(sceneName);
    TheBook().SceneLoadingDict[sceneName] = node;
    // The node's handlers are bound to this manager, and this share keeps it alive until the
    // waiters are taken.
    TheBook().SceneLoadedCb[node].manager = Base::Share(this);
    node->onSceneNodeLoaded += {this, &SceneMan::OnLoaded};
    node->onSceneNodeFailed += {this, &SceneMan::OnFailed};
    return node;
}

void SceneMan::OnLoaded(const SceneNodePtr& node) {
    node->onSceneNodeLoaded -= {this, &SceneMan::OnLoaded};
    const std::string& sceneName = node->sceneName();
    // A node that was loading moves on to the loaded table. For a repeated request it is there
    // already, and passes both tests.
    if (Remove(TheBook().SceneLoadingDict, node)) {
        TheBook().SceneLoadedDict[sceneName] = node;
    } else if (Find(TheBook().SceneLoadedDict, sceneName) != node) {
        // A synchronous load, cancelled by one of the scene's own components before there was anything to give back.
        node->Unload();
        return;
    }
    // Held to the end of the method, so the manager survives what the callbacks below may do to
    // it.
    const Waiting waiting = TakeWaiting(node);
    if (_curActiveSceneName.empty()) {
        _curActiveSceneName = sceneName;
    }
    // Visibility is settled before anyone is told. If "A01_0ship" is current when "A02_0desert"
    // arrives, the latter is hidden first and announced afterwards.
    node->SetActive(sceneName == _curActiveSceneName);
    Base::RaiseGuarded(onSceneNodeLoaded, node);
    Base::RaiseGuarded(waiting.callbacks, node);
}

void SceneMan::OnFailed(const SceneNodePtr& node) {
    // Comes before the waiters are told, so that they find the place of the current scene free.
    ForgetIfCurrent(node->sceneName());
    Cancel(node);
}

void SceneMan::UnloadSceneBackground(const std::string& sceneName) {
    Book& book = TheBook();
    SceneNodePtr node = Find(book.SceneLoadingDict, sceneName);
    ForgetIfCurrent(sceneName);
    // A loading node is cancelled and its waiters get null; otherwise a loaded one is looked for.
    // With neither, there is nothing to do.
    if (!Cancel(node)) {
        node = Find(book.SceneLoadedDict, sceneName);
        if (!Remove(book.SceneLoadedDict, node)) {
            return;
        }
    }
    // The node stays in this table just while `Unload` runs, so a load of the same name requested
    // from inside it is refused.
    book.SceneUnloadingDict[node->sceneName()] = node;
    node->onSceneNodeUnloaded += {this, &SceneMan::OnUnloaded};
    node->Unload();
    // A node that a script has unloaded by hand raises nothing.
    Remove(book.SceneUnloadingDict, node);
}

void SceneMan::OnUnloaded(const SceneNodePtr& node) {
    node->onSceneNodeUnloaded -= {this, &SceneMan::OnUnloaded};
    // Taken out before the event, so a handler may load the scene again at once.
    Remove(TheBook().SceneUnloadingDict, node);
    Base::RaiseGuarded(onSceneNodeUnloaded, node);
}

void SceneMan::ForgetIfCurrent(const std::string& sceneName) {
    if (sceneName == _curActiveSceneName) {
        // No successor is picked: the next scene to finish loading takes the place.
        _curActiveSceneName.clear();
    }
}

bool SceneMan::SetCurActiveScene(const std::string& sceneName) {
    if (!IsSceneLoaded(sceneName) && !IsSceneLoading(sceneName)) {
        CLogger::LogError(fmt::format("Can't find scene {}, please Load Scene First", sceneName));
        return false;
    }
    if (sceneName == _curActiveSceneName) {
        // The scenes' visibility is left alone here, even if the scene was hidden by other means.
        FlushCurSceneFog();
        return true;
    }
    _curActiveSceneName = sceneName;
    for (const auto& [name, node] : NodeTable(TheBook().SceneLoadedDict)) {
        // Compares with the member and not the parameter: if a callback makes another scene
        // current midway, the remaining nodes follow the newer choice. Scenes still loading are
        // handled in `OnLoaded`.
        node->SetActive(name == _curActiveSceneName);
    }
    Base::LogDebug("SetCurActiveScene {}", sceneName);
    return true;
}

void SceneMan::SetInactiveScene(const std::string& sceneName) {
    if (const SceneNodePtr node = Find(TheBook().SceneLoadedDict, sceneName)) {
        node->SetActive(false);
    }
    ForgetIfCurrent(sceneName);
}

void SceneMan::FlushCurSceneFog() const {
    SceneEx::FlushSceneFog(_curActiveSceneName);
}

bool SceneMan::LoadSceneBackgroundByID(int id, bool loadFromBundle, Callback callback) {
    const std::optional<std::string> name = NameOfId(id);
    // An unknown id returns false and `callback` is not called.
    return name && LoadSceneBackground(*name, loadFromBundle, std::move(callback));
}

void SceneMan::UnloadSceneBackgroundByID(int id) {
    if (const std::optional<std::string> name = NameOfId(id)) {
        UnloadSceneBackground(*name);
    }
}

bool SceneMan::SetCurActiveSceneByID(int id) {
    const std::optional<std::string> name = NameOfId(id);
    return name && SetCurActiveScene(*name);
}

bool SceneMan::IsSceneLoading(const std::string& sceneName) {
    return TheBook().SceneLoadingDict.contains(sceneName);
}

bool SceneMan::IsSceneLoaded(const std::string& sceneName) {
    return TheBook().SceneLoadedDict.contains(sceneName);
}

bool SceneMan::IsSceneUnLoading(const std::string& sceneName) {
    return TheBook().SceneUnloadingDict.contains(sceneName);
}

bool SceneMan::TryGetSceneLoadingProgress(const std::string& sceneName, float& progress) {
    if (const SceneNodePtr node = Find(TheBook().SceneLoadingDict, sceneName); node && !node->isDone()) {
        progress = node->progress();
        // The progress is valid although the result is false. A loaded scene gives 1 and true, an
        // unknown one 0 and false.
        return false;
    }
    const bool loaded = IsSceneLoaded(sceneName);
    progress = loaded ? 1.0f : 0.0f;
    return loaded;
}

bool SceneMan::TryGetSceneUnLoadingProgress(const std::string& sceneName, float& progress) {
    const SceneNodePtr node = Find(TheBook().SceneUnloadingDict, sceneName);
    progress = node ? node->progress() : 0.0f;
    // Here true means that the unloading is still under way, unlike the result for loading.
    return node != nullptr;
}

void SceneMan::ClearAllScenes(const std::optional<std::vector<std::string>>& exceptions) {
    const auto isKept = [&](const std::string& name) {
        // Without a list nothing is kept, and an empty name is not kept even if it is listed.
        return exceptions && !name.empty() && std::ranges::count(*exceptions, name) > 0;
    };
    for (const auto& [name, node] : NodeTable(TheBook().SceneLoadingDict)) {
        // A callback of an earlier node may have removed this one already; `Cancel` is then false
        // and the node is skipped.
        if (!isKept(name) && Cancel(node)) {
            node->Clear();
        }
    }
    // Copied only now, so it includes scenes that finished loading during the loop above.
    for (const auto& [name, node] : NodeTable(TheBook().SceneLoadedDict)) {
        if (!isKept(name) && Remove(TheBook().SceneLoadedDict, node)) {
            node->Clear();
        }
    }
}

bool SceneMan::Release() {
    // The waiters of cancelled loads are in the book, not in the two events below, and hear of it
    // here.
    ClearAllScenes();
    onSceneNodeLoaded.Clear();
    onSceneNodeUnloaded.Clear();
    return true;
}

}  // namespace Framework::SceneMgr
