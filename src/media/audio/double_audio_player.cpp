/*
 * Plays one clip at a time on two sources, so that the next can fade in while the last fades out.
 * A push goes through the clip request to `OnLoaded`, which swaps the decks for a fade or reuses
 * the current one for a cut. `Tick` then moves the fade, writes the volumes and runs a clock of
 * its own to find the clip's end. The deck volumes are kept unscaled, and `ApplyVolumes` alone
 * writes them to the sources.
 */
#include "media/audio/double_audio_player.h"

#include <algorithm>

#include "media/audio/audio_player.h"

namespace Framework::Audio {

using Engine::Handle;
using Engine::SoundSource;

void DoubleAudioPlayer::Deck::Disable() const {
    if (source) {
        source->SetEnabled(false);
    }
}

DoubleAudioPlayer::DoubleAudioPlayer(Handle<SoundSource> audioSourceA, Handle<SoundSource> audioSourceB,
                                     Handle<Engine::MixerGroup> group)
    : m_current{audioSourceA}, m_outgoing{audioSourceB} {
    if (!audioSourceA) {
        throw Base::NullError("AudioPlayer audioSourceA can't be null.");
    }
    if (!audioSourceB) {
        throw Base::NullError("AudioPlayer audioSourceB can't be null.");
    }
    for (const Handle<SoundSource> source : {audioSourceA, audioSourceB}) {
        // `OnLoaded` enables a source before it sets the clip, so enabling must not start playback
        // by itself.
        source->playOnEnable = false;
        source->SetEnabled(false);
        if (group) {
            source->group = group;
        }
    }
}

void DoubleAudioPlayer::PushAudioQuestAsync(const std::string& audioPath, float transitionTime, bool looping,
                                            float volume, float speed, double startTime) {
    m_request.LoadAsync(audioPath, {volume, looping, speed, startTime, transitionTime},
                        {this, &DoubleAudioPlayer::OnLoaded});
}

Handle<Engine::SoundClip> DoubleAudioPlayer::PushAudioQuest(const std::string& audioPath, float transitionTime,
                                                            bool looping, float volume, float speed, double startTime) {
    return m_request.Load(audioPath, {volume, looping, speed, startTime, transitionTime},
                          {this, &DoubleAudioPlayer::OnLoaded});
}

void DoubleAudioPlayer::OnLoaded(Handle<Engine::SoundClip> clip, const AudioCtrlQuest& quest) {
    // Returning before anything changes is what lets the present clip play on after a failed load.
    // The sources are null after `Dispose`.
    if (!clip || !m_current.source || !m_outgoing.source) {
        return;
    }
    if (quest.transitionTime > 0.0f) {
        BeginTransition(quest.transitionTime, quest.volume);
    } else {
        // A fade left running would overwrite the new volume at the next tick.
        m_transition.reset();
        m_outgoing.Disable();
        m_current.volume = quest.volume;
    }
    m_playingTime = clip->Length();
    // The clip starts as far in as if it had played since the request: a start of 2 s, speed 1.5
    // and a wait of 0.4 s give 2.6 s.
    m_playingTimer = quest.time + quest.speed * quest.loadingTimer;
    m_speed = quest.speed;
    m_looping = quest.looping;
    // Set before `Play`, so that the clip does not begin at the volume its source had before.
    ApplyVolumes();

    SoundSource& source = *m_current.source;
    source.SetEnabled(true);
    source.clip = clip;
    source.speed = m_speed;
    source.loop = m_looping;
    source.Play(m_playingTimer);
}

bool DoubleAudioPlayer::Tick(float deltaTime) {
    if (m_transition) {
        AdvanceTransition(deltaTime);
    }
    ApplyVolumes();
    // `Wait` comes first because it also counts the loading time. While a clip is pending the
    // clock stands still, so the present clip cannot end the player. With a length of 3 s, a timer
    // at 2.9 s and speed 2, a tick of 0.1 s reaches 3.1 s and stops.
    if (!m_request.Wait(deltaTime) && m_playingTime > 0.0f) {
        m_playingTimer += m_speed * deltaTime;
        if (!m_looping && m_playingTimer >= m_playingTime) {
            Stop();
            return false;
        }
    }
    return true;
}

void DoubleAudioPlayer::FadeOut(float transitionTime) {
    m_request.Cancel();
    if (transitionTime > 0.0f) {
        // Fades to a silent deck: the playing one becomes the outgoing one, and no new clip is
        // started.
        BeginTransition(transitionTime, 0.0f);
    } else {
        Stop();
    }
}

void DoubleAudioPlayer::Stop() {
    m_request.Cancel();
    m_current.Disable();
    m_outgoing.Disable();
}

void DoubleAudioPlayer::Dispose() {
    Stop();
    // The handles are emptied as well, which the null checks in `OnLoaded`, `Disable` and
    // `ApplyVolumes` rely on.
    Engine::Destroy(std::exchange(m_current.source, nullptr));
    Engine::Destroy(std::exchange(m_outgoing.source, nullptr));
}

float DoubleAudioPlayer::volume_scale() const {
    // One source speaks for both, as the constructor gives them the same group if there is one.
    return VolumeScaleOf(m_current.source);
}

// `length` must be positive, since progress is divided by it; both callers check. The fade-out
// starts from the deck's volume at this moment, so a clip caught halfway through its fade-in does
// not jump.
void DoubleAudioPlayer::BeginTransition(float length, float fadeInVolume) {
    m_transition = Transition{length, fadeInVolume, m_current.volume};
    std::swap(m_current, m_outgoing);
    m_current.volume = 0.0f;
}

void DoubleAudioPlayer::AdvanceTransition(float deltaTime) {
    Transition& transition = *m_transition;
    transition.timer += deltaTime;
    // The clamp keeps a late tick from overshooting. At 0.5 s of 2 s progress is 0.25: a fade-in
    // volume of 0.8 gives 0.2, and a fade-out volume of 0.6 gives 0.45.
    const float progress = std::clamp(transition.timer / transition.length, 0.0f, 1.0f);
    m_current.volume = progress * transition.fadeInVolume;
    m_outgoing.volume = (1.0f - progress) * transition.fadeOutVolume;
    if (transition.timer >= transition.length) {
        m_outgoing.Disable();
        m_transition.reset();
    }
}

void DoubleAudioPlayer::ApplyVolumes() {
    const float scale = volume_scale();
    // The list copies the decks, which does no harm because the volume is written through the
    // source's handle.
    for (const Deck& deck : {m_current, m_outgoing}) {
        if (deck.source) {
            deck.source->volume = deck.volume * scale;
        }
    }
}

}  // namespace Framework::Audio
