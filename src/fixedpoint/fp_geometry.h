#pragma once

#include "fixedpoint/fp_math.h"
#include "fixedpoint/fp_vector.h"

/// Functions of fixed-point vectors. None throws: a length of zero gives `zero`, 0 or the vector unchanged. Which of
/// the two products and quotients each one uses is part of its result, so a tidier formula would be a different game.
namespace FixedPoint::FPMath {

[[nodiscard]] constexpr FP Sum(FPVector2 v) {
    return v.x + v.y;
}

[[nodiscard]] constexpr FP Sum(FPVector3 v) {
    return v.x + v.y + v.z;
}

[[nodiscard]] constexpr FP Sum(FPVector4 v) {
    return v.x + v.y + v.z + v.w;
}

template <Vector V>
[[nodiscard]] constexpr V Abs(V v) {
    return PerComponent([](FP component) { return Abs(component); }, v);
}

template <Vector V>
[[nodiscard]] constexpr V Min(V a, V b) {
    return PerComponent(Min<FP>, a, b);
}

template <Vector V>
[[nodiscard]] constexpr V Max(V a, V b) {
    return PerComponent(Max<FP>, a, b);
}

[[nodiscard]] constexpr FPVector2 Clamp(FPVector2 v, FPVector2 min, FPVector2 max) {
    return PerComponent(Clamp<FP>, v, min, max);
}

template <Vector V>
[[nodiscard]] constexpr FP Dot(V a, V b) {
    return Sum(a * b);
}

[[nodiscard]] FP Cross(FPVector2 a, FPVector2 b);
[[nodiscard]] FPVector2 Cross(FPVector2 a, FP s);
[[nodiscard]] FPVector2 Cross(FP s, FPVector2 a);
[[nodiscard]] FPVector3 Cross(FPVector3 a, FPVector3 b);

template <Vector V>
[[nodiscard]] FP MagnitudeSqr(V v) {
    if constexpr (SpatialVector<V>) {
        return v.sqrMagnitude();
    } else {
        return Dot(v, v);
    }
}

template <Vector V>
[[nodiscard]] FP Magnitude(V v) {
    if constexpr (SpatialVector<V>) {
        return v.magnitude();
    } else {
        return Sqrt(Dot(v, v));
    }
}

template <Vector V>
[[nodiscard]] FP DistanceSqr(V a, V b) {
    return MagnitudeSqr(a - b);
}

template <Vector V>
[[nodiscard]] FP Distance(V a, V b) {
    return Magnitude(a - b);
}

/// Too short a vector gives `zero`, but an `FPVector4` gives `max` in every component unless it is `zero` itself.
template <Vector V>
[[nodiscard]] V Normalize(V v, FP& magnitude) {
    magnitude = Magnitude(v);
    return v == V::zero ? v : v / magnitude;
}

template <Vector V>
[[nodiscard]] V Normalize(V v) {
    FP magnitude;
    return Normalize(v, magnitude);
}

template <Vector V>
[[nodiscard]] V MagnitudeSet(V v, FP length) {
    return Normalize(v) * length;
}

[[nodiscard]] inline FPVector3 NormalizeTo(FPVector3 v, std::int32_t length) {
    return MagnitudeSet(v, FP::FromInt(length));
}

/// Shortens a vector that is longer than `length`.
[[nodiscard]] FPVector2 ClampMagnitude(FPVector2 v, FP length);
[[nodiscard]] FPVector3 MagnitudeClamp(FPVector3 v, FP length);
[[nodiscard]] FPVector4 MagnitudeClamp(FPVector4 v, FP length);

template <SpatialVector V>
[[nodiscard]] constexpr V LerpUnclamped(V from, V to, FP t) {
    return from + PerComponent(std::multiplies(), to - from, t);
}

template <SpatialVector V>
[[nodiscard]] constexpr V Lerp(V from, V to, FP t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Rounds, where the vectors' own operator truncates.
template <SpatialVector V>
[[nodiscard]] constexpr V Divide(V v, FP b) {
    return PerComponent(std::divides(), v, b);
}

template <SpatialVector V>
[[nodiscard]] constexpr V Divide(V v, FP m, FP b) {
    return Divide(PerComponent(std::multiplies(), v, m), b);
}

/// For vectors of length 1.
template <SpatialVector V>
[[nodiscard]] FP RadiansSkipNormalize(V a, V b) {
    return Acos(Clamp(Dot(a, b), FP::minus_one, FP::_1));
}

template <SpatialVector V>
[[nodiscard]] FP Radians(V a, V b) {
    return RadiansSkipNormalize(Normalize(a), Normalize(b));
}

/// Negative when the turn from `a` to `b` is clockwise.
[[nodiscard]] FP RadiansSigned(FPVector2 a, FPVector2 b);
[[nodiscard]] FP RadiansSignedSkipNormalize(FPVector2 a, FPVector2 b);

/// In degrees.
[[nodiscard]] FP Angle(FPVector2 a, FPVector2 b);
[[nodiscard]] FP Angle(FPVector3 a, FPVector3 b);
[[nodiscard]] FP AngleSigned(FPVector3 a, FPVector3 b, FPVector3 axis);

/// The turn from `a` to `b` about the vertical, up to a full one: in whole degrees, or in radians. A vector that
/// already lies on the ground plane is taken to have length 1.
[[nodiscard]] std::int32_t RotationAngleXZ2D(FPVector3 a, FPVector3 b);
[[nodiscard]] FP RotationAngleXZ2DRadians(FPVector3 a, FPVector3 b);

[[nodiscard]] FPVector2 Reflect(FPVector2 vector, FPVector2 normal);
[[nodiscard]] FPVector3 Reflect(FPVector3 vector, FPVector3 normal);
[[nodiscard]] FPVector3 Project(FPVector3 vector, FPVector3 normal);
[[nodiscard]] FPVector3 ProjectOnPlane(FPVector3 vector, FPVector3 planeNormal);

/// Never overshoots. A negative `maxDelta` moves away.
[[nodiscard]] FPVector3 MoveTowards(FPVector3 current, FPVector3 target, FP maxDelta);

/// Counter-clockwise.
[[nodiscard]] FPVector2 Rotate(FPVector2 vector, FP angle);
/// Unlike `FPVector2::RotatePoint`, snaps the turned offset to whole units.
[[nodiscard]] FPVector2 RotatePoint(FPVector2 point, FPVector2 axis, FP theta);

/// From the space with these axes and the origin `trans`, or from the upright space that looks along `forward`.
[[nodiscard]] FPVector3 Transform(const FPVector3& point, const FPVector3& axisX, const FPVector3& axisY,
                                  const FPVector3& axisZ, const FPVector3& trans);
[[nodiscard]] FPVector3 Transform(const FPVector3& point, const FPVector3& forward, const FPVector3& trans);

}  // namespace FixedPoint::FPMath
