/*
 * Wraps the speech codec's buffer functions in strings and vectors. Both directions first ask for
 * the size, then allocate, then convert, and give an empty optional if the codec refuses.
 * `CreateAudioClip` builds on `Decompress` to make a sound clip that can be played.
 */
#include "media/audio/audio_code_plugin.h"

#include "media/audio/speech_codec.h"

namespace Torvik::Audio {
namespace {

constexpr int kSpeechRate = 8000;
constexpr float kPlaybackGain = 2.0f;

}  // namespace

std::optional<std::string> AudioCodePlugin::Compress(const std::vector<float>& samples, int mode) {
    const auto count = static_cast<std::uint32_t>(samples.size());
    std::uint32_t size = AudioCode_CalcCompressSize(samples.data(), count, mode);
    std::string compressed(size, '\0');
    if (!AudioCode_Compress(samples.data(), count, reinterpret_cast<std::uint8_t*>(compressed.data()), &size, mode)) {
        return std::nullopt;
    }
    return compressed;
}

std::optional<std::vector<float>> AudioCodePlugin::Decompress(const std::string& compressedData,
                                                              std::uint32_t& decodeSize) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(compressedData.data());
    // The string holds bytes, zeros among them, so its length is passed along and no terminator is
    // relied on.
    const auto length = static_cast<std::uint32_t>(compressedData.size());
    decodeSize = AudioCode_CalcDecompressSize(data, length);
    std::vector<float> samples(decodeSize);
    if (!AudioCode_Decompress(data, length, samples.data(), &decodeSize)) {
        return std::nullopt;
    }
    return samples;
}

Engine::Handle<Engine::SoundClip> AudioCodePlugin::CreateAudioClip(const std::optional<std::string>& compressData) {
    std::uint32_t decodeSize = 0;
    auto samples = compressData ? Decompress(*compressData, decodeSize) : std::nullopt;
    // Missing data, a failed decoding and a result without samples all end in a null clip.
    if (!samples || samples->empty()) {
        return nullptr;
    }
    // The clip holds 16 bits a sample, and clips what the gain takes beyond them.
    for (float& sample : *samples) {
        sample *= kPlaybackGain;
    }
    // One channel at 8000 samples a second, so 4000 samples last half a second.
    const auto clip = Engine::Create<Engine::SoundClip>(*samples, 1, kSpeechRate);
    clip->SetName("AMR");
    return clip;
}

}  // namespace Torvik::Audio
