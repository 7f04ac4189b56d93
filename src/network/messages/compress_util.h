#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace Torvik::Network {

struct CompressUtil {
    /// A frame of 1 MiB could otherwise expand to 1 GiB.
    static constexpr std::size_t kMaxInflatedBytes = 16 << 20;

    /// Inflates raw DEFLATE. Any thread. Throws `Base::FormatError` for data that is damaged, cut short or too large.
    [[nodiscard]] static std::string UncompressBuffer(std::int32_t id, std::string_view compressed);

    /// Logs the sizes and the time of each inflation.
    static inline std::atomic<bool> DebugLog = false;
};

}  // namespace Torvik::Network
