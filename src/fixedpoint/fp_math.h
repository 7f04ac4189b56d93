#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>

#include "fixedpoint/fp.h"

/// Functions of fixed-point numbers; fp_geometry.h adds those of vectors. All are pure, and angles are radians.
namespace FixedPoint::FPMath {

inline constexpr std::int32_t Precision = 1000;
inline constexpr float FloatPrecision = 1000;
inline constexpr float PrecisionFactor = 0.001F;

template <class T>
concept Scalar = std::same_as<T, FP> || std::signed_integral<T>;

/// The index of the highest set bit; 0 when there is none.
[[nodiscard]] constexpr std::int32_t BitScanReverse(std::uint32_t n) {
    return 31 - std::countl_zero(n | 1);
}

[[nodiscard]] constexpr std::int32_t CountLeadingZeroes(std::uint32_t n) {
    return std::countl_zero(n);
}

/// Read from tables: the angle is cut to whole milliradians.
[[nodiscard]] FP Sin(FP x);
[[nodiscard]] FP Cos(FP x);
void SinCos(FP x, FP& sin, FP& cos);
/// Zero outside [-1, 1].
[[nodiscard]] FP Acos(FP x);
[[nodiscard]] FP Atan2(FP y, FP x);

/// Keeps ten fraction bits, rounding down. Zero for a negative number.
[[nodiscard]] inline FP Sqrt(FP x) {
    // IEEE 754 fixes the bits of a square root, and below 2^52 its floor is the integer root. Above, it may round up.
    constexpr std::int64_t kExactBelow = std::int64_t{1} << 52;
    if (x.rawValue <= 0) {
        return FP::_0;
    }
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(x.rawValue)));
    if (x.rawValue >= kExactBelow && root * root > x.rawValue) [[unlikely]] {
        --root;
    }
    return FP::ParseRaw(root << FixLut::PRECISION / 2);
}

/// 1 / x, truncated; zero for zero.
[[nodiscard]] constexpr FP Rcp(FP x) {
    return x == 0 ? x : FP::ParseRaw(FixLut::ONE * FixLut::ONE / x.rawValue);
}

[[nodiscard]] inline FP Rsqrt(FP x) {
    return Rcp(Sqrt(x));
}

[[nodiscard]] constexpr FP Floor(FP x) {
    return FP::FromLong(x.AsLong());
}

[[nodiscard]] constexpr FP Ceil(FP x) {
    return FP::FromLong(x.CeilToLong());
}

[[nodiscard]] constexpr FP Fractions(FP x) {
    return FP::ParseRaw(x.fractional());
}

/// Halves go up.
[[nodiscard]] constexpr std::int32_t RoundToInt(FP x) {
    return (x + FP::_0_50).AsInt();
}

/// `min` stays `min`.
[[nodiscard]] constexpr FP Abs(FP x) {
    return x < 0 ? -x : x;
}

/// Zero counts as positive.
[[nodiscard]] constexpr FP Sign(FP x) {
    return x < 0 ? FP::minus_one : FP::_1;
}

[[nodiscard]] constexpr bool IsOppositeSign(FP a, FP b) {
    return (a < 0) != (b < 0);
}

[[nodiscard]] constexpr FP SetSameSign(FP target, FP reference) {
    return IsOppositeSign(target, reference) ? -target : target;
}

template <Scalar T>
[[nodiscard]] constexpr T Min(T a, T b) {
    return std::min(a, b);
}

template <Scalar T>
[[nodiscard]] constexpr T Max(T a, T b) {
    return std::max(a, b);
}

[[nodiscard]] constexpr FP Max(FP a, FP b, FP c) {
    return Max(Max(a, b), c);
}

/// Zero when there are no values.
[[nodiscard]] FP Min(std::span<const FP> values);
[[nodiscard]] FP Max(std::span<const FP> values);

/// The bounds may be the wrong way round: `min` is tested first.
template <Scalar T>
[[nodiscard]] constexpr T Clamp(T x, T min, T max) {
    return x < min ? min : Min(x, max);
}

[[nodiscard]] constexpr FP Clamp01(FP x) {
    return Clamp(x, FP::_0, FP::_1);
}

[[nodiscard]] constexpr FP LerpUnclamped(FP from, FP to, FP t) {
    return from + (to - from) * t;
}

[[nodiscard]] constexpr FP Lerp(FP from, FP to, FP t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Wraps into [0, length]. The quotient is rounded, so a value just below a multiple of `length` gives zero.
[[nodiscard]] constexpr FP Repeat(FP value, FP length) {
    return Clamp(value - length * Floor(value / length), FP::_0, length);
}

/// Goes the short way round.
[[nodiscard]] FP LerpAngle(FP from, FP to, FP t);

/// A bare shift: right for powers from 0 to 42, and wraps for others.
[[nodiscard]] constexpr FP Pow2(std::int32_t power) {
    return FP::ParseRaw(FixLut::ONE << (power & (FixLut::NUM_BITS - 1)));
}

/// `max` from 43 up.
[[nodiscard]] FP Pow2(FP x);
/// Throws `std::out_of_range` unless `x` is positive.
[[nodiscard]] FP Log2(FP x);
/// Throws as `Log2` does when `base` is negative and `exp` has a fraction.
[[nodiscard]] FP Pow(FP base, FP exp);
/// `max` when the result does not fit.
[[nodiscard]] FP Exp(FP x);

[[nodiscard]] constexpr FP Divide(FP a, FP b) {
    return a / b;
}

[[nodiscard]] constexpr FP Divide(FP a, FP m, FP b) {
    return a * m / b;
}

}  // namespace FixedPoint::FPMath
