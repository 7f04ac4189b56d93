#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/director.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

// The story screen: a book whose cover shows a live picture of the current chapter, which a camera of its own draws
// into a texture, and hero players that run a hero's cut-scene in numbered stages. Main thread only.

namespace Gameplay::MainStage {

/// Draws the chapter through its camera into a texture of its own, which it holds while it runs.
class ChapterPlayer final : public Engine::Component {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;
    static constexpr int kDepthBits = 16;

    /// The chapter's picture: while there is none, one is borrowed from the temporary pool, in packed 11-11-10 floats
    /// where the device draws them and in half floats elsewhere. The camera draws into it from now on.
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> GetRT();
    /// Holds a playing timeline where it stands, without stopping it. Nothing without a director or a graph.
    static void PauseDirector(Engine::Handle<Engine::Director> director);

    Engine::Handle<Engine::Camera> cam;
    Engine::Handle<Engine::Ui::Canvas> canvas;
    /// For the scripts.
    Engine::Handle<Engine::AnimationController> animator;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The canvas goes behind the rest of the interface.
    void Start() override;
    void Update() override;
    /// Gives the picture back: the camera draws to the screen's target again.
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Handle<Engine::RenderTexture> _rt;
};

/// The book, whose cover material shows the chapter's picture.
class MainStageBook final : public Engine::Component {
public:
    [[nodiscard]] static const Engine::PropertyId& MAIN_TEX_ID();

    /// Takes the cover renderer's shared material while none is set.
    void CheckMaterial();
    /// On the shared cover material, so every renderer that uses it shows `tex`. Logs an error without a material.
    void SetCoverTexture(Engine::Handle<Engine::Texture> tex);

    Engine::Handle<Engine::Renderer> coverLRenderer;
    // For the scripts.
    Engine::Handle<Engine::Transform> mainUI;
    Engine::Handle<Engine::Transform> leftUI;
    Engine::Handle<Engine::Transform> rightUI;
    Engine::Handle<Engine::Material> _coverMaterial;

private:
    void OnCreate() override { CheckMaterial(); }
};

/// The stage's root, which the scripts create from a template and destroy.
class MainStageRoot final : public Engine::Component {
public:
    /// Loads the template at `path` and places a copy of it. Null, with the reference given back, when the template
    /// is missing, is not a scene object, or has no stage root.
    static Engine::Handle<MainStageRoot> CreateMainStageRoot(const std::string& path);
    /// Destroys the root's object at once and gives back one reference of `path`. Nothing for an absent root.
    static void DestroyMainStageRoot(const std::string& path, Engine::Handle<MainStageRoot> mainStageRoot);

    Engine::Handle<MainStageBook> book;
    Engine::Handle<ChapterPlayer> player;

private:
    /// The cover shows the chapter player's picture. Without a book or a player it logs an error.
    void OnEnable() override;
};

/// Plays a hero's cut-scene with the director of its object, from the start of any of its stages, and owns the rig
/// camera that films it.
class HeroPlayer final : public Engine::Component {
public:
    /// Appends each stage start, read as seconds and sixtieths after the point (2.30 is 2.5 s), to
    /// `adapterOriTimeList`.
    void AdapterTimeRange();
    /// Collects the sound sources below the object, inactive ones too, which no longer play when enabled, and keeps
    /// the volume that each was given. A source that an earlier call found keeps the volume recorded then.
    void InitAllAudioSource();
    /// Each source at its given volume times the scale of "Voice" where its object's name has "vox", else of "Effect".
    void SetAllAudioSourcesDefaultVolume();
    /// Plays from the start of stage `stage`, counted from 0, as `oriTimeList` has it. Logs an error for a stage that
    /// is not there.
    void PlayInStage(int stage);
    void SetCameraEnable(bool active);
    void StopPlayable();

    [[nodiscard]] Engine::Handle<Engine::CameraMount> VirtualCamera() const { return _virtual_camera; }
    [[nodiscard]] Engine::Handle<Engine::Director> Playable() const { return _playable_director; }

    Engine::Handle<Engine::CameraMount> _virtual_camera;
    Engine::Handle<Engine::Director> _playable_director;
    /// Each stage's start as authored: the director time that `PlayInStage` goes to.
    std::vector<float> oriTimeList;
    /// Each start of `oriTimeList` read as seconds and sixtieths, for the scripts.
    std::vector<float> adapterOriTimeList;
    std::vector<Engine::Handle<Engine::SoundSource>> _audioSources;
    std::vector<float> _audioSourceVolumes;

private:
    /// Takes the object's director, switches the rig camera off, and sets the stage times and the sources up.
    void OnCreate() override;
    void OnEnable() override { SetAllAudioSourcesDefaultVolume(); }
    void OnDestroy() override;
};

/// Marks a chapter's object.
class Chapter final : public Engine::Component {};

}  // namespace Gameplay::MainStage
