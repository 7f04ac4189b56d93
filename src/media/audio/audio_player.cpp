/*
 * Runs one sound on one engine source. A push hands the path and settings to the clip request,
 * which calls back into `OnLoaded`; from then on `Tick` counts the position itself, refreshes the
 * volume and ends the sound. Each way of ending goes through `Silence`, and `Stop` adds the
 * one-time callback. A fade reuses the two time fields, so the clip's own position is given up
 * once it begins.
 */
#include "media/audio/audio_player.h"

#include <algorithm>

#include "base/log.h"
#include "media/audio/audio_manager.h"

namespace Framework::Audio {

using Engine::Handle;

float VolumeScaleOf(Handle<Engine::SoundSource> source) {
    if (!source) {
        return 0.0f;
    }
    const AudioManager& manager = AudioManager::Instance();
    return source->group ? manager.GetVolumeScale(source->group) : manager.GetVolumeScale(AudioGroupName::Master);
}

AudioPlayer::AudioPlayer(Handle<Engine::SoundSource> audioSource) : m_audioSource(audioSource) {
    if (!audioSource) {
        throw Base::NullError("AudioPlayer audioSource can't be null.");
    }
    // With this off, enabling the source in `OnLoaded` starts nothing by itself; `Play` then
    // starts it at the wanted position.
    audioSource->playOnEnable = false;
    audioSource->SetEnabled(false);
}

void AudioPlayer::PushAnimQuestAsync(const std::string& audioPath, bool looping, float volume, float speed,
                                     double startTime) {
    m_request.LoadAsync(audioPath, {volume, looping, speed, startTime}, {this, &AudioPlayer::OnLoaded});
}

void AudioPlayer::PushAudioQuest(const std::string& audioPath, bool looping, float volume, float speed,
                                 double startTime) {
    m_request.Load(audioPath, {volume, looping, speed, startTime}, {this, &AudioPlayer::OnLoaded});
}

void AudioPlayer::OnLoaded(Handle<Engine::SoundClip> clip, const AudioCtrlQuest& quest) {
    if (!clip || !m_audioSource) {
        // The next tick reports the end, by when the caller has had its chance to set `OnStopAction`.
        Silence();
        return;
    }
    m_playingTime = clip->Length();
    // A start at 3 s, clip speed 2, player speed 1 and 0.5 s of loading give 3 + 2 * 0.5 * 1 = 4
    // s.
    m_playingTimer = quest.time + quest.speed * quest.loadingTimer * m_playerSpeed;
    m_clipSpeed = quest.speed;
    m_volume = quest.volume;
    m_looping = quest.looping;
    m_fadingOut = false;
    m_playing = true;

    Engine::SoundSource& source = *m_audioSource;
    source.SetEnabled(true);
    source.clip = clip;
    source.volume = volume_scale() * m_volume;
    source.speed = m_playerSpeed * m_clipSpeed;
    source.loop = m_looping;
    source.Play(m_playingTimer);
}

bool AudioPlayer::Tick(float deltaTime) {
    if (m_audioSource) {
        // In a 2 s fade at speed 1, the factor after 0.5 s is 1 - 0.25 = 0.75. The `min` keeps an
        // overshoot from going below 0.
        const double fade = m_fadingOut ? 1.0 - std::min(m_playingTimer / m_playingTime, 1.0) : 1.0;
        m_audioSource->volume = m_volume * volume_scale() * static_cast<float>(fade);
    }
    if (m_request.Wait(deltaTime)) {
        return true;
    }
    m_playingTimer += m_clipSpeed * deltaTime * m_playerSpeed;
    if (m_playing && (m_looping || m_playingTimer < m_playingTime)) {
        return true;
    }
    Stop();
    return false;
}

void AudioPlayer::Stop() {
    Silence();
    // Taken out before it runs, so a callback that stops this player again is not called twice,
    // and one that sets a new action keeps it.
    if (const Base::Action<int> action = std::exchange(OnStopAction, nullptr)) {
        Base::Guarded([&] { action(ID); });
    }
}

void AudioPlayer::FadeOut(float transTime) {
    m_request.Cancel();
    if (m_fadingOut) {
        return;
    }
    // Written this way round, the test makes NaN stop at once too.
    if (!(transTime > 0.0f)) {
        Stop();
    } else if (m_playing) {
        // `Tick` does not end a looping sound by time, so the fade would never finish with this
        // still set.
        m_looping = false;
        m_fadingOut = true;
        m_playingTime = transTime;
        m_playingTimer = 0.0;
    }
}

void AudioPlayer::SetPlayerSpeed(float speed) {
    if (std::exchange(m_playerSpeed, speed) != speed) {
        ApplySpeed();
    }
}

void AudioPlayer::SetPlayerPaused(bool paused) {
    if (std::exchange(m_paused, paused) != paused) {
        ApplySpeed();
    }
}

void AudioPlayer::SetAudioMixer(Handle<Engine::MixerGroup> group) {
    if (m_audioSource) {
        m_audioSource->group = group;
    }
}

void AudioPlayer::Dispose() {
    Silence();
    Engine::Destroy(std::exchange(m_audioSource, nullptr));
}

std::string AudioPlayer::groupName() const {
    return m_audioSource && m_audioSource->group ? m_audioSource->group->Name() : "";
}

float AudioPlayer::volume_scale() const {
    return VolumeScaleOf(m_audioSource);
}

void AudioPlayer::Silence() {
    m_request.Cancel();
    m_playing = false;
    m_fadingOut = false;
    if (m_audioSource) {
        m_audioSource->SetEnabled(false);
    }
}

// A pause changes the source's speed only; the count in `Tick` still moves with any `deltaTime`
// other than 0.
void AudioPlayer::ApplySpeed() {
    if (m_audioSource) {
        m_audioSource->speed = m_paused ? 0.0f : m_playerSpeed * m_clipSpeed;
    }
}

}  // namespace Framework::Audio
