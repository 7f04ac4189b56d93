#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/maths/maths.h"

namespace Engine {
namespace Detail {

/// A NaN reads "nan", whatever its sign bit.
inline std::string ShownNumber(float value) {
    return std::isnan(value) ? std::string("nan") : fmt::format("{}", value);
}

}  // namespace Detail

/// Throws `std::invalid_argument` naming `what` and the value unless it is a finite number.
inline void RequireFinite(std::string_view what, float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("{} is {}, not a finite number", what, Detail::ShownNumber(value)));
    }
}

/// Throws `std::invalid_argument` naming `what` and the colour unless each of its channels is a finite number.
inline void RequireFinite(std::string_view what, Color value) {
    if (!std::isfinite(value.r) || !std::isfinite(value.g) || !std::isfinite(value.b) || !std::isfinite(value.a)) {
        throw std::invalid_argument(fmt::format("{} is ({}, {}, {}, {}), not a finite colour", what,
                                                Detail::ShownNumber(value.r), Detail::ShownNumber(value.g),
                                                Detail::ShownNumber(value.b), Detail::ShownNumber(value.a)));
    }
}

}  // namespace Engine
