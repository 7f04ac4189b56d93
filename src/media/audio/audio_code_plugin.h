#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace Torvik::Audio {

/// The rates of AMR narrowband, from 4.75 to 12.2 kbit/s. The last two are not rates, and compress nothing.
enum class AudioCodeMode { MR475, MR515, MR59, MR67, MR74, MR795, MR102, MR122, MRDTX, MODE_COUNT };

/// The speech codec for scripts; "speech_codec.h" has the formats. Each function gives nothing when it fails.
struct AudioCodePlugin {
    static constexpr const char* IMPORT_NAME = "audioplugin";

    [[nodiscard]] static std::optional<std::string> Compress(const std::vector<float>& samples, int mode);
    [[nodiscard]] static std::optional<std::vector<float>> Decompress(const std::string& compressedData,
                                                                      std::uint32_t& decodeSize);
    /// The speech at twice its volume. The caller destroys the clip.
    [[nodiscard]] static Engine::Handle<Engine::SoundClip> CreateAudioClip(
        const std::optional<std::string>& compressData);
};

}  // namespace Torvik::Audio
