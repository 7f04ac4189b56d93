#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "core/singletons/singleton.h"
#include "rendering/studio/photostudio.h"
#include "resources/loading/resource.h"
#include "scenes/character/character_root.h"
#include "scenes/character/ui_model.h"

namespace Gameplay::Character {

/// What scripts hand to the character screen; nothing here reads it.
struct CCharacterContext {
    std::vector<int> preloadTemplateIDs;
};

/// Owns every hero model shown in the user interface. A closed model is parked, inactive, under "UIModelCache" in the
/// pool of its (template, type), and the next open of that pair takes it back without a load. The pools form a
/// most-recently-used list of bounded length; the pool used longest ago goes first.
///
/// It also keeps the table of character roots, announcing each to the scripts ("REG_CHARACTER_ROOT" with [ID, root],
/// "UNREG_CHARACTER_ROOT" with [ID]), and picks the photostudio's profile: that of the first open model, else
/// "Default". A profile named N is the asset `PhotostudioDefine::PROFILE_FILES_FOLDER`/N.asset, loaded on its first
/// request and kept until `Release`.
///
/// The game takes it and calls `Init` at start-up, `Tick` once a frame after the other late ticks, and `Release` at
/// shutdown, which also drops the instance so that a game started again gets a fresh one. Main thread only.
class CCharacterUIModelMgr final : public Framework::Utils::NonEngine::Singleton<CCharacterUIModelMgr> {
public:
    using UIModelPtr = std::shared_ptr<UI::UIModel>;

    static constexpr std::string_view DEFAULT_PROFILE_NAME = "Default";
    /// The most pools while a type has no limit of its own.
    static constexpr int LRU_MAX_NUM = 5;

    /// The parked models of one (template, type).
    struct UIModelPool {
        int templateID = 0;
        int modelType = 1;
        std::list<UIModelPtr> queue;
    };

    /// What a pool holds, for scripts.
    struct UIModelPoolInfo {
        int templateID = 0;
        int modelType = 1;
        int count = 0;
    };

    /// Where a model waits to go once its character root registers.
    struct UIModelOnRootQuest {
        int characterRootID = 0;
        bool reset = false;
        float eulerY = 0.0f;
    };

    CCharacterUIModelMgr();
    ~CCharacterUIModelMgr() override;

    /// Makes "UIModelCache" if there is none, and asks for the profiles that the game will want: "Default" and each
    /// "actor" row's "photostudio".
    void Init();
    /// Attaches models whose root has come, ticks the open models, and lets at most one parked model finish loading.
    void Tick(float deltaTime);
    /// Releases every model and profile, destroys "UIModelCache", forgets the types' limits and drops the instance.
    void Release();
    void Dispose() override { Release(); }

    /// Releases every model, open or parked. `clearResources` changes nothing.
    void ClearAll(bool clearResources);

    /// Takes a parked model of the pair, or makes one, and shows it under `parent` (null: the active scene's roots).
    UIModelPtr OpenUIModel(int templateID, Engine::Handle<Engine::Transform> parent, int modelType, bool isSync,
                           float scale);
    /// As `OpenUIModel`, on the character root of that ID; if it has not registered yet, the model goes there on the
    /// first tick after it does. With `resetCharacterRoot` the root is turned to `eulerY` first.
    UIModelPtr OpenUIModelOnCharacterRoot(int templateID, int characterRootID, bool resetCharacterRoot, float eulerY,
                                          int modelType, bool isSync, float scale);
    /// Parks an open model, or with `clearRes` releases it. Null and models that are not open change nothing.
    void CloseUIModel(const UIModelPtr& model, bool clearRes);
    /// Parks every open model.
    void CloseAllUIModels();
    void SetAllUIModelsActive(bool isActive);
    /// Parks a new model of the pair, unless its pool holds one already.
    void PreLoadUIModel(int templateID, int modelType);
    [[nodiscard]] UIModelPtr CreateNewUIModel(int templateID, bool isSync, int modelType, float scale);
    /// Finds the pool of the pair and makes it the most recently used, or makes it; a new pool past the limit of its
    /// type evicts the pool used longest ago, but never itself.
    UIModelPool& GetOrCreatePool(int templateID, int modelType);

    // The most pools while a pool of that type is made: for every instance, until `Release`.
    [[nodiscard]] static int GetModelCacheMaxCount(int type);
    static void SetModelCacheCount(int type, int count);

    /// Empty means "Default". Loaded on the first request; a profile that is not there is logged once, and is null. One
    /// that the catalogue did not know is asked for again once it does, as the content may not have been up to date.
    [[nodiscard]] Engine::Handle<Torvik::Graphics::PhotostudioProfile> GetPhotostudioProfile(
        std::string_view profileName);
    /// Gives the photostudio that profile (empty: "Default"), and applies it at once if `immediate`.
    void SetPhotoStudio(std::string_view photoStudio, bool immediate);
    /// The profile of the first open model, or "Default" when none is open.
    void RefreshCurPhotostudioProfile(bool immediate);
    /// Does nothing: profiles stay until `Release`.
    void ClearAllPhotostudioProfiles() {}

    /// A second root of one ID is logged, and the first stays.
    void AddCharacterRoot(int id, Engine::Handle<CharacterRoot> root);
    /// Unknown IDs are ignored.
    void RemoveCharacterRoot(int id);
    /// As `RemoveCharacterRoot`, but only while the ID stands for `root`: a rejected duplicate that goes leaves the
    /// first registered.
    void RemoveCharacterRoot(int id, const CharacterRoot& root);
    /// Null for an ID that has no root, or whose root has been destroyed (its entry goes then).
    [[nodiscard]] Engine::Handle<CharacterRoot> GetCharacterRoot(int id);

    // What the manager holds, for scripts and tests.
    [[nodiscard]] const std::vector<UIModelPtr>& openModels() const noexcept { return _UIModels; }
    [[nodiscard]] const std::list<UIModelPool>& pools() const noexcept { return _uiModelCache; }
    /// Most recently used first.
    [[nodiscard]] std::vector<UIModelPoolInfo> GetPools() const;
    [[nodiscard]] int PoolCount() const { return static_cast<int>(_uiModelCache.size()); }
    /// Parked models in all pools.
    [[nodiscard]] int ParkedCount() const;
    [[nodiscard]] bool IsOpen(const UIModelPtr& model) const;
    [[nodiscard]] bool HasRootQuest(const UIModelPtr& model) const { return _modelOnRootQuest.contains(model); }
    [[nodiscard]] Engine::Handle<Engine::Transform> cacheParent() const { return _uiModelCacheParent; }
    /// From `Init` to `Release`.
    [[nodiscard]] bool isRunning() const noexcept { return _running; }

private:
    /// Takes a parked model of the pair, or makes one.
    UIModelPtr TakeOrCreate(int templateID, int modelType, bool isSync, float scale);
    /// Deactivates, resets and parks a model in its pool.
    void Park(const UIModelPtr& model);
    static void ClearPool(UIModelPool& pool);
    /// Turns the root if asked, and puts the model on it.
    static void Attach(const UIModelPtr& model, CharacterRoot& root, const UIModelOnRootQuest& quest);
    static std::map<int, int>& ModelCacheCounts();

    Engine::Handle<Engine::Transform> _uiModelCacheParent;
    std::list<UIModelPool> _uiModelCache;
    std::vector<UIModelPtr> _UIModels;
    std::map<int, Engine::Handle<CharacterRoot>> _characterRoots;
    struct ProfileEntry {
        /// Null for one that is missing.
        Engine::Handle<Torvik::Graphics::PhotostudioProfile> profile;
        /// Loaded, or missing although the catalogue knew it: it is not asked for again.
        bool settled = false;
    };

    /// A missing profile is logged once, when it is first asked for.
    Base::StringMap<ProfileEntry> _photostudioProfiles;
    /// The loads behind `_photostudioProfiles`, one reference each.
    std::vector<Ilvo::ResourcePtr> _profileRequests;
    Base::OrderedMap<UIModelPtr, UIModelOnRootQuest> _modelOnRootQuest;
    bool _running = false;
};

}  // namespace Gameplay::Character
