#include "engine/audio/sound_source.h"

#include <cmath>

#include "base/log.h"

namespace Engine {
namespace {

/// The frame that lies `seconds` into a clip, or nothing if the clip is over by then.
std::optional<int> FrameAt(const SoundClip& clip, double seconds, bool loop) {
    const double frame = seconds > 0.0 ? seconds * clip.Rate() : 0.0;
    const double wrapped = loop ? std::fmod(frame, clip.Frames()) : frame;
    return wrapped < clip.Frames() ? std::optional(static_cast<int>(wrapped)) : std::nullopt;
}

}  // namespace

void SoundSource::Play(double startTime) {
    Stop();
    const std::optional<int> frame = clip && IsRunning() ? FrameAt(*clip, startTime, loop) : std::nullopt;
    if (frame && Base::Guarded([&] { m_voice.emplace(clip->DeviceBuffer(), *frame); })) {
        // The voice starts with the next mix, and so at whatever volume the rest of this frame gives it.
        SoundDevice::OnMixing() += {this, &SoundSource::AdjustVoice};
    }
}

void SoundSource::Stop() {
    if (m_voice) {
        m_voice.reset();
        SoundDevice::OnMixing() -= {this, &SoundSource::AdjustVoice};
    }
}

void SoundSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void SoundSource::AdjustVoice() {
    if (!IsPlaying()) {
        Stop();
        return;
    }
    const float gain = group ? group->Gain() : 1.0f;
    const float pace = group ? group->Speed() : 1.0f;
    m_voice->Adjust(volume * gain, speed * pace, loop);  // NOLINT(bugprone-unchecked-optional-access): it plays
}

}  // namespace Engine
