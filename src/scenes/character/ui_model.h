#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/director.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "rendering/material/material_controller.h"
#include "resources/loading/resource.h"

namespace Framework::Animation {
class AnimationPlayer;
}

namespace UI {

/// One hero shown inside the user interface: a root object of its own, the model asset cloned under it, an animation
/// player on the model's animation controller and its material controller; showcase models (types 3, 7 and 10) also
/// bring a director with its camera, lights, effects and sounds.
///
/// The character UI model manager makes, pools and releases these; scripts hold them only between opening and
/// closing, and one that has been released is harmless: its operations do nothing. What the template stands for comes
/// from the template's row of the data table "actor" (see `Init`). Main thread only.
class UIModel final : public Base::Object {
public:
    enum class LOADSTATE { NONE = 0, LOADING = 1, LOADED = 2, FAILED = 3 };

    /// One animation request waiting for the next `Tick`.
    struct AnimToBePlayed {
        bool isValid = false;
        std::string animPath;
        /// Empty for none.
        std::string animPathExt;
        float transitionTime = 0.0f;
        bool replaySelf = false;
        float startTime = 0.0f;
    };

    /// Clips of a model are found in the folder named by its row's "animGroup": the clip of an animation N is
    /// "<animGroup>/N.motion", and where "animGroupExt" names a folder that holds "N.motion" too, that one is added
    /// on top of it.
    static constexpr std::string_view CLIP_EXTENSION = ".motion";

    UIModel();
    ~UIModel() override;
    UIModel(const UIModel&) = delete;
    UIModel& operator=(const UIModel&) = delete;

    /// Makes the model's root object and starts loading the model of the template's "actor" row: its "model" is the
    /// asset's path, "name" its display name, "skin", "skinLow", "skinHigh", "showup", "animGroup", "animGroupExt" and
    /// "photostudio" fill the fields of those names. With `isSync` the asset is in memory on return; either way the
    /// model is built by the first `TickRes`. A template without a row, or a row without a model, is logged and the
    /// model fails. Only once.
    void Init(int templateID, bool isSync, int modelType, float scale);
    /// `TickRes`, then the animation player's step, then the pending animation if there is one.
    void Tick(float deltaTime);
    /// Builds the model once its asset has come. True exactly when it has just done so, or has just failed to.
    bool TickRes();
    /// Builds the model from the loaded asset. A failed load, or an asset that is no scene object, is logged once and
    /// leaves the model `FAILED`.
    void OnResourceLoaded();

    /// Clears both callbacks and the material effects, and puts the root back in place.
    void Reset();
    /// World position and local angles zero, scale 1.
    void ResetToDefault();

    // These act on the root object, and do nothing without one.

    void SetPosition(Engine::Vector3 postion);
    /// Local Euler angles, in degrees.
    void SetRotation(Engine::Vector3 angle);
    void SetScale(float scale);
    /// Keeps the local placement. Null makes it a root of the active scene.
    void SetParent(Engine::Handle<Engine::Transform> parent);
    void SetActive(bool active);

    /// Each sound source at its authored volume times the scale of the mixer group "Voice" (a source whose object's
    /// name contains "vox") or "Effect" (any other).
    void SetAllAudioSourcesDefaultVolume();
    /// 0 disables every sound source; anything else enables each at exactly that volume.
    void SetAllAudioSourcesVolume(float volume);
    /// The anisotropic filtering of the main, normal, metallic-gloss and emission maps of every cached material.
    void SetTexAnisoLevel(int anisoLevel);

    /// Both stop and disable the director, and ask for the named animation (see `CLIP_EXTENSION`), which the next
    /// `Tick` plays. An empty name only stops the director.
    void PlayBattleAnimation(const std::string& animName, float transitionTime, bool replaySelf, float startTime);
    void PlayShowcaseAnimation(const std::string& animName, float transitionTime, bool replaySelf, float startTime);
    /// The player's finished callback: hands the bare clip name to `OnAnimFinished`.
    void OnAnimationFinished(const std::optional<std::string>& anim);

    /// Lets go of everything, the root object included. Only once; the model is not used again.
    void Release();

    [[nodiscard]] int templateID() const noexcept { return _templateID; }
    [[nodiscard]] int modelType() const noexcept { return _modelType; }
    [[nodiscard]] const std::string& photostudioName() const noexcept { return _photostudioName; }
    [[nodiscard]] bool IsLoaded() const noexcept { return _loadState == LOADSTATE::LOADED; }
    [[nodiscard]] LOADSTATE loadState() const noexcept { return _loadState; }
    [[nodiscard]] bool isReleased() const noexcept { return _released; }
    [[nodiscard]] const std::string& modelPath() const noexcept { return _modelPath; }
    [[nodiscard]] const std::string& modelName() const noexcept { return _modelName; }
    [[nodiscard]] const AnimToBePlayed& animToBePlayed() const noexcept { return _animToBePlayed; }

    [[nodiscard]] Engine::Handle<Engine::Transform> rootTrans() const { return _rootTrans; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> modelGameObject() const { return _modelGameObject; }
    [[nodiscard]] Engine::Handle<Engine::Director> director() const { return _director; }
    [[nodiscard]] Engine::Handle<Engine::Camera> directorCamera() const { return _directorCamera; }
    [[nodiscard]] Engine::Handle<Engine::Transform> directorLights() const { return _directorLights; }
    [[nodiscard]] Engine::Handle<Engine::Transform> directorSFXs() const { return _directorSFXs; }
    [[nodiscard]] Engine::Handle<Torvik::Graphics::MaterialController> matCtrl() const { return _matCtrl; }
    [[nodiscard]] const std::shared_ptr<Framework::Animation::AnimationPlayer>& AnimPlayer() const noexcept {
        return _animPlayer;
    }
    /// The model hears the finished animations of the player it has, and only of that one.
    void SetAnimPlayer(std::shared_ptr<Framework::Animation::AnimationPlayer> player);

    /// Called once, with this model, when it has been built; then forgotten.
    Base::Action<std::shared_ptr<UIModel>> OnResLoaded;
    /// With the bare name of each animation that finishes.
    Base::Action<const std::string&> OnAnimFinished;

private:
    void ReadRow();
    void StartLoad(bool isSync);
    void Fail(const std::string& reason);
    void FindShowcaseParts(Engine::SceneObject& model, Engine::Handle<Engine::AnimationController>& animator);
    void MakeAnimPlayer(Engine::Handle<Engine::AnimationController> animator);
    void QueueAnimation(const std::string& animName, float transitionTime, bool replaySelf, float startTime);
    void StopDirector();

    int _templateID = 0;
    int _modelType = 1;
    std::string _photostudioName;
    std::string _modelPath;
    std::string _modelName;
    std::string _skin;
    std::string _skinLow;
    std::string _skinHigh;
    std::string _showup;
    std::string _animGroup;
    std::string _animGroupExt;
    float _scale = 1.0f;

    Engine::Handle<Engine::Transform> _rootTrans;
    Engine::Handle<Engine::SceneObject> _modelGameObject;
    std::shared_ptr<Framework::Animation::AnimationPlayer> _animPlayer;
    AnimToBePlayed _animToBePlayed;
    Engine::Handle<Torvik::Graphics::MaterialController> _matCtrl;
    Engine::Handle<Engine::Director> _director;
    Engine::Handle<Engine::Camera> _directorCamera;
    Engine::Handle<Engine::Transform> _directorLights;
    Engine::Handle<Engine::Transform> _directorSFXs;
    std::vector<Engine::Handle<Engine::SoundSource>> _audioSources;
    std::vector<float> _audioSourceVolumes;
    LOADSTATE _loadState = LOADSTATE::NONE;
    Ilvo::ResourcePtr _request;
    bool _inited = false;
    bool _released = false;
};

}  // namespace UI
