#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace Torvik::Experimental::RTC::TestBlocks {

using Pixels = std::array<std::uint8_t, 64>;

/// Blocks of every kind a picture has: flat, smooth, noisy, edged, two-toned, with and without alpha. Between them
/// they make the encoder choose each of its modes.
inline Pixels RandomBlock(std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<int> small(-12, 12);
    const std::array<int, 4> first{byte(random), byte(random), byte(random), byte(random)};
    const std::array<int, 4> second{byte(random), byte(random), byte(random), byte(random)};
    const int chosen = kind(random);
    const int slope = small(random);
    Pixels pixels{};
    for (int pixel = 0; pixel < 16; ++pixel) {
        const int x = pixel & 3;
        const int y = pixel >> 2;
        for (int channel = 0; channel < 4; ++channel) {
            int value = first[channel];
            if (chosen == 1) {
                value += slope * x + (slope / 2) * y * (channel + 1);
            } else if (chosen == 2) {
                value += small(random);
            } else if (chosen == 3) {
                value = x + y < 3 ? first[channel] : second[channel];
            } else if (chosen == 4) {
                value = ((x ^ y) & 1) != 0 ? first[channel] + small(random) : second[channel] + small(random);
            }
            pixels[pixel * 4 + channel] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
    }
    return pixels;
}

}  // namespace Torvik::Experimental::RTC::TestBlocks
