#pragma once

namespace Engine {

/// Each curve comes in three forms: slow at the start, at the end, and at both.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
};
// clang-format on

/// Maps 0 to 0 and 1 to 1, exactly, and clamps `t` to those. The `Back` curves overshoot on the way.
[[nodiscard]] float Eased(Ease ease, float t);

}  // namespace Engine
