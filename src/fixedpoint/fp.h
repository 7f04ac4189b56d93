#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "fixedpoint/custom_serializer.h"
#include "fixedpoint/fix_lut.h"

namespace FixedPoint {

/// Compares and hashes numbers or vectors by their raw values.
template <class T>
struct EqualityComparer {
    static const EqualityComparer instance;

    [[nodiscard]] constexpr bool Equals(T a, T b) const { return a == b; }
    [[nodiscard]] constexpr std::int32_t GetHashCode(T value) const { return value.GetHashCode(); }
};

template <class T>
inline constexpr EqualityComparer<T> EqualityComparer<T>::instance{};

/// A number with 44 integer bits and 20 fraction bits. Every device computes the same bits from the same inputs.
///
/// Sums and products wrap. A product rounds down. A quotient rounds to nearest and saturates, and dividing by zero
/// gives `max`. Either operand may be an integer, which stands for that whole number. There is no constructor from an
/// integer, since it would hide whether it meant `FromLong` or `ParseRaw`.
struct FP {
    static constexpr std::int32_t SIZE = 8;
    static constexpr std::int32_t TO_STRING_PRECISION = 8;
    static constexpr std::int64_t TO_STRING_PRECISION_V = 100'000'000;
    static constexpr std::int64_t LOG2_MAX = 0x1F'0000'0000;
    static constexpr std::int64_t LOG2_MIN = -0x20'0000'0000;

    static const FP max, min;
    /// The range within which the vectors' plain products are exact.
    static const FP usable_max, usable_min;
    static const FP _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _15, _20, _50, _60, _99, _100, _180, _200, _360, _500,
        _800, _1000, _2000, _3000, _4000, _5000, _10000, _100000, _65536, _1000000;
    static const FP _0_001, _0_01, _0_02, _0_03, _0_04, _0_05, _0_066, _0_10, _0_20, _0_25, _0_33, _0_50, _0_75, _0_95,
        _0_99, _1_01, _1_10, _1_50;
    static const FP minus_one, pi, pi2, pi_quarter, pi_half, pi_180, one_div_pi2, epsilon, e, Log2Max, Log2Min, Ln2;

    /// The number times 2^20.
    std::int64_t rawValue = 0;

    constexpr FP() = default;

    [[nodiscard]] static constexpr FP ParseRaw(std::int64_t raw) { return FromBits(static_cast<Bits>(raw)); }
    [[nodiscard]] static constexpr FP FromInt(std::int32_t n) { return FromLong(n); }
    [[nodiscard]] static constexpr FP FromLong(std::int64_t n) { return ParseRaw(n << FixLut::PRECISION); }
    [[nodiscard]] static constexpr FP Parse(std::int64_t n) { return FromLong(n); }

    /// Rounds half away from zero, in single precision. Out of range it saturates, except that positive infinity gives
    /// `min`; NaN gives zero.
    [[nodiscard]] static FP FromFloat(float value);
    [[nodiscard]] static FP ParseUnsafe(float value) { return FromFloat(value); }

    /// Reads "-12.5" with integer arithmetic: eight decimals count, and the rest is cut off. Empty text is zero.
    /// Throws `Base::FormatError` on other text and `std::overflow_error` when the digits exceed 64 bits.
    [[nodiscard]] static FP Parse(std::string_view text);
    /// Reads through a double and rounds. Throws `Base::FormatError`.
    [[nodiscard]] static FP ParseUnsafe(std::string_view text);
    /// Reads an integer, a decimal (through a float) or a ratio such as "3:4". Empty text is zero. Throws as `Parse`
    /// does on a bad side of a ratio, and `std::out_of_range` on text that is none of the three.
    [[nodiscard]] static FP FromFactorString(std::string_view text);

    /// The floor, and what lies above it as a raw value.
    [[nodiscard]] constexpr std::int64_t integer() const { return rawValue >> FixLut::PRECISION; }
    [[nodiscard]] constexpr std::int64_t fractional() const { return rawValue & FixLut::FRACTION_MASK; }

    [[nodiscard]] constexpr std::int64_t AsLong() const { return integer(); }
    [[nodiscard]] constexpr std::int32_t AsInt() const { return static_cast<std::int32_t>(integer()); }
    [[nodiscard]] constexpr std::int64_t CeilToLong() const { return integer() + (fractional() != 0 ? 1 : 0); }
    [[nodiscard]] constexpr std::int32_t CeilToInt() const { return static_cast<std::int32_t>(CeilToLong()); }
    [[nodiscard]] constexpr float AsFloat() const { return static_cast<float>(rawValue) / FixLut::ONE; }
    [[nodiscard]] constexpr double AsDouble() const { return static_cast<double>(rawValue) / FixLut::ONE; }
    [[nodiscard]] constexpr double AsDoubleFloor() const { return static_cast<double>(AsLong()); }
    [[nodiscard]] constexpr double AsDoubleCeil() const { return static_cast<double>(CeilToLong()); }
    /// Rounded to eight decimals, ties to even.
    [[nodiscard]] float AsFloatRounded() const;
    [[nodiscard]] double AsDoubleRounded() const;

    constexpr explicit operator std::int32_t() const { return AsInt(); }
    constexpr explicit operator std::int64_t() const { return AsLong(); }
    constexpr explicit operator float() const { return AsFloat(); }
    constexpr explicit operator double() const { return AsDouble(); }

    /// At most eight decimals, without trailing zeros. Parsing the text may give one raw unit less.
    [[nodiscard]] std::string ToString() const;
    /// With a number format such as "F2".
    [[nodiscard]] std::string ToString(std::string_view format) const;
    /// "1.5 | 1572864".
    [[nodiscard]] std::string ToSmartString() const;
    [[nodiscard]] std::string Serialize(std::string_view /*emptyStr*/) const { return ToString(); }
    void Deserialize(std::string_view text) { *this = Parse(text); }

    [[nodiscard]] constexpr bool Equals(FP other) const { return rawValue == other.rawValue; }
    [[nodiscard]] constexpr int CompareTo(FP other) const {
        return (rawValue > other.rawValue) - (rawValue < other.rawValue);
    }
    [[nodiscard]] constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(rawValue ^ (rawValue >> 32));
    }

    [[nodiscard]] static constexpr bool FP_Equal(FP a, FP b) { return a.rawValue == b.rawValue; }
    [[nodiscard]] static constexpr bool FP_Bigger(FP a, FP b) { return a.rawValue > b.rawValue; }
    [[nodiscard]] static constexpr bool FP_BiggerOrEqual(FP a, FP b) { return a.rawValue >= b.rawValue; }
    [[nodiscard]] static constexpr bool FP_Less(FP a, FP b) { return a.rawValue < b.rawValue; }
    [[nodiscard]] static constexpr bool FP_LessOrEqual(FP a, FP b) { return a.rawValue <= b.rawValue; }
    [[nodiscard]] static constexpr FP FastMul(FP a, FP b) { return a * b; }
    [[nodiscard]] static constexpr int CountLeadingZeroes(std::uint64_t bits) { return std::countl_zero(bits); }

    using EqualityComparer = FixedPoint::EqualityComparer<FP>;

    struct Comparer {
        static const Comparer instance;
        [[nodiscard]] constexpr int Compare(FP x, FP y) const { return x.CompareTo(y); }
    };

private:
    using Bits = std::uint64_t;

    /// One side of an operator: a number or an integer, never a float.
    struct Operand {
        std::int64_t raw;

        constexpr Operand(FP number) : raw(number.rawValue) {}
        constexpr Operand(std::signed_integral auto n) : raw(std::int64_t{n} << FixLut::PRECISION) {}

        [[nodiscard]] constexpr Bits Wrapping() const { return static_cast<Bits>(raw); }
        [[nodiscard]] constexpr Bits Magnitude() const { return raw < 0 ? -Wrapping() : Wrapping(); }
    };

    static constexpr FP FromBits(Bits bits) {
        FP number;
        number.rawValue = static_cast<std::int64_t>(bits);
        return number;
    }

    /// `whole` and eight `decimals`, truncated.
    static constexpr FP FromDecimal(std::int64_t whole, std::int64_t decimals) {
        return whole + ParseRaw((decimals << FixLut::PRECISION) / TO_STRING_PRECISION_V);
    }

    static constexpr FP Quotient(Operand a, Operand b);

public:
    constexpr FP operator+() const { return *this; }
    constexpr FP operator-() const { return 0 - *this; }

    friend constexpr FP operator+(Operand a, Operand b) { return FromBits(a.Wrapping() + b.Wrapping()); }
    friend constexpr FP operator-(Operand a, Operand b) { return FromBits(a.Wrapping() - b.Wrapping()); }
    friend constexpr FP operator*(Operand a, Operand b) {
        return FromBits(static_cast<Bits>(__int128_t{a.raw} * b.raw >> FixLut::PRECISION));
    }
    friend constexpr FP operator/(Operand a, Operand b) { return Quotient(a, b); }

    /// Has the sign of `a`, and is `a` itself when `b` is zero.
    friend constexpr FP operator%(Operand a, Operand b) {
        if (b.raw == 0) {
            return ParseRaw(a.raw);
        }
        return ParseRaw(b.raw == -1 ? 0 : a.raw % b.raw);
    }

    constexpr FP& operator+=(Operand other) { return *this = *this + other; }
    constexpr FP& operator-=(Operand other) { return *this = *this - other; }
    constexpr FP& operator*=(Operand other) { return *this = *this * other; }
    constexpr FP& operator/=(Operand other) { return *this = *this / other; }
    constexpr FP& operator%=(Operand other) { return *this = *this % other; }

    friend constexpr bool operator==(Operand a, Operand b) { return a.raw == b.raw; }
    friend constexpr std::strong_ordering operator<=>(Operand a, Operand b) { return a.raw <=> b.raw; }
};

static_assert(sizeof(FP) == FP::SIZE && ICustomSerializer<FP>);

constexpr FP FP::Quotient(Operand a, Operand b) {
    constexpr int kShift = FixLut::PRECISION + 1;  // One bit more than is kept, to round by.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (b.raw == 0) {
        return ParseRaw(kLargest);
    }
    const bool negative = (a.raw ^ b.raw) < 0;
    const Bits dividend = a.Magnitude();
    const Bits divisor = b.Magnitude();
    const Bits overflow = dividend >> (FixLut::NUM_BITS - kShift);
    if (overflow >= divisor) {
        return ParseRaw(negative ? ~kLargest : kLargest);
    }
    const Bits doubled =
        overflow == 0 ? (dividend << kShift) / divisor : static_cast<Bits>((__uint128_t{dividend} << kShift) / divisor);
    const Bits rounded = (doubled + 1) >> 1;
    return FromBits(negative ? -rounded : rounded);
}

inline constexpr FP::Comparer FP::Comparer::instance{};

inline constexpr FP FP::max = ParseRaw(std::numeric_limits<std::int64_t>::max());
inline constexpr FP FP::min = ParseRaw(std::numeric_limits<std::int64_t>::min());
inline constexpr FP FP::usable_max = FromInt(2048);
inline constexpr FP FP::usable_min = FromInt(-2048);

inline constexpr FP FP::_0 = FromInt(0);
inline constexpr FP FP::_1 = FromInt(1);
inline constexpr FP FP::_2 = FromInt(2);
inline constexpr FP FP::_3 = FromInt(3);
inline constexpr FP FP::_4 = FromInt(4);
inline constexpr FP FP::_5 = FromInt(5);
inline constexpr FP FP::_6 = FromInt(6);
inline constexpr FP FP::_7 = FromInt(7);
inline constexpr FP FP::_8 = FromInt(8);
inline constexpr FP FP::_9 = FromInt(9);
inline constexpr FP FP::_10 = FromInt(10);
inline constexpr FP FP::_15 = FromInt(15);
inline constexpr FP FP::_20 = FromInt(20);
inline constexpr FP FP::_50 = FromInt(50);
inline constexpr FP FP::_60 = FromInt(60);
inline constexpr FP FP::_99 = FromInt(99);
inline constexpr FP FP::_100 = FromInt(100);
inline constexpr FP FP::_180 = FromInt(180);
inline constexpr FP FP::_200 = FromInt(200);
inline constexpr FP FP::_360 = FromInt(360);
inline constexpr FP FP::_500 = FromInt(500);
inline constexpr FP FP::_800 = FromInt(800);
inline constexpr FP FP::_1000 = FromInt(1000);
inline constexpr FP FP::_2000 = FromInt(2000);
inline constexpr FP FP::_3000 = FromInt(3000);
inline constexpr FP FP::_4000 = FromInt(4000);
inline constexpr FP FP::_5000 = FromInt(5000);
inline constexpr FP FP::_10000 = FromInt(10000);
inline constexpr FP FP::_100000 = FromInt(100000);
inline constexpr FP FP::_65536 = FromInt(65536);
inline constexpr FP FP::_1000000 = FromInt(1000000);

inline constexpr FP FP::_0_001 = _1 / _1000;
inline constexpr FP FP::_0_01 = _1 / _100;
inline constexpr FP FP::_0_02 = _0_01 * 2;
inline constexpr FP FP::_0_03 = _0_01 * 3;
inline constexpr FP FP::_0_04 = _0_01 * 4;
inline constexpr FP FP::_0_05 = _0_01 * 5;
inline constexpr FP FP::_0_066 = _1 / _15;
inline constexpr FP FP::_0_10 = _1 / _10;
inline constexpr FP FP::_0_20 = _0_10 * 2;
inline constexpr FP FP::_0_25 = _1 / _4;
inline constexpr FP FP::_0_33 = _1 / _3;
inline constexpr FP FP::_0_50 = _1 / _2;
inline constexpr FP FP::_0_75 = _1 - _0_25;
inline constexpr FP FP::_0_95 = _1 - _0_05;
inline constexpr FP FP::_0_99 = _1 - _0_01;
inline constexpr FP FP::_1_01 = _1 + _0_01;
inline constexpr FP FP::_1_10 = _1 + _0_10;
inline constexpr FP FP::_1_50 = _1 + _0_50;

inline constexpr FP FP::minus_one = -_1;
inline constexpr FP FP::pi = FromDecimal(3, 14159300);
inline constexpr FP FP::pi2 = pi * 2;
inline constexpr FP FP::pi_quarter = pi * _0_25;
inline constexpr FP FP::pi_half = pi * _0_50;
inline constexpr FP FP::pi_180 = pi / _180;
inline constexpr FP FP::one_div_pi2 = _1 / pi2;
inline constexpr FP FP::epsilon = ParseRaw(1);
inline constexpr FP FP::e = FromDecimal(2, 71828000);
inline constexpr FP FP::Log2Max = ParseRaw(LOG2_MAX);
inline constexpr FP FP::Log2Min = ParseRaw(LOG2_MIN);
inline constexpr FP FP::Ln2 = FromDecimal(0, 69314718);

}  // namespace FixedPoint

template <>
struct std::hash<FixedPoint::FP> {
    std::size_t operator()(FixedPoint::FP number) const noexcept { return static_cast<std::size_t>(number.rawValue); }
};
