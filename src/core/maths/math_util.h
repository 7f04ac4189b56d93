#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Framework::Utils::NonEngine {

/// The two use opposite byte orders, so they are not each other's inverse.
class MathUtil {
public:
    /// Eight bytes, the most significant first.
    [[nodiscard]] static std::string LongToBytes(std::int64_t l) {
        std::string bytes;
        for (int shift = 56; shift >= 0; shift -= 8) {
            bytes += static_cast<char>(l >> shift);
        }
        return bytes;
    }

    /// From the first one to eight bytes, the least significant first. Throws `std::out_of_range` when there are none.
    [[nodiscard]] static std::int64_t PadToLong(std::string_view bytes) {
        if (bytes.empty()) {
            throw std::out_of_range("there is no byte to make a number of");
        }
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < std::min(bytes.size(), sizeof number); ++i) {
            number |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        }
        return static_cast<std::int64_t>(number);
    }
};

}  // namespace Framework::Utils::NonEngine
