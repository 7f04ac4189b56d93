/*
 * Builds one hero model from its row in the "actor" table and drives its animation, sound and
 * materials until it is released. `Init` makes an empty root object and starts the load; a later
 * tick clones the loaded asset under that root and collects the parts it needs. Because the root
 * exists from the start, placing, scaling and hiding work before the content arrives. Animation
 * requests wait in a single slot that the tick hands to the player once there is one. The load
 * state and the released flag guard these steps, since callbacks may close or release the model in
 * the middle of them.
 */
#include "scenes/character/ui_model.h"

#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "core/utilities/scene_extensions.h"
#include "engine/scene/cloning.h"
#include "media/animation/animation_player.h"
#include "media/audio/audio_manager.h"
#include "rendering/material/standard_properties.h"
#include "rendering/shadow/shadow_commander.h"
#include "resources/manager/resource_manager.h"
#include "script/data/data_pool_proxy.h"

namespace UI {
namespace {

using Engine::SceneObject;
using Search = Engine::SceneObject::Search;

constexpr std::string_view kActorTable = "actor";
constexpr int kLoadedAnisoLevel = 4;

// These types have their parts spread over child objects, so the load searches the children for
// them. For other types the animator and material controller are looked up on the clone itself.
[[nodiscard]] bool IsShowcase(int modelType) {
    return modelType == 3 || modelType == 7 || modelType == 10;
}

/// "Assets/Heroes/idle.motion" gives "idle".
[[nodiscard]] std::string BareClipName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

[[nodiscard]] std::string ClipPath(const std::string& folder, const std::string& animName) {
    return folder + "/" + animName + std::string(UIModel::CLIP_EXTENSION);
}

}  // namespace

UIModel::UIModel() = default;

// The player is shared and may outlive the model, so the handler that points to this object has to
// be removed.
UIModel::~UIModel() {
    if (_animPlayer) {
        _animPlayer->OnAnimFinished -= {this, &UIModel::OnAnimationFinished};
    }
}

void UIModel::Init(int templateID, bool isSync, int modelType, float scale) {
    if (std::exchange(_inited, true) || _released) {
        return;
    }
    _templateID = templateID;
    _modelType = modelType;
    _scale = scale;
    const auto root = Engine::Create<SceneObject>("UIModel_" + std::to_string(templateID));
    _rootTrans = root->GetTransform();
    _rootTrans->SetLocalScale(Engine::Vector3(scale));
    // Set before the row is read, because `ReadRow` may set the state to FAILED and a later
    // assignment would hide that.
    _loadState = LOADSTATE::LOADING;
    ReadRow();
    // An empty path has already failed in `ReadRow`. Even with `isSync` this only obtains the
    // request; the clone is made by a later `TickRes`, which leaves the caller time to set
    // `OnResLoaded` on the returned model.
    if (!_modelPath.empty()) {
        StartLoad(isSync);
    }
}

void UIModel::ReadRow() {
    const auto row = DataPoolProxy::Instance().FindByKey(kActorTable, _templateID);
    if (!row) {
        Fail(fmt::format("there is no row {} in the table \"{}\"", _templateID, kActorTable));
        return;
    }
    _modelPath = row->GetString("model").value_or("");
    _modelName = row->GetString("name").value_or(_modelPath);
    _skin = row->GetString("skin").value_or("");
    _skinLow = row->GetString("skinLow").value_or("");
    _skinHigh = row->GetString("skinHigh").value_or("");
    _showup = row->GetString("showup").value_or("");
    _animGroup = row->GetString("animGroup").value_or("");
    _animGroupExt = row->GetString("animGroupExt").value_or("");
    _photostudioName = row->GetString("photostudio").value_or("");
    if (_modelPath.empty()) {
        Fail(fmt::format("the row {} of \"{}\" has no \"model\"", _templateID, kActorTable));
    }
}

void UIModel::StartLoad(bool isSync) {
    auto& resources = Ilvo::ResourceManager::Instance();
    const Base::TypeInfo& type = Base::TypeOf<SceneObject>();
    _request = isSync ? resources.TryLoad(_modelPath, type) : resources.TryLoadAsync(_modelPath, type);
    if (!_request) {
        Fail(fmt::format("no bundle holds \"{}\"", _modelPath));
    }
}

// The root object stays, so a failed model can still be moved, parked and released like others.
// The state also stops `TickRes` from looking at the request again.
void UIModel::Fail(const std::string& reason) {
    _loadState = LOADSTATE::FAILED;
    Base::LogError("Model:{}      TemplateID: {}. {}", _modelName, _templateID, reason);
}

// True means that a finished load was dealt with in this call, even if it ended in failure. A load
// still under way, or one dealt with earlier, gives false.
bool UIModel::TickRes() {
    if (_loadState != LOADSTATE::LOADING || !_request || !_request->isDone()) {
        return false;
    }
    OnResourceLoaded();
    return true;
}

void UIModel::OnResourceLoaded() {
    if (_loadState != LOADSTATE::LOADING || !_request) {
        return;
    }
    if (_request->hasError()) {
        Fail(_request->error);
        return;
    }
    const auto asset = _request->As<SceneObject>();
    if (!asset) {
        Fail(fmt::format("\"{}\" is no scene object", _modelPath));
        return;
    }
    // The clone goes under the existing root and so takes on the parent, scale and active state
    // set while it was loading. The request is kept, as the clone may still use what it loaded.
    const auto model = Engine::Clone(*asset, _rootTrans);
    _modelGameObject = model;
    Engine::Handle<Engine::AnimationController> animator;
    if (IsShowcase(_modelType)) {
        FindShowcaseParts(*model, animator);
    } else {
        animator = model->GetComponent<Engine::AnimationController>();
        _matCtrl = model->GetComponent<Torvik::Graphics::MaterialController>();
    }
    if (animator) {
        MakeAnimPlayer(animator);
    }
    GameObjectExtensiton::SetLayer(*model, 0);
    SetTexAnisoLevel(kLoadedAnisoLevel);
    // A one-shot callback, which may close or release this very model.
    const auto self = std::static_pointer_cast<UIModel>(shared_from_this());
    if (auto callback = std::exchange(OnResLoaded, {})) {
        callback(self);
    }
    // The callback has run by now, so the state is looked at again: a model released inside it
    // must not become LOADED.
    if (!_released && _loadState == LOADSTATE::LOADING) {
        _loadState = LOADSTATE::LOADED;
    }
}

void UIModel::FindShowcaseParts(SceneObject& model, Engine::Handle<Engine::AnimationController>& animator) {
    _matCtrl = model.GetComponent<Torvik::Graphics::MaterialController>(Search::AllChildren);
    if (_matCtrl) {
        _matCtrl->CacheMaterials(false);
    }
    _directorCamera = model.GetComponent<Engine::Camera>(Search::AllChildren);
    const auto transform = model.GetTransform();
    _directorLights = transform->Find("Lights");
    _directorSFXs = transform->Find("SFX");
    _audioSources = model.GetComponents<Engine::SoundSource>(Search::AllChildren);
    _audioSourceVolumes.clear();
    // The volumes are stored in the same order as the sources and before the first scaling, so
    // that index i pairs a source with its unscaled volume.
    for (const auto& source : _audioSources) {
        source->playOnEnable = false;
        _audioSourceVolumes.push_back(source->volume);
    }
    SetAllAudioSourcesDefaultVolume();
    _director = model.GetComponent<Engine::Director>(Search::ActiveChildren);
    if (const auto rootAnimator = model.GetComponent<Engine::AnimationController>()) {
        rootAnimator->SetChart(nullptr);
    }
    // The animator sits beside the material controller, not on the clone's root. Without a
    // material controller there is none, and so no player is made.
    animator = _matCtrl ? _matCtrl->Owner()->GetComponent<Engine::AnimationController>() : nullptr;
    if (_director) {
        _director->wrap = Engine::Director::Wrap::None;
        _director->playOnAwake = false;
    }
}

void UIModel::MakeAnimPlayer(Engine::Handle<Engine::AnimationController> animator) {
    // The controller steps whether or not the model is seen; the player drives it without a chart.
    animator->SetChart(nullptr);
    _animPlayer = std::make_shared<Framework::Animation::AnimationPlayer>(animator, "anim_ui_" + _showup + "_" + _skin);
    _animPlayer->OnAnimFinished += {this, &UIModel::OnAnimationFinished};
}

void UIModel::Tick(float deltaTime) {
    // Comes first so that a model whose load is ready gets its player in this call, and an
    // animation queued while it was loading can start in the same tick.
    TickRes();
    if (!_animPlayer) {
        return;
    }
    // The callbacks that the player raises may release this model, and with it the player.
    const auto player = _animPlayer;
    player->Tick(deltaTime);
    if (!_animToBePlayed.isValid || _animPlayer != player) {
        return;
    }
    // The slot is emptied before the player is called, so one request is handed over once and a
    // request queued during the call is kept for the next tick.
    const AnimToBePlayed quest = std::exchange(_animToBePlayed, {});
    if (quest.animPathExt.empty()) {
        player->PushAnimQuestAsync(quest.animPath, quest.transitionTime, quest.replaySelf, quest.startTime);
    } else {
        player->PushAnimQuestAsyncWithExt(quest.animPath, quest.animPathExt, quest.transitionTime, quest.replaySelf,
                                          quest.startTime);
    }
}

// Prepares the model for another user: the callbacks belong to the last one and must not fire for
// the next. The clone, the player and the load stay, which is what makes parking worthwhile.
void UIModel::Reset() {
    OnResLoaded = {};
    OnAnimFinished = {};
    if (_matCtrl) {
        _matCtrl->Clear();
    }
    ResetToDefault();
}

void UIModel::ResetToDefault() {
    if (!_rootTrans) {
        return;
    }
    _rootTrans->SetPosition(Engine::Vector3(0.0f));
    _rootTrans->SetLocalEulerAngles(Engine::Vector3(0.0f));
    _rootTrans->SetLocalScale(Engine::Vector3(1.0f));
}

// The root is null before `Init` and after `Release`, so the setters do nothing then instead of
// failing.
void UIModel::SetPosition(Engine::Vector3 postion) {
    if (_rootTrans) {
        _rootTrans->SetPosition(postion);
    }
}

void UIModel::SetRotation(Engine::Vector3 angle) {
    if (_rootTrans) {
        _rootTrans->SetLocalEulerAngles(angle);
    }
}

void UIModel::SetScale(float scale) {
    if (_rootTrans) {
        _rootTrans->SetLocalScale(Engine::Vector3(scale));
    }
}

void UIModel::SetParent(Engine::Handle<Engine::Transform> parent) {
    if (_rootTrans) {
        _rootTrans->SetParent(parent, false);
    }
}

void UIModel::SetActive(bool active) {
    if (_rootTrans) {
        _rootTrans->Owner()->SetActive(active);
    }
}

void UIModel::SetAllAudioSourcesDefaultVolume() {
    if (_audioSources.empty()) {
        return;
    }
    const auto& audio = Framework::Audio::AudioManager::Instance();
    const float voice = audio.GetVolumeScale("Voice");
    const float effect = audio.GetVolumeScale("Effect");
    // Scaling starts from the stored volume, not the current one, so repeated calls do not add up:
    // 0.8 at a voice scale of 0.5 gives 0.4, and a second call gives 0.4 again, not 0.2. A source
    // counts as voice if its name contains "vox" in lower case.
    for (std::size_t i = 0; i < _audioSources.size(); ++i) {
        if (const auto& source = _audioSources[i]) {
            const bool isVoice = source->Name().find("vox") != std::string::npos;
            source->volume = _audioSourceVolumes[i] * (isVoice ? voice : effect);
        }
    }
}

// Here the volume is set as given, without the "Voice" and "Effect" scales. Zero disables the
// sources and leaves their volume value alone; any other value enables them again.
void UIModel::SetAllAudioSourcesVolume(float volume) {
    for (const auto& source : _audioSources) {
        if (!source) {
            continue;
        }
        source->SetEnabled(volume != 0.0f);
        if (volume != 0.0f) {
            source->volume = volume;
        }
    }
}

void UIModel::SetTexAnisoLevel(int anisoLevel) {
    if (!_matCtrl) {
        return;
    }
    for (const auto& row : _matCtrl->cachedSlots) {
        for (const Torvik::Graphics::MaterialSlot& slot : row) {
            if (!slot.snapshot) {
                continue;
            }
            for (const auto& texture : {slot.snapshot->mainTex, slot.snapshot->bumpMap, slot.snapshot->metallicGlossMap,
                                        slot.snapshot->emissionMap}) {
                if (texture) {
                    texture->anisoLevel = anisoLevel;
                }
            }
        }
    }
}

// Called before an animation is queued, so that the director does not go on playing alongside the
// animation player.
void UIModel::StopDirector() {
    if (_director) {
        _director->Stop();
        _director->SetEnabled(false);
    }
}

// The slot holds one request, and a later one replaces it: "idle" followed by "run" before the
// next tick plays just "run". It may be filled before the model has loaded. A call that is turned
// down leaves an earlier request in place.
void UIModel::QueueAnimation(const std::string& animName, float transitionTime, bool replaySelf, float startTime) {
    if (animName.empty() || _released) {
        return;
    }
    if (_animGroup.empty()) {
        Base::LogError("Model:{}      TemplateID: {}. The row has no \"animGroup\" for the animation \"{}\"",
                       _modelName, _templateID, animName);
        return;
    }
    AnimToBePlayed quest{.isValid = true,
                         .animPath = ClipPath(_animGroup, animName),
                         .transitionTime = transitionTime,
                         .replaySelf = replaySelf,
                         .startTime = startTime};
    if (!_animGroupExt.empty()) {
        std::string ext = ClipPath(_animGroupExt, animName);
        // An extension group covers some animations only; the others play alone.
        if (Ilvo::ResourceManager::Instance().GetResourceFileMetaByAsset(ext)) {
            quest.animPathExt = std::move(ext);
        }
    }
    _animToBePlayed = std::move(quest);
}

void UIModel::PlayBattleAnimation(const std::string& animName, float transitionTime, bool replaySelf, float startTime) {
    StopDirector();
    QueueAnimation(animName, transitionTime, replaySelf, startTime);
}

void UIModel::PlayShowcaseAnimation(const std::string& animName, float transitionTime, bool replaySelf,
                                    float startTime) {
    StopDirector();
    QueueAnimation(animName, transitionTime, replaySelf, startTime);
}

// Listeners get the bare clip name, the same form that the play methods take, or an empty string
// when the player names no clip.
void UIModel::OnAnimationFinished(const std::optional<std::string>& anim) {
    if (!OnAnimFinished) {
        return;
    }
    // The callback may clear itself.
    const auto callback = OnAnimFinished;
    callback(anim && !anim->empty() ? BareClipName(*anim) : anim.value_or(""));
}

// The old player is unhooked, so its events no longer reach this model, but it is not disposed
// here. The new one is disposed by `Release` if it is still set then.
void UIModel::SetAnimPlayer(std::shared_ptr<Framework::Animation::AnimationPlayer> player) {
    if (_animPlayer) {
        _animPlayer->OnAnimFinished -= {this, &UIModel::OnAnimationFinished};
    }
    _animPlayer = std::move(player);
    if (_animPlayer) {
        _animPlayer->OnAnimFinished += {this, &UIModel::OnAnimationFinished};
    }
}

void UIModel::Release() {
    if (std::exchange(_released, true)) {
        return;
    }
    if (_matCtrl) {
        _matCtrl->Clear();
    }
    SetTexAnisoLevel(1);
    OnResLoaded = {};
    OnAnimFinished = {};
    // The member is cleared before the player is disposed, so code that runs meanwhile finds no
    // player. A `Tick` in progress holds its own reference and notices the change.
    if (const auto player = std::exchange(_animPlayer, nullptr)) {
        player->OnAnimFinished -= {this, &UIModel::OnAnimationFinished};
        player->Dispose();
    }
    if (_modelGameObject) {
        Torvik::Graphics::Shadow::ShadowUtil::SetPlanerShadowDestroyOnTarget(_modelGameObject);
        Engine::DestroyNow(_modelGameObject);
    }
    // Given back after the clone is destroyed, as the clone may depend on the loaded asset until
    // then.
    if (const auto request = std::exchange(_request, nullptr)) {
        request->Release();
    }
    _director = nullptr;
    _modelPath.clear();
    _skin.clear();
    _showup.clear();
    _animGroup.clear();
    _animGroupExt.clear();
    _animToBePlayed = {};
    if (_rootTrans) {
        Engine::DestroyNow(_rootTrans->Owner());
    }
}

}  // namespace UI
