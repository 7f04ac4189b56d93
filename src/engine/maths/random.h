#pragma once

#include <cstdint>
#include <random>

#include "engine/maths/maths.h"

namespace Engine {

/// Random numbers for looks: not for secrets, nor for anything that two devices must agree on.
/// A generator belongs to one thread at a time.
class Random {
public:
    /// Starts somewhere else on every run.
    Random();
    explicit Random(std::int32_t seed) { Seed(seed); }

    /// The main thread's generator, which the scripts draw from too.
    [[nodiscard]] static Random& Shared();

    /// The same seed gives the same numbers again.
    void Seed(std::int32_t seed) { m_engine.seed(static_cast<std::uint32_t>(seed)); }

    /// Never `to`, unless it equals `from`. The bounds may come in either order.
    [[nodiscard]] int Integer(int from, int to);
    /// Both bounds can come up.
    [[nodiscard]] float Float(float from = 0.0f, float to = 1.0f);

    [[nodiscard]] Vector2 InCircle();
    [[nodiscard]] Vector3 InSphere();
    [[nodiscard]] Vector3 Direction();

private:
    std::mt19937 m_engine;
};

}  // namespace Engine
