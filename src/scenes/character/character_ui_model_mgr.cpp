/*
 * Lends hero models to the user interface and takes them back for later use. An open call takes a
 * model from its pool or makes one, lists it as open and gives it a parent; a close call moves it
 * from the open list to a pool or releases it. A model whose character root has not registered
 * leaves a quest behind, which the frame tick fulfils. That tick also completes loads, so a
 * model's content does not appear without it. The first entry of the open list decides the
 * photostudio's profile, so calls that change the list also refresh the profile.
 */
#include "scenes/character/character_ui_model_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "resources/manager/resource_manager.h"
#include "script/data/data_pool_proxy.h"

namespace Gameplay::Character {
namespace {

using Torvik::Graphics::Photostudio;
using Torvik::Graphics::PhotostudioProfile;
using UIModelPtr = CCharacterUIModelMgr::UIModelPtr;

[[nodiscard]] std::string_view OrDefault(std::string_view name) {
    return name.empty() ? CCharacterUIModelMgr::DEFAULT_PROFILE_NAME : name;
}

}  // namespace

CCharacterUIModelMgr::CCharacterUIModelMgr() = default;
CCharacterUIModelMgr::~CCharacterUIModelMgr() = default;

std::map<int, int>& CCharacterUIModelMgr::ModelCacheCounts() {
    static std::map<int, int> counts;
    return counts;
}

void CCharacterUIModelMgr::Init() {
    if (!_uiModelCacheParent) {
        const auto cache = Engine::Create<Engine::SceneObject>("UIModelCache");
        _uiModelCacheParent = cache->GetTransform();
        cache->KeepAcrossScenes();
    }
    _running = true;
    (void)GetPhotostudioProfile(DEFAULT_PROFILE_NAME);
    for (const auto& row : DataPoolProxy::Instance().GetDataList("actor")) {
        if (const auto name = row->GetString("photostudio"); name && !name->empty()) {
            (void)GetPhotostudioProfile(*name);
        }
    }
}

// `ClearAll` has to come before the profiles are cleared: it refreshes the photostudio, which
// looks up the default profile, and doing that later would load the profile again. It also empties
// the pools before the object that parked models hang under is destroyed.
void CCharacterUIModelMgr::Release() {
    _running = false;
    ClearAll(false);
    if (_uiModelCacheParent) {
        Engine::DestroyNow(_uiModelCacheParent->Owner());
    }
    _uiModelCacheParent = nullptr;
    _characterRoots.clear();
    _photostudioProfiles.clear();
    for (const auto& request : std::exchange(_profileRequests, {})) {
        request->Release();
    }
    ModelCacheCounts().clear();
    // Dropping the instance may end this object's life, so no member is touched after it.
    if (Singleton::Slot().get() == this) {
        Singleton::Dispose();
    }
}

// Each list is emptied before its models are released, so `IsOpen` no longer reports a model that
// is going away, and the refresh finds nothing open.
void CCharacterUIModelMgr::ClearAll(bool /*clearResources*/) {
    _modelOnRootQuest.clear();
    for (const UIModelPtr& model : std::exchange(_UIModels, {})) {
        model->Release();
    }
    for (UIModelPool& pool : std::exchange(_uiModelCache, {})) {
        ClearPool(pool);
    }
    RefreshCurPhotostudioProfile(true);
}

void CCharacterUIModelMgr::ClearPool(UIModelPool& pool) {
    for (const UIModelPtr& model : std::exchange(pool.queue, {})) {
        model->Release();
    }
}

void CCharacterUIModelMgr::Tick(float deltaTime) {
    // Models and roots come and go inside the scripts' callbacks, so each walk goes over a copy.
    std::vector<std::pair<UIModelPtr, UIModelOnRootQuest>> quests(_modelOnRootQuest.begin(), _modelOnRootQuest.end());
    // An entry of the copy may be out of date when its turn comes, hence the second look at
    // `HasRootQuest`: a model closed meanwhile must not be pulled out of its pool.
    for (const auto& [model, quest] : quests) {
        if (const auto root = GetCharacterRoot(quest.characterRootID); root && HasRootQuest(model)) {
            Attach(model, *root, quest);
        }
    }
    const std::vector<UIModelPtr> open = _UIModels;
    for (const UIModelPtr& model : open) {
        if (!IsOpen(model)) {
            continue;
        }
        model->Tick(deltaTime);
        const auto* quest = _modelOnRootQuest.Find(model);
        if (quest && GetCharacterRoot(quest->characterRootID)) {
            _modelOnRootQuest.erase(model);
        }
    }
    // Models of the most recently used pools come first. `TickRes` gives true when it has dealt
    // with a finished load, failed or not, and that ends the walk; three parked models with
    // finished loads therefore take three ticks.
    std::vector<UIModelPtr> parked;
    for (const UIModelPool& pool : _uiModelCache) {
        parked.insert(parked.end(), pool.queue.begin(), pool.queue.end());
    }
    for (const UIModelPtr& model : parked) {
        if (model->TickRes()) {
            break;
        }
    }
}

void CCharacterUIModelMgr::Attach(const UIModelPtr& model, CharacterRoot& root, const UIModelOnRootQuest& quest) {
    if (quest.reset) {
        root.Reset(quest.eulerY);
    }
    model->SetParent(root.GetTransform());
}

UIModelPtr CCharacterUIModelMgr::TakeOrCreate(int templateID, int modelType, bool isSync, float scale) {
    UIModelPool& pool = GetOrCreatePool(templateID, modelType);
    if (pool.queue.empty()) {
        return CreateNewUIModel(templateID, isSync, modelType, scale);
    }
    UIModelPtr model = std::move(pool.queue.front());
    pool.queue.pop_front();
    // `ResetToDefault` sets the scale to 1, so the wanted scale must follow it: a call with 0.5
    // ends at 0.5, while the other order would end at 1.
    model->ResetToDefault();
    model->SetScale(scale);
    return model;
}

UIModelPtr CCharacterUIModelMgr::OpenUIModel(int templateID, Engine::Handle<Engine::Transform> parent, int modelType,
                                             bool isSync, float scale) {
    UIModelPtr model = TakeOrCreate(templateID, modelType, isSync, scale);
    _UIModels.push_back(model);
    model->SetParent(parent);
    model->SetActive(true);
    RefreshCurPhotostudioProfile(false);
    return model;
}

UIModelPtr CCharacterUIModelMgr::OpenUIModelOnCharacterRoot(int templateID, int characterRootID,
                                                            bool resetCharacterRoot, float eulerY, int modelType,
                                                            bool isSync, float scale) {
    if (const auto root = GetCharacterRoot(characterRootID)) {
        if (resetCharacterRoot) {
            root->Reset(eulerY);
        }
        return OpenUIModel(templateID, root->GetTransform(), modelType, isSync, scale);
    }
    // Without a root the model is listed and activated now, but keeps the parent it has until
    // `Tick` finds the root. The quest carries the turn too, as that has to wait for the root.
    UIModelPtr model = TakeOrCreate(templateID, modelType, isSync, scale);
    _UIModels.push_back(model);
    model->SetActive(true);
    _modelOnRootQuest.insert_or_assign(model, UIModelOnRootQuest{characterRootID, resetCharacterRoot, eulerY});
    RefreshCurPhotostudioProfile(false);
    return model;
}

// The quest goes first, or a later tick would move the parked model onto the root. A second close
// no longer finds the model in the open list, so it cannot enter its pool twice.
void CCharacterUIModelMgr::CloseUIModel(const UIModelPtr& model, bool clearRes) {
    if (model) {
        _modelOnRootQuest.erase(model);
        if (const auto found = std::find(_UIModels.begin(), _UIModels.end(), model); found != _UIModels.end()) {
            _UIModels.erase(found);
            if (clearRes) {
                model->Release();
            } else {
                Park(model);
            }
        }
    }
    RefreshCurPhotostudioProfile(false);
}

// `Reset` drops the callbacks of the last user before the model is lent out again. If the pool was
// evicted while the model was open, a new one is made, which may evict another.
void CCharacterUIModelMgr::Park(const UIModelPtr& model) {
    model->SetActive(false);
    model->Reset();
    model->SetParent(_uiModelCacheParent);
    GetOrCreatePool(model->templateID(), model->modelType()).queue.push_back(model);
}

// Walking backwards parks the first opened model last, which leaves its pool the most recently
// used. If A, B and C of different pairs were opened in that order, their pools end up as A, B, C
// from the front.
void CCharacterUIModelMgr::CloseAllUIModels() {
    const std::vector<UIModelPtr> open = std::exchange(_UIModels, {});
    for (auto model = open.rbegin(); model != open.rend(); ++model) {
        _modelOnRootQuest.erase(*model);
        Park(*model);
    }
    RefreshCurPhotostudioProfile(false);
}

void CCharacterUIModelMgr::SetAllUIModelsActive(bool isActive) {
    for (const UIModelPtr& model : std::vector<UIModelPtr>(_UIModels)) {
        model->SetActive(isActive);
    }
}

// The check alone moves an existing pool to the front. A new model loads asynchronously and is
// completed by the walk over parked models in `Tick`; its scale is set anew when it is taken out.
void CCharacterUIModelMgr::PreLoadUIModel(int templateID, int modelType) {
    if (GetOrCreatePool(templateID, modelType).queue.empty()) {
        Park(CreateNewUIModel(templateID, false, modelType, 1.0f));
    }
    RefreshCurPhotostudioProfile(false);
}

UIModelPtr CCharacterUIModelMgr::CreateNewUIModel(int templateID, bool isSync, int modelType, float scale) {
    auto model = std::make_shared<UI::UIModel>();
    model->Init(templateID, isSync, modelType, scale);
    return model;
}

CCharacterUIModelMgr::UIModelPool& CCharacterUIModelMgr::GetOrCreatePool(int templateID, int modelType) {
    const auto found = std::find_if(_uiModelCache.begin(), _uiModelCache.end(), [&](const UIModelPool& pool) {
        return pool.templateID == templateID && pool.modelType == modelType;
    });
    if (found != _uiModelCache.end()) {
        _uiModelCache.splice(_uiModelCache.begin(), _uiModelCache, found);
        return _uiModelCache.front();
    }
    // With a limit of 5 and five pools present, this makes six; 6 > 5, so the pool at the back
    // goes and five remain. With a limit of 0 the size test still spares a lone new pool.
    _uiModelCache.push_front(UIModelPool{templateID, modelType, {}});
    // The limit of the new pool's type counts the pools of every type; the new one itself is never the one to go.
    if (PoolCount() > GetModelCacheMaxCount(modelType) && _uiModelCache.size() > 1) {
        UIModelPool evicted = std::move(_uiModelCache.back());
        _uiModelCache.pop_back();
        ClearPool(evicted);
    }
    return _uiModelCache.front();
}

int CCharacterUIModelMgr::GetModelCacheMaxCount(int type) {
    const auto found = ModelCacheCounts().find(type);
    return found == ModelCacheCounts().end() ? LRU_MAX_NUM : found->second;
}

void CCharacterUIModelMgr::SetModelCacheCount(int type, int count) {
    ModelCacheCounts()[type] = count;
}

// A settled entry is the final answer. An unsettled one is null, and until the catalogue lists its
// path the call returns null without trying a load or logging again.
Engine::Handle<PhotostudioProfile> CCharacterUIModelMgr::GetPhotostudioProfile(std::string_view profileName) {
    const std::string_view name = OrDefault(profileName);
    const auto known = _photostudioProfiles.find(name);
    if (known != _photostudioProfiles.end() && known->second.settled) {
        return known->second.profile;
    }
    const std::string path =
        fmt::format("{}/{}.asset", Torvik::Graphics::PhotostudioDefine::PROFILE_FILES_FOLDER, name);
    auto& resources = Ilvo::ResourceManager::Instance();
    // Before the content is up to date the catalogue may not know the profile yet: it is asked again once it does.
    const bool catalogued = resources.GetResourceFileMetaByAsset(path) != nullptr;
    if (known != _photostudioProfiles.end() && !catalogued) {
        return nullptr;
    }
    Engine::Handle<PhotostudioProfile> profile;
    if (auto request = resources.TryLoad(path, Base::TypeOf<PhotostudioProfile>())) {
        profile = request->As<PhotostudioProfile>();
        if (profile) {
            _profileRequests.push_back(std::move(request));
        } else {
            request->Release();
        }
    }
    if (!profile && known == _photostudioProfiles.end()) {
        Base::LogWarning("CCharacterUIModelMgr: there is no photostudio profile \"{}\" ({})", name, path);
    }
    // A missing profile that was catalogued is stored as null and settled, so it is final. One
    // that was not catalogued is stored as null and unsettled, which leaves it open to another
    // try.
    _photostudioProfiles.insert_or_assign(std::string(name), ProfileEntry{profile, profile || catalogued});
    return profile;
}

// The choice lasts until the next refresh, which goes by the open models again; opening or closing
// a model is enough.
void CCharacterUIModelMgr::SetPhotoStudio(std::string_view photoStudio, bool immediate) {
    const Engine::Handle<Photostudio> studio = Photostudio::current();
    if (!studio) {
        return;
    }
    studio->profile = GetPhotostudioProfile(photoStudio);
    if (immediate) {
        studio->UpdateParams(true);
    }
}

void CCharacterUIModelMgr::RefreshCurPhotostudioProfile(bool immediate) {
    const Engine::Handle<Photostudio> studio = Photostudio::current();
    if (!studio) {
        return;
    }
    studio->profile = _UIModels.empty() ? GetPhotostudioProfile(DEFAULT_PROFILE_NAME)
                                        : GetPhotostudioProfile(_UIModels.front()->photostudioName());
    if (immediate) {
        studio->UpdateParams(true);
    }
}

void CCharacterUIModelMgr::AddCharacterRoot(int id, Engine::Handle<CharacterRoot> root) {
    if (!root) {
        return;
    }
    // An entry whose root has been destroyed tests false and makes way for the new root. A
    // rejected root sends no event.
    if (const auto found = _characterRoots.find(id); found != _characterRoots.end()) {
        if (found->second) {
            Base::LogError("Failed to add CharacterRoot. ID <{}> already exists.", id);
            return;
        }
        _characterRoots.erase(found);
    }
    // Stored before the event goes out, so a handler can already fetch the root by its ID.
    _characterRoots.emplace(id, root);
    GameEventManager::Instance().SendEventImmediately("REG_CHARACTER_ROOT",
                                                      {Base::Value(id), Base::Value::Of(root.Id())});
}

void CCharacterUIModelMgr::RemoveCharacterRoot(int id) {
    if (!_characterRoots.contains(id)) {
        return;
    }
    // Sent while the entry is still there, so a handler can look the root up. Erasing by ID
    // afterwards works even if the handler has changed the table.
    GameEventManager::Instance().SendEventImmediately("UNREG_CHARACTER_ROOT", {Base::Value(id)});
    _characterRoots.erase(id);
}

void CCharacterUIModelMgr::RemoveCharacterRoot(int id, const CharacterRoot& root) {
    if (const auto found = _characterRoots.find(id);
        found != _characterRoots.end() && found->second.Id() == root.Id()) {
        RemoveCharacterRoot(id);
    }
}

Engine::Handle<CharacterRoot> CCharacterUIModelMgr::GetCharacterRoot(int id) {
    const auto found = _characterRoots.find(id);
    if (found == _characterRoots.end()) {
        return nullptr;
    }
    if (!found->second) {
        _characterRoots.erase(found);
        return nullptr;
    }
    return found->second;
}

// Empty pools are listed too, with a count of 0: a pool stays when its last model is taken, and
// still counts towards the limit.
std::vector<CCharacterUIModelMgr::UIModelPoolInfo> CCharacterUIModelMgr::GetPools() const {
    std::vector<UIModelPoolInfo> pools;
    for (const UIModelPool& pool : _uiModelCache) {
        pools.push_back({pool.templateID, pool.modelType, static_cast<int>(pool.queue.size())});
    }
    return pools;
}

int CCharacterUIModelMgr::ParkedCount() const {
    int count = 0;
    for (const UIModelPool& pool : _uiModelCache) {
        count += static_cast<int>(pool.queue.size());
    }
    return count;
}

bool CCharacterUIModelMgr::IsOpen(const UIModelPtr& model) const {
    return std::find(_UIModels.begin(), _UIModels.end(), model) != _UIModels.end();
}

}  // namespace Gameplay::Character
