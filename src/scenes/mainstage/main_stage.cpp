/*
 * Runs a story screen in which a camera draws into a borrowed texture that a book's cover material
 * displays, and plays hero cut-scenes with scaled sound. The root joins the two halves when it is
 * enabled: it asks the player for its texture and passes it to the book. The texture belongs to a
 * shared pool and the stage template to the resource manager, so each borrow or load has to be
 * matched by one return or unload. The hero player works apart from these, with its own director,
 * camera and sound sources.
 */
#include "scenes/mainstage/main_stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "media/audio/audio_manager.h"
#include "resources/manager/resource_manager.h"

namespace Gameplay::MainStage {
namespace {

using Engine::Handle;
using Engine::SceneObject;

// At 4 bytes a pixel the packed format needs 2 MiB for 1024 × 512, half of what four half floats
// take, but it has no alpha channel.
[[nodiscard]] Engine::PixelFormat ChapterFormat() {
    using Engine::RenderTexture;
    const Engine::PixelFormat packed = Engine::PixelFormat::RgbPackedFloat;
    return RenderTexture::SupportsFormat(packed) ? packed : RenderTexture::DefaultHdrFormat();
}

/// Whole seconds, and after the point sixtieths of a second written as hundredths.
[[nodiscard]] float SecondsOfStageTime(float time) {
    // 1.45 becomes 1 + 0.45 / 0.6 = 1.75. A fraction of 0.6 or more runs into the next second:
    // 1.90 gives 2.5.
    const float whole = std::trunc(time);
    return whole + (time - whole) / 0.6f;
}

}  // namespace

Handle<Engine::RenderTexture> ChapterPlayer::GetRT() {
    if (!_rt) {
        _rt = Engine::TexturePool::Borrow(kWidth, kHeight, kDepthBits, ChapterFormat());
    }
    // Done on each call, not only after a borrow, so a camera assigned later gets its target at
    // the next Update.
    if (cam) {
        cam->target = _rt;
    }
    return _rt;
}

void ChapterPlayer::PauseDirector(Handle<Engine::Director> director) {
    if (director && director->IsGraphValid()) {
        director->SetRootSpeed(0.0f);
    }
}

void ChapterPlayer::OnCreate() {
    (void)GetRT();
}

void ChapterPlayer::OnEnable() {
    (void)GetRT();
}

void ChapterPlayer::Start() {
    if (canvas) {
        // The canvas takes charge of its own order before the value is set; -1 sorts it below a
        // canvas at 0.
        canvas->SetOwnsOrder(true);
        canvas->sortingOrder = -1;
    }
}

void ChapterPlayer::Update() {
    (void)GetRT();
}

void ChapterPlayer::OnDisable() {
    // The camera must let go first, or it could go on drawing into a texture that the pool has
    // lent to someone else.
    if (cam) {
        cam->target = nullptr;
    }
    // The exchange empties `_rt` before the return, so OnDestroy cannot give the same texture back
    // a second time.
    Engine::TexturePool::Return(std::exchange(_rt, nullptr));
}

void ChapterPlayer::OnDestroy() {
    // A player that never ran, or was given a picture while disabled, has had no `OnDisable` to give it back.
    Engine::TexturePool::Return(std::exchange(_rt, nullptr));
}

const Engine::PropertyId& MainStageBook::MAIN_TEX_ID() {
    // Built at the first call instead of at program start, then shared by all books.
    static const Engine::PropertyId id("_MainTex");
    return id;
}

// SetCoverTexture calls this again, so a renderer assigned after creation still counts. Once a
// material is held, a later change of renderer is not followed.
void MainStageBook::CheckMaterial() {
    if (!_coverMaterial && coverLRenderer) {
        _coverMaterial = coverLRenderer->SharedMaterial();
    }
}

void MainStageBook::SetCoverTexture(Handle<Engine::Texture> tex) {
    CheckMaterial();
    if (!_coverMaterial) {
        Base::LogError("MainStageBook \"{}\" has no cover material to show the chapter on", Name());
        return;
    }
    _coverMaterial->SetTexture(MAIN_TEX_ID(), tex);
}

// On success the loaded reference stays held for as long as the copy lives, and
// DestroyMainStageRoot gives it back. Each failure after the load releases it here.
Handle<MainStageRoot> MainStageRoot::CreateMainStageRoot(const std::string& path) {
    Ilvo::ResourceManager& resources = Ilvo::ResourceManager::Instance();
    const Ilvo::ResourcePtr resource = resources.Load(path, Base::TypeOf<SceneObject>());
    if (!resource) {
        return nullptr;
    }
    const Handle<SceneObject> stage = resource->As<SceneObject>();
    if (!stage) {
        Base::LogError("MainStageRoot.CreateMainStageRoot: \"{}\" is no scene object", path);
        resource->Release();
        return nullptr;
    }
    const Handle<SceneObject> copy = Engine::Clone(*stage);
    const Handle<MainStageRoot> root = copy->GetComponent<MainStageRoot>();
    if (!root) {
        // Nobody could destroy a copy that has no root to hand back.
        Base::LogError("MainStageRoot.CreateMainStageRoot: \"{}\" has no MainStageRoot on its top object", path);
        Engine::DestroyNow(copy);
        resource->Release();
    }
    // Null after the branch above, so this one return serves both outcomes.
    return root;
}

void MainStageRoot::DestroyMainStageRoot(const std::string& path, Handle<MainStageRoot> mainStageRoot) {
    if (!mainStageRoot) {
        return;
    }
    // The copy goes before its template's reference does. `path` must be the one the root was
    // created from, or another asset loses a reference.
    Engine::DestroyNow(mainStageRoot->Owner());
    Ilvo::ResourceManager::Instance().UnloadAsset(path);
}

void MainStageRoot::OnEnable() {
    if (!book || !player) {
        // A book that is present means the player is missing; when both are missing, the book is
        // named.
        Base::LogError("MainStageRoot \"{}\" has no {} to show the chapter with", Name(), book ? "player" : "book");
        return;
    }
    // GetRT borrows a texture if there is none yet, so it does not matter which of the two
    // components is enabled first.
    book->SetCoverTexture(player->GetRT());
}

void HeroPlayer::OnCreate() {
    _playable_director = Owner()->GetComponent<Engine::Director>();
    if (_virtual_camera) {
        _virtual_camera->SetEnabled(false);
    }
    AdapterTimeRange();
    InitAllAudioSource();
}

void HeroPlayer::OnDestroy() {
    StopPlayable();
}

void HeroPlayer::AdapterTimeRange() {
    for (const float time : oriTimeList) {
        adapterOriTimeList.push_back(SecondsOfStageTime(time));
    }
}

void HeroPlayer::InitAllAudioSource() {
    std::vector<Handle<Engine::SoundSource>> sources =
        Owner()->GetComponents<Engine::SoundSource>(SceneObject::Search::AllChildren);
    // A source found before has been scaled since: its given volume is the one recorded then.
    const auto givenVolume = [this](const Handle<Engine::SoundSource>& source) {
        // Take a given volume of 0.8 and a scale of 0.5: the source now stands at 0.4, and
        // recording that would make the next result 0.2. The index check covers lists of unequal
        // length, as both are public.
        const auto known = std::ranges::find(_audioSources, source);
        const auto index = static_cast<std::size_t>(known - _audioSources.begin());
        return known != _audioSources.end() && index < _audioSourceVolumes.size() ? _audioSourceVolumes[index]
                                                                                  : source->volume;
    };
    std::vector<float> volumes;
    for (const Handle<Engine::SoundSource>& source : sources) {
        source->playOnEnable = false;
        volumes.push_back(givenVolume(source));
    }
    // Replaced only after the loop, because givenVolume still looks sources up in the old lists.
    _audioSources = std::move(sources);
    _audioSourceVolumes = std::move(volumes);
    SetAllAudioSourcesDefaultVolume();
}

void HeroPlayer::SetAllAudioSourcesDefaultVolume() {
    using Framework::Audio::AudioGroupName;
    if (_audioSources.empty()) {
        // A hero without sound needs no mixer.
        return;
    }
    const auto& audio = Framework::Audio::AudioManager::Instance();
    for (std::size_t i = 0; i < _audioSources.size() && i < _audioSourceVolumes.size(); ++i) {
        if (const Handle<Engine::SoundSource> source = _audioSources[i]) {
            // The match is case-sensitive and finds the text anywhere: "hero_vox_01" is voice,
            // "Hero_Vox" is effect.
            const bool voice = source->Owner()->Name().find("vox") != std::string::npos;
            // Starts from the recorded volume, not the current one, so repeated calls do not add
            // up.
            source->volume =
                _audioSourceVolumes[i] * audio.GetVolumeScale(voice ? AudioGroupName::Voice : AudioGroupName::Effect);
        }
    }
}

void HeroPlayer::PlayInStage(int stage) {
    // With three stages, 0 to 2 pass.
    if (stage < 0 || static_cast<std::size_t>(stage) >= oriTimeList.size()) {
        Base::LogError("没有第{}阶段的timeline", stage);
        return;
    }
    if (!_playable_director) {
        Base::LogError("HeroPlayer \"{}\" has no director to play stage {} with", Name(), stage);
        return;
    }
    // The time is set before Play so that playback begins at the stage's start. No end is set, so
    // it runs on past the next stage's start unless stopped.
    _playable_director->SetTime(oriTimeList[static_cast<std::size_t>(stage)]);
    _playable_director->Play();
}

void HeroPlayer::SetCameraEnable(bool active) {
    if (_virtual_camera) {
        _virtual_camera->SetEnabled(active);
    }
}

void HeroPlayer::StopPlayable() {
    if (_playable_director) {
        _playable_director->Stop();
    }
}

}  // namespace Gameplay::MainStage
