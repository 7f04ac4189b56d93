#pragma once

#include <cmath>
#include <string>

#include "base/text.h"

namespace Ilvo {

inline constexpr float kKilobyte = 1024.0f;
inline constexpr float kMegabyte = 1048576.0f;

[[nodiscard]] inline float TruncateToHundredths(float value) {
    return std::trunc(value * 100.0f) * 0.01f;
}

/// "1024.00KB" for a megabyte, and "1.00MB" for a byte more. Never rounded up.
[[nodiscard]] inline std::string ByteText(float bytes) {
    return bytes > kMegabyte ? Base::Format("{0:f2}MB", TruncateToHundredths(bytes / kMegabyte))
                             : Base::Format("{0:f2}KB", TruncateToHundredths(bytes / kKilobyte));
}

}  // namespace Ilvo
