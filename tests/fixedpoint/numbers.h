#pragma once

#include <ostream>

#include "fixedpoint/fp_vector.h"

/// Short ways to write numbers in tests, and to see them when one fails.
namespace FixedPoint {

inline FP Raw(std::int64_t raw) {
    return FP::ParseRaw(raw);
}

/// For values that a float holds exactly.
inline FP Num(float value) {
    return FP::FromFloat(value);
}

inline FPVector2 Vec(float x, float y) {
    return {Num(x), Num(y)};
}

inline FPVector3 Vec(float x, float y, float z) {
    return {Num(x), Num(y), Num(z)};
}

inline FPVector4 Vec(float x, float y, float z, float w) {
    return {Num(x), Num(y), Num(z), Num(w)};
}

inline void PrintTo(FP number, std::ostream* out) {
    *out << number.ToSmartString();
}

template <SpatialVector V>
void PrintTo(const V& vector, std::ostream* out) {
    *out << vector.ToString();
}

}  // namespace FixedPoint
