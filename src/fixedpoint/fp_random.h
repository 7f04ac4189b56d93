#pragma once

#include <cstdint>

#include "fixedpoint/fp_vector.h"

namespace FixedPoint {

/// A xorshift generator for battles: one seed gives one sequence on every device. A copy carries on by itself.
/// Seed 0 never leaves 0, so don't use it.
struct FPRandom {
    static constexpr std::int32_t SIZE = 4;

    /// What the next draw is made from.
    std::uint32_t state = 0;

    FPRandom() = default;
    explicit FPRandom(std::uint32_t seed) { SetState(seed); }

    void SetState(std::uint32_t seed);

    bool NextBool();
    /// Any 32-bit integer.
    std::int32_t NextInt();
    /// Below `max`.
    std::int32_t NextInt(std::int32_t max);
    /// Up to and including `max`.
    std::int32_t NextInt(std::int32_t min, std::int32_t max);

    /// In [0, 1), in steps of 2^-16. The forms with bounds scale it.
    FP NextFp();
    FP NextFp(FP max) { return max * NextFp(); }
    FP NextFp(FP min, FP max) { return min + NextFp(max - min); }

    /// One draw to each component, x first.
    FPVector2 NextFpVector2() { return {NextFp(), NextFp()}; }
    FPVector2 NextFpVector2(FPVector2 max) { return NextFpVector2() * max; }
    FPVector2 NextFpVector2(FPVector2 min, FPVector2 max) { return min + NextFpVector2(max - min); }
    FPVector3 NextFpVector3() { return {NextFp(), NextFp(), NextFp()}; }
    FPVector3 NextFpVector3(FPVector3 max) { return NextFpVector3() * max; }
    FPVector3 NextFpVector3(FPVector3 min, FPVector3 max) { return min + NextFpVector3(max - min); }
    FPVector4 NextFpVector4() { return {NextFp(), NextFp(), NextFp(), NextFp()}; }
    FPVector4 NextFpVector4(FPVector4 max) { return NextFpVector4() * max; }
    FPVector4 NextFpVector4(FPVector4 min, FPVector4 max) { return min + NextFpVector4(max - min); }

    /// Spread evenly over the unit circle, and over the unit sphere.
    FPVector2 NextDirection2D();
    FPVector3 NextDirection3D();

    bool operator==(const FPRandom&) const = default;

private:
    std::uint32_t NextState();
};

static_assert(sizeof(FPRandom) == FPRandom::SIZE);

}  // namespace FixedPoint
