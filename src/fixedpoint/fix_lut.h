#pragma once

#include <array>
#include <cstdint>

/// The layout of a fixed-point number, and the tables behind its trigonometry.
namespace FixedPoint::FixLut {

inline constexpr std::int32_t PRECISION = 20;
inline constexpr std::int32_t NUM_BITS = 64;
inline constexpr std::int32_t INTEGER_BITS = NUM_BITS - PRECISION;
inline constexpr std::int64_t ONE = std::int64_t{1} << PRECISION;
inline constexpr std::int64_t HALF = ONE / 2;
inline constexpr std::int64_t ZERO = 0;
inline constexpr std::int64_t FRACTION_MASK = ONE - 1;
inline constexpr std::int64_t INTEGER_MASK = ~FRACTION_MASK;
inline constexpr std::int64_t FRACTION_RANGE = ONE;

/// Raw values for each milliradian of half a turn. The angles are running sums in single precision, so they drift a
/// little. Recorded battles depend on that drift.
extern const std::array<std::int32_t, 3141> SinLut;
extern const std::array<std::int32_t, 3142> CosLut;
extern const std::array<std::int64_t, 3142> TanLut;

/// Raw radians for cosines spaced evenly from -1 to 1.
extern const std::array<std::int64_t, 2000> ACosLut;

}  // namespace FixedPoint::FixLut
