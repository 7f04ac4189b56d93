/*
 * Converts floats into fixed point through `FromReal`, and rounds values to eight decimals on the
 * way out to floating point.
 */
#include "fixedpoint/fp.h"

#include <cmath>

#include "fixedpoint/real_conversion.h"

namespace FixedPoint {
namespace {

double RoundToPrintedDecimals(double value) {
    // Ties follow the current rounding mode, to even by default.
    return std::nearbyint(value * FP::TO_STRING_PRECISION_V) / FP::TO_STRING_PRECISION_V;
}

}  // namespace

FP FP::FromFloat(float value) {
    return FromReal(value);
}

float FP::AsFloatRounded() const {
    return static_cast<float>(RoundToPrintedDecimals(AsFloat()));
}

double FP::AsDoubleRounded() const {
    return RoundToPrintedDecimals(AsDouble());
}

}  // namespace FixedPoint
