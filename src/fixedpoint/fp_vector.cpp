/*
 * Computes the lengths and hashes of vectors, and turns points. A three-component length is found
 * in steps: pick a range, scale the vector to suit it, sum the squares, then undo the scaling on
 * the result. Both length methods must undo exactly what `ScaledSumOfSquares` did for that range.
 * Two-component lengths are not rescaled.
 */
#include "fixedpoint/fp_vector.h"

#include <initializer_list>

#include "fixedpoint/fp_geometry.h"

namespace FixedPoint {
namespace {

std::int32_t CombineHashes(std::initializer_list<FP> components) {
    std::uint32_t hash = 0;
    for (const FP component : components) {
        // The multiplication makes order count, so (1, 2) and (2, 1) mix differently. Unsigned
        // arithmetic lets it wrap.
        hash = hash * 397 ^ static_cast<std::uint32_t>(component.GetHashCode());
    }
    return static_cast<std::int32_t>(hash);
}

/// Whether a vector's squares would overflow, or lose a component, unless it is scaled first.
enum class Range { Large, Ordinary, Small };

Range RangeOf(FPVector3 v) {
    const auto [x, y, z] = FPMath::Abs(v);
    if (FPMath::Max(x, y, z) > FP::_10000) {
        return Range::Large;
    }
    // One component below 0.01 is enough for `Small`, even a zero: (3, 4, 0) becomes (300, 400,
    // 0), whose root 500 is divided back to 5.
    return x >= FP::_0_01 && y >= FP::_0_01 && z >= FP::_0_01 ? Range::Ordinary : Range::Small;
}

FP ScaledSumOfSquares(FPVector3 v, Range range) {
    if (range == Range::Large) {
        v = FPMath::Divide(v, FP::_10000);
    } else if (range == Range::Small) {
        v = PerComponent(std::multiplies(), v, FP::_100);
    }
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

}  // namespace

FP FPVector2::sqrMagnitude() const {
    return FPMath::Dot(*this, *this);
}

FP FPVector2::magnitude() const {
    return FPMath::Sqrt(sqrMagnitude());
}

FPVector2 FPVector2::normalized() const {
    return FPMath::Normalize(*this);
}

FPVector2 FPVector2::RotatePoint(FPVector2 point, FPVector2 axis, FP theta) {
    return axis + FPMath::Rotate(point - axis, theta);
}

std::int32_t FPVector2::GetHashCode() const {
    return CombineHashes({x, y});
}

FP FPVector3::sqrMagnitude() const {
    const Range range = RangeOf(*this);
    const FP sum = ScaledSumOfSquares(*this, range);
    if (range == Range::Large) {
        return sum * FP::_10000 * FP::_10000;
    }
    // The squares grew by 100 * 100, hence one division by 10000.
    return range == Range::Small ? sum / FP::_10000 : sum;
}

FP FPVector3::magnitude() const {
    const Range range = RangeOf(*this);
    const FP root = FPMath::Sqrt(ScaledSumOfSquares(*this, range));
    if (range == Range::Large) {
        return root * FP::_10000;
    }
    return range == Range::Small ? root / FP::_100 : root;
}

FPVector3 FPVector3::normalized() const {
    return FPMath::Normalize(*this);
}

FP FPVector3::magnitude2D() const {
    // Works on x and z alone, without the rescaling of `magnitude`.
    return FPMath::Sqrt(sqrMagnitude2D());
}

std::int32_t FPVector3::GetHashCode() const {
    return CombineHashes({x, y, z});
}

std::int32_t FPVector4::GetHashCode() const {
    return CombineHashes({x, y, z, w});
}

}  // namespace FixedPoint
