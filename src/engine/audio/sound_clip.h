#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/engine_object.h"

namespace Engine {

namespace SoundDevice {
class Buffer;
}

/// A recording, held whole in memory. What is playing it plays on when it is destroyed.
class SoundClip final : public EngineObject {
public:
    /// `samples` has the channels in turn, from -1 to 1; what lies outside is clipped. Throws unless there are one or
    /// two channels, at least one whole frame and a rate from 1,000 to 384,000.
    SoundClip(const std::vector<float>& samples, int channels, int rate);
    /// From a WAV, Ogg or FLAC file. Throws if it is malformed.
    explicit SoundClip(std::string_view file);

    [[nodiscard]] int Channels() const noexcept { return m_channels; }
    /// Frames a second. A frame has one sample of each channel.
    [[nodiscard]] int Rate() const noexcept { return m_rate; }
    [[nodiscard]] int Frames() const noexcept { return static_cast<int>(m_samples.size()) / m_channels; }
    /// In seconds.
    [[nodiscard]] float Length() const noexcept { return static_cast<float>(Frames()) / static_cast<float>(m_rate); }
    [[nodiscard]] std::vector<float> Samples() const;

    /// The device's copy, made on first use.
    [[nodiscard]] std::shared_ptr<const SoundDevice::Buffer> DeviceBuffer();

private:
    void Append(std::span<const float> samples);
    void Validate() const;

    int m_channels = 1;
    int m_rate = 0;
    std::vector<std::int16_t> m_samples;
    std::shared_ptr<const SoundDevice::Buffer> m_buffer;
};

/// A sample from -1 to 1 as 16 bits, clipped; 0 for what is not a number.
[[nodiscard]] std::int16_t ToPcm(float sample);
[[nodiscard]] float FromPcm(std::int16_t sample);

}  // namespace Engine
