#include "engine/tweens/easing.h"

#include <array>
#include <cmath>

#include "engine/maths/maths.h"

namespace Engine {
namespace {

/// Gives an overshoot of a tenth.
constexpr float kPull = 1.70158f;

/// The form that is slow at the start, of each family in the order of `Ease`.
constexpr std::array<float (*)(float), 5> kCurves = {
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * ((kPull + 1.0f) * t - kPull); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (ease == Ease::Linear || t >= 1.0f) {
        return Clamp01(t);
    }
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kCurves.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1.0f - in(1.0f - t);
        default:
            return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

}  // namespace Engine
