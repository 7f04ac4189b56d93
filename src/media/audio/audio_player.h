#pragma once

#include <string>

#include "base/event.h"
#include "engine/audio/sound_source.h"
#include "media/audio/clip_request.h"

namespace Framework::Audio {

/// Plays one clip at a time on one source, and keeps its own count of the time. The audio manager's players are
/// reused: to refer to a sound later, keep its `ID`. Owned by shared pointers; main thread only.
class AudioPlayer final : public Base::Object {
public:
    /// Takes the source over. Throws if it is absent.
    explicit AudioPlayer(Engine::Handle<Engine::SoundSource> audioSource);

    /// Never raised; see `OnStopAction`.
    Base::Event<int> OnStop;
    /// Called once, with `ID`, when the sound stops, ends or has failed to load.
    Base::Action<int> OnStopAction;
    int ID = 0;
    std::string soundTag;

    /// The clip starts once it has loaded, as far in as it would have played meanwhile.
    void PushAnimQuestAsync(const std::string& audioPath, bool looping, float volume, float speed, double startTime);
    void PushAudioQuest(const std::string& audioPath, bool looping, float volume, float speed, double startTime);

    /// False, having stopped, when there is nothing left to play or to wait for.
    bool Tick(float deltaTime);
    void Stop();
    /// Cancels a clip that is still loading. The fade runs at the clip's speed.
    void FadeOut(float transTime);

    void SetPlayerSpeed(float speed);
    void SetPlayerPaused(bool paused);
    void SetAudioMixer(Engine::Handle<Engine::MixerGroup> group);
    /// Destroys the source.
    void Dispose();

    /// Empty without a group.
    [[nodiscard]] std::string groupName() const;
    [[nodiscard]] float volume_scale() const;

private:
    void OnLoaded(Engine::Handle<Engine::SoundClip> clip, const AudioCtrlQuest& quest);
    void Silence();
    void ApplySpeed();

    Engine::Handle<Engine::SoundSource> m_audioSource;
    ClipRequest m_request;
    /// The clip's length and the position in it; during a fade, the fade's.
    double m_playingTime = 0.0;
    double m_playingTimer = 0.0;
    float m_playerSpeed = 1.0f;
    float m_clipSpeed = 1.0f;
    float m_volume = 1.0f;
    bool m_playing = false;
    bool m_looping = false;
    bool m_paused = false;
    bool m_fadingOut = false;
};

/// What the audio manager scales a source's volume by: its group's scale, or the master's if it has no group.
/// 0 if the source is absent.
[[nodiscard]] float VolumeScaleOf(Engine::Handle<Engine::SoundSource> source);

}  // namespace Framework::Audio
