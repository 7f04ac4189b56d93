#include "fixedpoint/fp_math.h"

#include <stdexcept>

namespace FixedPoint::FPMath {
namespace {

/// The entry for `x`, in a table with one entry to each thousandth.
template <class Table>
std::int64_t LookUp(const Table& table, std::int64_t x) {
    const auto index = static_cast<std::uint64_t>(x * Precision >> FixLut::PRECISION);
    return index < table.size() ? table[index] : 0;
}

/// The tables cover half a turn, and each further half turn flips the sign. Written without branches, since angles
/// are hard to predict.
template <class Table>
FP LookUpAngle(const Table& table, FP angle) {
    const std::int64_t remainder = angle.rawValue % FP::pi.rawValue;
    const std::int64_t borrow = remainder >> (FixLut::NUM_BITS - 1);
    const std::int64_t halfTurns = angle.rawValue / FP::pi.rawValue + borrow;
    const std::int64_t sign = 1 - 2 * (halfTurns & 1);
    return FP::ParseRaw(sign * LookUp(table, remainder + (borrow & FP::pi.rawValue)));
}

constexpr FP From16Bits(std::int64_t units) {
    return FP::ParseRaw(units << (FixLut::PRECISION - 16));
}

/// The arc tangent on [0, 1] is t times this polynomial in t^2, highest power first.
constexpr std::array kArcTangent{From16Bits(-883),  From16Bits(3767),   From16Bits(-7945),
                                 From16Bits(12821), From16Bits(-21822), From16Bits(65536)};
constexpr FP kQuarterTurn = From16Bits(102943);
constexpr FP kHalfTurn = From16Bits(205887);

FP Halve(FP x) {
    return FP::ParseRaw(x.rawValue >> 1);
}

/// For numbers that are not negative.
FP SaturatingProduct(FP a, FP b) {
    return (__int128_t{a.rawValue} * b.rawValue >> FixLut::PRECISION) > FP::max.rawValue ? FP::max : a * b;
}

/// 2^x for 0 <= x < 43: the series of e^(fraction * ln 2), doubled for each whole unit.
FP Pow2OfPositive(FP x) {
    FP sum = FP::_1;
    FP term = FP::_1;
    for (int i = 1; term != 0; ++i) {
        term = Fractions(x) * term * FP::Ln2 / i;
        sum += term;
    }
    return SaturatingProduct(sum, Pow2(x.AsInt()));
}

FP ExpOfPositive(FP x) {
    constexpr int kLastTerm = 29;
    constexpr int kLastSmallTerm = 16;
    constexpr FP kSmall = FP::ParseRaw(500);
    constexpr FP kNegligible = FP::ParseRaw(20);

    // Beyond 10 the series would need more terms than it is given.
    if (x > 10) {
        const FP root = ExpOfPositive(Halve(x));
        return SaturatingProduct(root, root);
    }
    FP sum = 1 + x;
    FP term = x;
    for (int i = 2; i <= kLastTerm; ++i) {
        term *= x / i;
        sum += term;
        if (term < (i < kLastSmallTerm ? kNegligible : kSmall)) {
            break;
        }
    }
    return sum;
}

/// Extends an exponential to negative arguments. From `limit` up its result does not fit.
FP Exponential(FP (&ofPositive)(FP), FP x, int limit) {
    const FP power = x >= limit || x <= -limit ? FP::max : ofPositive(Abs(x));
    return x < 0 ? 1 / power : power;
}

}  // namespace

FP Sin(FP x) {
    return LookUpAngle(FixLut::SinLut, x);
}

FP Cos(FP x) {
    return LookUpAngle(FixLut::CosLut, x);
}

void SinCos(FP x, FP& sin, FP& cos) {
    sin = Sin(x);
    cos = Cos(x);
}

FP Acos(FP x) {
    return x < -1 || x > 1 ? FP::_0 : FP::ParseRaw(LookUp(FixLut::ACosLut, (x + 1).rawValue));
}

FP Atan2(FP y, FP x) {
    const FP run = Abs(x);
    const FP rise = Abs(y);
    const FP slope = 1 / Max(run, rise) * Min(run, rise);
    const FP slopeSquared = slope * slope;
    FP polynomial;
    for (const FP coefficient : kArcTangent) {
        polynomial = polynomial * slopeSquared + coefficient;
    }
    FP angle = slope * polynomial;
    if (run < rise) {
        angle = kQuarterTurn - angle;
    }
    if (x < 0) {
        angle = kHalfTurn - angle;
    }
    return y < 0 ? -angle : angle;
}

FP Min(std::span<const FP> values) {
    return values.empty() ? FP::_0 : *std::min_element(values.begin(), values.end());
}

FP Max(std::span<const FP> values) {
    return values.empty() ? FP::_0 : *std::max_element(values.begin(), values.end());
}

FP LerpAngle(FP from, FP to, FP t) {
    FP turn = Repeat(to - from, FP::pi2);
    if (turn > FP::pi) {
        turn -= FP::pi2;
    }
    return Lerp(from, from + turn, t);
}

FP Pow2(FP x) {
    return Exponential(Pow2OfPositive, x, FixLut::INTEGER_BITS - 1);
}

FP Log2(FP x) {
    if (x <= 0) {
        throw std::out_of_range("Non-positive value passed to Ln (argument x)");
    }
    FP logarithm;
    for (; x < 1; x *= 2) {
        logarithm -= 1;
    }
    for (; x >= 2; x = Halve(x)) {
        logarithm += 1;
    }
    // Squaring doubles the logarithm, which moves its next bit in front of the point.
    for (FP bit = FP::_0_50; bit != 0; bit = Halve(bit)) {
        x *= x;
        if (x >= 2) {
            x = Halve(x);
            logarithm += bit;
        }
    }
    return logarithm;
}

FP Pow(FP base, FP exp) {
    if (base == 1 || exp == 0) {
        return FP::_1;
    }
    if (base == 0) {
        return exp < 0 ? FP::max : FP::_0;
    }
    if (exp.fractional() != 0) {
        return Pow2(Log2(base) * exp);
    }
    std::int32_t power = exp.AsInt();
    if (power < 0) {
        base = 1 / base;
        power = (-exp).AsInt();
    }
    FP result = FP::_1;
    for (; power > 0; power >>= 1) {
        if (power % 2 != 0) {
            result *= base;
        }
        base *= base;
    }
    return result;
}

FP Exp(FP x) {
    return x == 1 ? FP::e : Exponential(ExpOfPositive, x, 30);
}

}  // namespace FixedPoint::FPMath
