/*
 * Turns float samples or an encoded file into the 16-bit samples that a clip keeps. Both
 * constructors feed `Append`, which converts and limits the length, and finish with `Validate`.
 * For a file, libsndfile pulls its bytes through the callbacks of `MemoryFile`. The device's copy
 * is made later, from the stored samples.
 */
#include "engine/audio/sound_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/text.h"
#include "engine/audio/voice.h"

namespace Engine {
namespace {

constexpr float kPcmScale = 32768.0f;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
/// About 45 minutes of stereo. A small file can claim, and even decode to, any length.
constexpr std::size_t kMaxSamples = std::size_t{1} << 28;

/// Bytes in memory, as libsndfile reads a file.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        // Clamping the offset before adding keeps the position between 0 and the length. With 100
        // bytes, moving 50 on from 90 ends at 100.
        const sf_count_t length = Length(self);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : length;
        return Of(self).position = origin + std::clamp(offset, -origin, length - origin);
    }

    static sf_count_t Read(void* to, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // `copy` stops at the end of the bytes, where it returns 0, but throws for a position
        // beyond it; the clamp in `Seek` rules that out.
        const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(to), count, file.position));
        file.position += copied;
        return copied;
    }

    // Only a view, so the file's bytes must outlive the decoding.
    std::string_view bytes;
    sf_count_t position = 0;
};

}  // namespace

std::int16_t ToPcm(float sample) {
    // 0.5 becomes 16384, while 1 would become 32768, one more than 16 bits hold, and is clipped to
    // 32767. NaN is replaced first because `clamp` would let it through.
    const float scaled = std::isnan(sample) ? 0.0f : std::clamp(sample * kPcmScale, -kPcmScale, kPcmScale - 1.0f);
    return static_cast<std::int16_t>(std::lrint(scaled));
}

float FromPcm(std::int16_t sample) {
    return static_cast<float>(sample) / kPcmScale;
}

SoundClip::SoundClip(const std::vector<float>& samples, int channels, int rate) : m_channels(channels), m_rate(rate) {
    Append(samples);
    Validate();
}

SoundClip::SoundClip(std::string_view file) {
    MemoryFile memory{file};
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
    SF_INFO info{};
    // Closes the sound on every way out, including the throws below. `memory` is declared earlier,
    // so it is still there when that happens.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&io, SFM_READ, &info, &memory),
                                                              &sf_close);
    if (!sound) {
        throw Base::FormatError(fmt::format("not a sound: {}", sf_strerror(nullptr)));
    }
    m_channels = info.channels;
    m_rate = info.samplerate;

    constexpr sf_count_t kBlockFrames = 4096;
    std::vector<float> block(kBlockFrames * m_channels);
    // Reads block by block until nothing comes, instead of reserving what the header claims;
    // `Append` stops a sound that grows too long.
    while (const sf_count_t frames = sf_readf_float(sound.get(), block.data(), kBlockFrames)) {
        Append(std::span(block).first(frames * m_channels));
    }
    // A read returns 0 both at the end and on an error, so only this tells them apart.
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR) {
        throw Base::FormatError(fmt::format("the sound is damaged: {}", sf_strerror(sound.get())));
    }
    Validate();
    m_samples.shrink_to_fit();
}

std::vector<float> SoundClip::Samples() const {
    std::vector<float> samples(m_samples.size());
    std::ranges::transform(m_samples, samples.begin(), &FromPcm);
    return samples;
}

std::shared_ptr<const SoundDevice::Buffer> SoundClip::DeviceBuffer() {
    // Making a `Buffer` opens the sound device, so a clip that is merely loaded leaves it closed.
    // Later calls share the same buffer.
    if (!m_buffer) {
        m_buffer = std::make_shared<SoundDevice::Buffer>(m_samples, m_channels, m_rate);
    }
    return m_buffer;
}

void SoundClip::Append(std::span<const float> samples) {
    const std::size_t had = m_samples.size();
    // Checked before the resize, so a refused block allocates nothing. The limit also keeps the
    // count within the `int` that `Frames` casts to.
    if (had + samples.size() > kMaxSamples) {
        throw std::invalid_argument("the sound is too long");
    }
    m_samples.resize(had + samples.size());
    std::ranges::transform(samples, m_samples.data() + had, &ToPcm);
}

void SoundClip::Validate() const {
    // Comes first because the remainder below divides by the channels. Five samples in two
    // channels fail there.
    if (m_channels != 1 && m_channels != 2) {
        throw std::invalid_argument(fmt::format("a sound has one or two channels, not {}", m_channels));
    }
    if (m_rate < kMinRate || m_rate > kMaxRate) {
        throw std::invalid_argument(fmt::format("a sound cannot have {} samples a second", m_rate));
    }
    if (m_samples.empty() || m_samples.size() % m_channels != 0) {
        throw std::invalid_argument("a sound needs samples, and as many in each channel");
    }
}

}  // namespace Engine
