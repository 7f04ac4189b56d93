#pragma once

#include <cmath>
#include <concepts>

#include "fixedpoint/fp.h"

namespace FixedPoint {

/// The rule of `FP::FromFloat`, in the precision of `Real`. Processors disagree on casts that are out of range, so
/// those never reach the cast.
template <std::floating_point Real>
[[nodiscard]] FP FromReal(Real value) {
    constexpr Real kLimit = 0x1p63;
    const Real raw = value * FixLut::ONE + (value < 0 ? Real{-0.5} : Real{0.5});
    if (std::isnan(raw)) {
        return FP::_0;
    }
    if (std::isinf(raw) || raw <= -kLimit) {
        return FP::min;
    }
    return raw >= kLimit ? FP::max : FP::ParseRaw(static_cast<std::int64_t>(raw));
}

}  // namespace FixedPoint
