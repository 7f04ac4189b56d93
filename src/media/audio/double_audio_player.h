#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound_source.h"
#include "media/audio/clip_request.h"

namespace Framework::Audio {

/// Changes from one clip to the next with a linear cross-fade between two sources. Owned by shared pointers; main
/// thread only.
class DoubleAudioPlayer final : public Base::Object {
public:
    /// Takes the sources over, and routes them to `group` if there is one. Throws if a source is absent.
    DoubleAudioPlayer(Engine::Handle<Engine::SoundSource> audioSourceA,
                      Engine::Handle<Engine::SoundSource> audioSourceB, Engine::Handle<Engine::MixerGroup> group);

    /// For the caller's own use.
    std::string soundTag;

    /// A transition time that is not positive cuts. If the clip fails to load, the present one plays on.
    void PushAudioQuestAsync(const std::string& audioPath, float transitionTime, bool looping, float volume,
                             float speed, double startTime);
    /// The clip, or null.
    Engine::Handle<Engine::SoundClip> PushAudioQuest(const std::string& audioPath, float transitionTime, bool looping,
                                                     float volume, float speed, double startTime);

    /// False, having stopped, when a clip that does not loop has ended.
    bool Tick(float deltaTime);
    /// Both cancel a clip that is still loading.
    void FadeOut(float transitionTime);
    void Stop();
    /// Destroys the sources.
    void Dispose();

    /// Of the last request, kept through fades and stops.
    [[nodiscard]] const std::optional<std::string>& audioPath() const noexcept { return m_request.Path(); }
    [[nodiscard]] float volume_scale() const;

private:
    struct Deck {
        void Disable() const;

        Engine::Handle<Engine::SoundSource> source;
        /// Before the group's scale.
        float volume = 0.0f;
    };

    struct Transition {
        float length;
        float fadeInVolume;
        float fadeOutVolume;
        float timer = 0.0f;
    };

    void OnLoaded(Engine::Handle<Engine::SoundClip> clip, const AudioCtrlQuest& quest);
    void BeginTransition(float length, float fadeInVolume);
    void AdvanceTransition(float deltaTime);
    void ApplyVolumes();

    Deck m_current;
    Deck m_outgoing;
    ClipRequest m_request;
    std::optional<Transition> m_transition;
    float m_playingTime = 0.0f;
    double m_playingTimer = 0.0;
    float m_speed = 1.0f;
    bool m_looping = false;
};

}  // namespace Framework::Audio
