#pragma once

#include <cmath>
#include <limits>

namespace UI {

/// A float as an integer, held within the integers' range: infinities give the ends, and a NaN gives 0.
[[nodiscard]] inline int SaturatedInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto kLowest = static_cast<float>(std::numeric_limits<int>::min());
    // The largest float below 2^31.
    constexpr float kHighest = 2147483520.0f;
    return value <= kLowest ? std::numeric_limits<int>::min() : static_cast<int>(std::fmin(value, kHighest));
}

[[nodiscard]] inline int RoundToInt(float value) {
    return SaturatedInt(std::round(value));
}

[[nodiscard]] inline int CeilToInt(float value) {
    return SaturatedInt(std::ceil(value));
}

}  // namespace UI
