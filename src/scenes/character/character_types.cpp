/*
 * Describes the UI's hero models, their manager and the two character components to the type
 * registry, under the names that scripts use. RegisterCharacterTypes is the way in and runs one
 * helper for each of the three groups. Each helper builds chains of calls in which Names and
 * DocMember belong to the member named just before them. Most members are bound by their C++
 * address, and a few through small lambdas that adapt the call. No model is opened here: scripts
 * do that later, through the manager's Instance.
 */
#include "scenes/character/character_types.h"

#include "base/type_registry.h"
#include "media/animation/animation_player.h"
#include "scenes/character/character_ui_model_mgr.h"

namespace Gameplay::Character {
namespace {

// Binds the model's load state, its pending animation and the model itself. `using enum` lets the
// load states below stand without their long prefix.
void RegisterUIModel(Base::TypeRegistry& types) {
    using UI::UIModel;
    using enum UIModel::LOADSTATE;
    // The names are paired with the values by hand, so a state added to LOADSTATE needs an entry
    // here before scripts can use it by name.
    types
        .Enum<UIModel::LOADSTATE>("UI.UIModel.LOADSTATE",
                                  {{"NONE", NONE}, {"LOADING", LOADING}, {"LOADED", LOADED}, {"FAILED", FAILED}})
        .Doc("How far a UI model has come: FAILED is a model whose asset or data row could not be had.");
    // No constructor is bound, unlike for CCharacterContext below: a script meets this record as
    // the value of a model's `animToBePlayed`, and starts an animation through the Play methods
    // instead.
    types.Record<UIModel::AnimToBePlayed>("UI.UIModel.AnimToBePlayed")
        .Doc("The animation that a UI model plays at its next tick, while `isValid`.")
        .Field("isValid", &UIModel::AnimToBePlayed::isValid)
        .Field("animPath", &UIModel::AnimToBePlayed::animPath)
        .Field("animPathExt", &UIModel::AnimToBePlayed::animPathExt)
        .Field("transitionTime", &UIModel::AnimToBePlayed::transitionTime)
        .Field("replaySelf", &UIModel::AnimToBePlayed::replaySelf)
        .Field("startTime", &UIModel::AnimToBePlayed::startTime);
    // Has no constructor, because models come from the manager's OpenUIModel functions. What
    // describes a model's state is read-only and changes through its methods; a script can assign
    // just AnimPlayer, OnResLoaded and OnAnimFinished. When adding a member, keep each Names and
    // DocMember directly behind its own member, and list the parameter names in the order of the
    // C++ signature: PlayBattleAnimation's four names stand for its arguments from left to right.
    types.Class<UIModel>("UI.UIModel")
        .Doc("One hero shown in the UI, made and pooled by the character UI model manager from its \"actor\" row.")
        .Constant("CLIP_EXTENSION", std::string(UIModel::CLIP_EXTENSION))
        .ReadOnly("templateID", &UIModel::templateID)
        .ReadOnly("modelType", &UIModel::modelType)
        .ReadOnly("photostudioName", &UIModel::photostudioName)
        .ReadOnly("IsLoaded", &UIModel::IsLoaded)
        .ReadOnly("loadState", &UIModel::loadState)
        .ReadOnly("isReleased", &UIModel::isReleased)
        .ReadOnly("modelPath", &UIModel::modelPath)
        .ReadOnly("modelName", &UIModel::modelName)
        .ReadOnly("animToBePlayed", &UIModel::animToBePlayed)
        .ReadOnly("rootTrans", &UIModel::rootTrans)
        .ReadOnly("modelGameObject", &UIModel::modelGameObject)
        .ReadOnly("director", &UIModel::director)
        .ReadOnly("directorCamera", &UIModel::directorCamera)
        .ReadOnly("directorLights", &UIModel::directorLights)
        .ReadOnly("directorSFXs", &UIModel::directorSFXs)
        .ReadOnly("matCtrl", &UIModel::matCtrl)
        .Property(
            "AnimPlayer",
            [](const UIModel& model) {
                // Wrapped as Nullable so that a model without a player gives the script nil.
                return Base::Nullable<Framework::Animation::AnimationPlayer>(model.AnimPlayer());
            },
            [](UIModel& model, Base::Nullable<Framework::Animation::AnimationPlayer> player) {
                // Assigning goes through SetAnimPlayer rather than to a field, and the Nullable
                // parameter lets a script assign nil. The parameter is the lambda's own copy, so
                // it can be moved on.
                model.SetAnimPlayer(std::move(player));
            })
        .DocMember("The player of the model's animations; nil for none.")
        .Property("OnResLoaded", &UIModel::OnResLoaded)
        .DocMember("Called once, with the model, when it has been built.")
        .Property("OnAnimFinished", &UIModel::OnAnimFinished)
        .DocMember("Called with the bare name of each animation that finishes.")
        .Method("SetPosition", &UIModel::SetPosition)
        .Names({"postion"})
        .Method("SetRotation", &UIModel::SetRotation)
        .Names({"angle"})
        .Method("SetScale", &UIModel::SetScale)
        .Names({"scale"})
        .Method("SetParent", &UIModel::SetParent)
        .Names({"parent"})
        .Method("SetActive", &UIModel::SetActive)
        .Names({"active"})
        .Method("ResetToDefault", &UIModel::ResetToDefault)
        .Method("SetAllAudioSourcesDefaultVolume", &UIModel::SetAllAudioSourcesDefaultVolume)
        .Method("SetAllAudioSourcesVolume", &UIModel::SetAllAudioSourcesVolume)
        .Names({"volume"})
        .DocMember("0 silences and disables every sound of the model; anything else enables each at that volume.")
        .Method("SetTexAnisoLevel", &UIModel::SetTexAnisoLevel)
        .Names({"anisoLevel"})
        .Method("PlayBattleAnimation", &UIModel::PlayBattleAnimation)
        .Names({"animName", "transitionTime", "replaySelf", "startTime"})
        .DocMember("Stops the director, and plays \"<animGroup>/animName.motion\" at the next tick.")
        .Method("PlayShowcaseAnimation", &UIModel::PlayShowcaseAnimation)
        .Names({"animName", "transitionTime", "replaySelf", "startTime"})
        .DocMember("Stops the director, and plays \"<animGroup>/animName.motion\" at the next tick.");
}

// Binds the manager after the two records that go with it: CCharacterContext, which scripts fill
// in, and UIModelPoolInfo, which tells them what a pool holds.
void RegisterManager(Base::TypeRegistry& types) {
    using Manager = CCharacterUIModelMgr;
    using PoolInfo = Manager::UIModelPoolInfo;
    // Scripts make this record themselves, hence the constructor, and then set its list of
    // template IDs.
    types.Record<CCharacterContext>("Gameplay.Character.CCharacterContext")
        .Doc("What scripts hand to the character screen: the heroes to load ahead.")
        .Constructor()
        .Field("preloadTemplateIDs", &CCharacterContext::preloadTemplateIDs);
    // Pools are kept by template and model type together, so template 7 parked as type 1 and as
    // type 2 gives two of these records, each with its own count.
    types.Record<PoolInfo>("Gameplay.Character.CCharacterUIModelMgr.UIModelPoolInfo")
        .Doc("How many models of one template and model type wait, parked, in their pool.")
        .Field("templateID", &PoolInfo::templateID)
        .Field("modelType", &PoolInfo::modelType)
        .Field("count", &PoolInfo::count);
    // The values in braces are defaults for the last parameters. OpenUIModel has five names and
    // four defaults, so only templateID is required. OpenUIModelOnCharacterRoot has seven and
    // five, so a call with (7, 2) means template 7 on root 2, no reset, angle 0, model type 1, not
    // synchronous, scale 1. Member pointers carry no defaults, so a changed signature must be
    // followed here by hand. RemoveCharacterRoot is bound by ID alone; the form that also takes
    // the root is the one CharacterRoot::OnDestroy calls.
    types.Class<Manager>("Gameplay.Character.CCharacterUIModelMgr")
        .Doc("Opens hero models in the UI, parks closed ones in pools of recent heroes, and keeps the character roots.")
        .Constant("DEFAULT_PROFILE_NAME", std::string(Manager::DEFAULT_PROFILE_NAME))
        .Constant("LRU_MAX_NUM", Manager::LRU_MAX_NUM)
        .StaticProperty("Instance", [] { return Base::Share(&Manager::Instance()); })
        .Static("GetModelCacheMaxCount", &Manager::GetModelCacheMaxCount)
        .Names({"type"})
        .Static("SetModelCacheCount", &Manager::SetModelCacheCount)
        .Names({"type", "count"})
        .DocMember("The most pools while a pool of that type is made, counting the pools of every type.")
        .Method("OpenUIModel", &Manager::OpenUIModel, {nullptr, 1, false, 1.0})
        .Names({"templateID", "parent", "modelType", "isSync", "scale"})
        .Method("OpenUIModelOnCharacterRoot", &Manager::OpenUIModelOnCharacterRoot, {false, 0.0, 1, false, 1.0})
        .Names({"templateID", "characterRootID", "resetCharacterRoot", "eulerY", "modelType", "isSync", "scale"})
        .DocMember("On the root of that ID, or on the first tick after it registers.")
        .Method("CloseUIModel",
                [](Manager& self, const Base::Nullable<UI::UIModel>& model, bool clearRes) {
                    // The Nullable model is passed on as it came, nil included. As `clearRes` is
                    // false by default, a script that names just the model parks it for reuse, and
                    // has to pass true to release it.
                    self.CloseUIModel(model, clearRes);
                },
                {false})
        .Names({"model", "clearRes"})
        .DocMember("Parks the model in its pool, or with `clearRes` releases it.")
        .Method("CloseAllUIModels", &Manager::CloseAllUIModels)
        .Method("SetAllUIModelsActive", &Manager::SetAllUIModelsActive)
        .Names({"isActive"})
        .Method("PreLoadUIModel", &Manager::PreLoadUIModel, {1})
        .Names({"templateID", "modelType"})
        .Method("ClearAll", &Manager::ClearAll, {false})
        .Names({"clearResources"})
        .Method("GetPhotostudioProfile", &Manager::GetPhotostudioProfile, {""})
        .Names({"profileName"})
        .DocMember("The profile of that name (empty: \"Default\"), loaded on the first request; nil if there is none.")
        .Method("SetPhotoStudio", &Manager::SetPhotoStudio, {false})
        .Names({"photoStudio", "immediate"})
        .Method("RefreshCurPhotostudioProfile", &Manager::RefreshCurPhotostudioProfile, {false})
        .Names({"immediate"})
        .Method("ClearAllPhotostudioProfiles", &Manager::ClearAllPhotostudioProfiles)
        .Method("AddCharacterRoot", &Manager::AddCharacterRoot)
        .Names({"id", "root"})
        .Method("RemoveCharacterRoot", [](Manager& self, int id) { self.RemoveCharacterRoot(id); })
        .Names({"id"})
        .Method("GetCharacterRoot", &Manager::GetCharacterRoot)
        .Names({"id"})
        .ReadOnly("openModels", &Manager::openModels)
        .ReadOnly("poolCount", &Manager::PoolCount)
        .ReadOnly("parkedCount", &Manager::ParkedCount)
        .Method("GetPools", &Manager::GetPools)
        .DocMember("What each pool holds, most recently used first.")
        .ReadOnly("isRunning", &Manager::isRunning);
}

// Binds the two components with Engine::Component as their base. The functions by which the engine
// drives them, such as OnCreate and Update, are private and stay unbound.
void RegisterComponents(Base::TypeRegistry& types) {
    // ID can be written at any time, but the root registers under the value it has at its
    // creation. A script can follow a glide through `isLerping` and `targetPos`; the speed it was
    // started with cannot be read back.
    types.Class<CharacterRoot, Engine::Component>("Gameplay.Character.CharacterRoot")
        .Doc("A numbered anchor for hero models; set its ID before it is created, as it registers then.")
        .Field("ID", &CharacterRoot::ID)
        .Method("Reset", &CharacterRoot::Reset)
        .Names({"eulerY"})
        .Method("SetLocalPosition", &CharacterRoot::SetLocalPosition)
        .Names({"pos", "lerpSpeed"})
        .DocMember("Jumps there with a speed of 1 or more; below that, glides, covering that share each 1/60 s.")
        .ReadOnly("isLerping", &CharacterRoot::IsLerping)
        .ReadOnly("targetPos", &CharacterRoot::targetPos);
    // The three touch handlers are public in C++ but not bound, as notifications call them.
    // `touchCollider` is looked at when a touch begins, so a new one counts from the next touch
    // and does not end a drag in progress. The constant is negative: a drag of 100 pixels in the
    // positive direction turns the object by -80 degrees.
    types.Class<CharacterTouchRotate, Engine::Component>("Gameplay.Character.CharacterTouchRotate")
        .Doc("Turns its object about its up axis as the first finger drags, perhaps only from a collider.")
        .Constant("DEGREES_PER_PIXEL", CharacterTouchRotate::DEGREES_PER_PIXEL)
        .Field("touchCollider", &CharacterTouchRotate::touchCollider)
        .ReadOnly("isDragging", &CharacterTouchRotate::IsDragging);
}

}  // namespace

// The only function here that other files can call, since the helpers are local to this one. A new
// group of types needs its helper called from here, or scripts will not see it.
void RegisterCharacterTypes(Base::TypeRegistry& types) {
    RegisterUIModel(types);
    RegisterManager(types);
    RegisterComponents(types);
}

}  // namespace Gameplay::Character
