#pragma once

#include <optional>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, the same wherever its object is and whatever the time scale. Disabling it stops it.
/// Changes to the fields are heard from this frame on; a change of `clip` counts from the next `Play`.
class SoundSource final : public Component {
public:
    Handle<SoundClip> clip;
    /// Null goes straight to the device.
    Handle<MixerGroup> group;
    /// A factor; above 1 it amplifies.
    float volume = 1.0f;
    /// Changes the pitch too. 0 holds the sound where it is.
    float speed = 1.0f;
    bool loop = false;
    bool playOnEnable = true;

    /// Starts over, `startTime` seconds into the clip; past the end a loop wraps and anything else is over. Only stops
    /// if there is no clip or the source is not running. Logs an error if the device has no voice left.
    void Play(double startTime = 0.0);
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return m_voice && !m_voice->HasEnded(); }
    /// Seconds into the clip; 0 unless it is playing.
    [[nodiscard]] float Position() const { return m_voice ? m_voice->Position() : 0.0f; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void AdjustVoice();

    std::optional<SoundDevice::Voice> m_voice;
};

}  // namespace Engine
