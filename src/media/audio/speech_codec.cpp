/*
 * Converts between float samples and AMR files held in memory, one frame at a time. Each direction
 * has a function that gives the size needed, so that the caller can provide the room, and one that
 * converts. The converting functions repeat that reckoning and refuse before they write anything,
 * so a failure leaves the output and the size untouched. Each call has its own codec state, which
 * runs through all its frames in order.
 */
#include "media/audio/speech_codec.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/sound_clip.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 6> kMagic{'#', '!', 'A', 'M', 'R', '\n'};
// 20 milliseconds at 8,000 samples a second.
constexpr std::uint32_t kFrameSamples = 160;
// Only the first eight entries of `kFrameBytes` can be asked for when compressing.
constexpr int kSpeechModes = 8;
/// By frame type, with the header byte: the speech modes, comfort noise, six that are not ours, and "no data".
constexpr std::array<std::uint32_t, 16> kFrameBytes{13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 0, 1};

using PcmFrame = std::array<std::int16_t, kFrameSamples>;
/// With room to spare: the codec works in whole words.
using CodedFrame = std::array<std::uint8_t, 64>;

// The frame type is in bits 3 to 6 of the header byte: 0x3C gives 7, a frame of 32 bytes.
std::uint32_t FrameBytes(std::uint8_t header) {
    return kFrameBytes[header >> 3 & 0x0f];
}

/// Nothing unless `data` is the magic and then whole frames.
std::optional<std::uint32_t> CountSamples(Bytes data) {
    // The length is checked first, as `first` must not reach past the end.
    if (data.size() < kMagic.size() || !std::ranges::equal(data.first(kMagic.size()), kMagic)) {
        return std::nullopt;
    }
    std::uint32_t samples = 0;
    for (data = data.subspan(kMagic.size()); !data.empty(); samples += kFrameSamples) {
        const std::uint32_t size = FrameBytes(data.front());
        // A size of 0 marks a type that is not accepted, and would also keep the loop from
        // advancing. The last test keeps the sum from wrapping. Comfort noise and "no data" count
        // as 160 samples too: the magic and two frames of 32 bytes, 70 bytes in all, give 320.
        if (size == 0 || size > data.size() || samples > std::numeric_limits<std::uint32_t>::max() - kFrameSamples) {
            return std::nullopt;
        }
        data = data.subspan(size);
    }
    return samples;
}

}  // namespace

std::uint32_t AudioCode_CalcCompressSize(const float*, std::uint32_t count, int mode) {
    if (mode < 0 || mode >= kSpeechModes) {
        return 0;
    }
    // Rounds up without adding to `count`, which could overflow. 400 samples make 3 frames, so
    // mode 7 needs 6 + 3 * 32 = 102 bytes; no samples need just the 6 of the magic.
    const std::uint32_t frames = count / kFrameSamples + (count % kFrameSamples != 0 ? 1 : 0);
    return kMagic.size() + frames * kFrameBytes[mode];
}

bool AudioCode_Compress(const float* samples, std::uint32_t count, std::uint8_t* output, std::uint32_t* size,
                        int mode) {
    const std::uint32_t needed = AudioCode_CalcCompressSize(samples, count, mode);
    // The 0 turns discontinuous transmission off, so every frame is coded as speech and has the
    // fixed size of its mode.
    const std::unique_ptr<void, decltype(&Encoder_Interface_exit)> encoder(Encoder_Interface_init(0),
                                                                           &Encoder_Interface_exit);
    if (needed == 0 || needed > *size || !encoder) {
        return false;
    }
    output = std::ranges::copy(kMagic, output).out;
    for (std::span rest(samples, count); !rest.empty();) {
        const std::size_t taken = std::min<std::size_t>(rest.size(), kFrameSamples);
        // Starts as zeros, which are the silence that fills a short last frame: of 400 samples the
        // third frame takes 80 and leaves 80 at zero.
        PcmFrame pcm{};
        CodedFrame coded{};
        std::ranges::transform(rest.first(taken), pcm.begin(), &Engine::ToPcm);
        Encoder_Interface_Encode(encoder.get(), static_cast<Mode>(mode), pcm.data(), coded.data(), 1);
        output = std::copy_n(coded.begin(), kFrameBytes[mode], output);
        rest = rest.subspan(taken);
    }
    *size = needed;
    return true;
}

std::uint32_t AudioCode_CalcDecompressSize(const std::uint8_t* data, std::uint32_t length) {
    // Data that is the magic alone also gives 0, though `AudioCode_Decompress` accepts it.
    return CountSamples({data, length}).value_or(0);
}

bool AudioCode_Decompress(const std::uint8_t* data, std::uint32_t length, float* output, std::uint32_t* count) {
    const std::optional<std::uint32_t> needed = CountSamples({data, length});
    const std::unique_ptr<void, decltype(&Decoder_Interface_exit)> decoder(Decoder_Interface_init(),
                                                                           &Decoder_Interface_exit);
    if (!needed || *needed > *count || !decoder) {
        return false;
    }
    // `CountSamples` has walked the same frames, so each size here is at least 1 and within the
    // data.
    for (Bytes rest = Bytes(data, length).subspan(kMagic.size()); !rest.empty();) {
        const std::uint32_t size = FrameBytes(rest.front());
        CodedFrame coded{};
        PcmFrame pcm{};
        // The largest frame has 32 bytes and fits the buffer of 64; the rest stays zero.
        std::ranges::copy(rest.first(size), coded.begin());
        Decoder_Interface_Decode(decoder.get(), coded.data(), pcm.data(), 0);
        output = std::ranges::transform(pcm, output, &Engine::FromPcm).out;
        rest = rest.subspan(size);
    }
    *count = *needed;
    return true;
}
