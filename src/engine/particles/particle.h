#pragma once

#include <array>

#include "engine/maths/maths.h"

namespace Engine {

/// One living particle, in the space that its emitter simulates in.
struct Particle {
    static constexpr int kTrailPoints = 8;

    /// From 0 at its birth to 1 at its end.
    [[nodiscard]] float Progress() const noexcept { return age / lifetime; }

    Vector3 position{};
    Vector3 velocity{};
    Color color;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    /// Degrees, and degrees a second.
    float roll = 0.0f;
    float spin = 0.0f;
    /// Where it has been, the latest place first, and how much of the wait for the next entry is over, from 0 to 1.
    std::array<Vector3, kTrailPoints> trail{};
    float trailPhase = 0.0f;
};

}  // namespace Engine
