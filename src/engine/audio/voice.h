#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/event.h"

/// The device's side of clips and sources. Main thread only.
namespace Engine::SoundDevice {

class Context;

/// Raised once a frame while the device is open: the last chance to adjust voices before they are mixed.
[[nodiscard]] Base::Event<>& OnMixing();

/// Samples that the device can play.
class Buffer {
public:
    /// One or two channels. Throws if the device has no room.
    Buffer(std::span<const std::int16_t> samples, int channels, int rate);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

private:
    friend class Voice;

    std::shared_ptr<Context> m_context;
    unsigned m_name = 0;
};

/// One playing of a buffer, which it keeps alive. It waits for the first `Adjust`, and stops when it is destroyed.
class Voice {
public:
    /// Throws when all of the device's voices are taken.
    Voice(std::shared_ptr<const Buffer> buffer, int firstFrame);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// A speed that is not positive holds the voice where it is.
    void Adjust(float gain, float speed, bool loop);
    [[nodiscard]] bool HasEnded() const;
    /// Seconds into the buffer.
    [[nodiscard]] float Position() const;

private:
    [[nodiscard]] int State() const;

    std::shared_ptr<const Buffer> m_buffer;
    unsigned m_name = 0;
};

}  // namespace Engine::SoundDevice
