/*
 * Checks fixed-point numbers with 20 fractional bits against slower methods and against fixed raw
 * values. Products and quotients of many operand pairs, edge values among them, are compared with
 * two reference functions that need no integer wider than 64 bits. The other tests pin single
 * results of rounding, wrapping, conversion and text. Many expectations are raw integers, where
 * 1048576 stands for one, so that an error of a single step shows.
 */
#include "fixedpoint/fp.h"

#include <gtest/gtest.h>

#include <random>

#include "base/text.h"
#include "numbers.h"

namespace FixedPoint {
namespace {

/// The product from partial products, in wrapping 64-bit arithmetic.
FP SplitProduct(FP a, FP b) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. With the integer part
    // floored and the fraction not negative, the sum floors too: Raw(-3) * Raw(3) splits -3 into
    // -1 and 1048573, which gives -3 + 0 + (3145719 >> 20 = 2) = -1.
    const auto bits = [](std::int64_t n) { return static_cast<std::uint64_t>(n); };
    return Raw(bits(a.integer()) * bits(b.rawValue) + bits(b.integer()) * bits(a.fractional()) +
               (bits(a.fractional()) * bits(b.fractional()) >> 20));
}

/// The quotient by long division with one guard bit.
FP LongDivision(FP x, FP y) {
    // Zero is caught before the signs are compared, so -1 / 0 gives the maximum as well.
    if (y == 0) {
        return FP::max;
    }
    const bool negative = (x < 0) != (y < 0);
    std::uint64_t remainder = (x < 0 ? -x : x).rawValue;
    const std::uint64_t divisor = (y < 0 ? -y : y).rawValue;
    std::uint64_t quotient = 0;
    // The quotient is built with 21 fractional bits, one more than the result keeps. A pass shifts
    // the remainder left as far as its leading zeros allow, so one division yields several bits.
    for (int bit = 21; bit >= 0 && remainder != 0; --bit, remainder <<= 1) {
        const int shift = std::min(FP::CountLeadingZeroes(remainder), bit);
        remainder <<= shift;
        bit -= shift;
        const std::uint64_t digits = remainder / divisor;
        remainder %= divisor;
        // Digits that the shift by bit would push out of 64 bits mean overflow, so the result
        // saturates by sign.
        if ((digits & ~(~std::uint64_t{0} >> bit)) != 0) {
            return negative ? FP::min : FP::max;
        }
        quotient += digits << bit;
    }
    // The guard bit rounds a half away from zero, because the sign returns afterwards: 2 / 3
    // arrives as 1398101, and 1398102 >> 1 = 699051.
    const FP magnitude = Raw((quotient + 1) >> 1);
    return negative ? -magnitude : magnitude;
}

TEST(FP, WideArithmeticGivesTheBitsOfTheSchoolbookMethods) {
    std::mt19937_64 random(1);
    std::vector<FP> numbers{FP::min,   FP::max, FP::_0,  FP::_1,        FP::minus_one,
                            FP::_0_50, Raw(1),  Raw(-1), Raw(1LL << 43)};
    while (numbers.size() < 500) {
        const auto bits = static_cast<std::int64_t>(random());
        // The shift by 0 to 63 spreads the magnitudes; unshifted values would nearly all be huge.
        numbers.push_back(Raw(bits >> random() % 64));
    }
    for (const FP a : numbers) {
        for (const FP b : numbers) {
            ASSERT_EQ(a * b, SplitProduct(a, b)) << a.rawValue << " * " << b.rawValue;
            ASSERT_EQ(a / b, LongDivision(a, b)) << a.rawValue << " / " << b.rawValue;
        }
    }
}

TEST(FP, ProductsFloorQuotientsRoundAndSumsWrap) {
    EXPECT_EQ(Raw(-3) * Raw(3), Raw(-1));
    EXPECT_EQ(Raw(-1048577) * FP::_0_50, Raw(-524289));
    EXPECT_EQ(FP::_2 / 3, Raw(699051));
    EXPECT_EQ(FP::max / FP::_0_50, FP::max);
    EXPECT_EQ(FP::min / FP::_0_50, FP::min);
    EXPECT_EQ(FP::minus_one / 0, FP::max);
    EXPECT_EQ(FP::max + FP::epsilon, FP::min);
    EXPECT_EQ(Num(-7.5) % 2, Num(-1.5));
    EXPECT_EQ(Num(7.5) % 0, Num(7.5));
    // The lowest 64-bit integer % -1 is undefined in C++, so this pair must not reach the built-in
    // operator.
    EXPECT_EQ(FP::min % Raw(-1), FP::_0);
    // In raw form the product is 3 * 2^64 + 6 * 2^20, and wrapping leaves 6.
    EXPECT_EQ(FP::_3 * ((std::int64_t{1} << 44) + 2), FP::_6);
    EXPECT_TRUE(2 - FP::_0_50 > 1);
}

TEST(FP, ComputedConstantsKeepTheirRawValues) {
    // Raw values are pinned because some differ from the nearest step: 0.05 would round to 52429,
    // and pi_quarter cuts 3294199 / 4 = 823549.75 down.
    const std::pair<FP, std::int64_t> constants[] = {
        {FP::_0_001, 1049},       {FP::_0_05, 52430},     {FP::_0_066, 69905},         {FP::_0_20, 209716},
        {FP::_0_33, 349525},      {FP::_0_95, 996146},    {FP::_1_10, 1153434},        {FP::pi, 3294199},
        {FP::pi_quarter, 823549}, {FP::pi_half, 1647099}, {FP::pi_180, 18301},         {FP::one_div_pi2, 166886},
        {FP::e, 2850323},         {FP::Ln2, 726817},      {FP::Log2Min, -137438953472}};
    for (const auto& [constant, raw] : constants) {
        EXPECT_EQ(constant.rawValue, raw);
    }
}

TEST(FP, FloorsAndCeilingsAreTrueOnBothSidesOfZero) {
    for (const float value : {-2.0F, -1.5F, -0.5F, 0.0F, 0.5F, 1.5F, 2.0F}) {
        EXPECT_EQ(Num(value).AsInt(), std::floor(value));
        EXPECT_EQ(Num(value).CeilToInt(), std::ceil(value));
        EXPECT_EQ(Num(value).AsDoubleCeil(), std::ceil(value));
    }
    EXPECT_EQ(FP::CountLeadingZeroes(0), 64);
}

TEST(FP, FloatsRoundInSinglePrecisionAndNeverOverflowTheCast) {
    EXPECT_EQ(FP::FromFloat(-0.1F), Raw(-104858));
    // 8388609 fits a float, but 8388609.5 does not and ties to the even 8388610.
    EXPECT_EQ(FP::FromFloat(Raw(8388609).AsFloat()), Raw(8388610));
    EXPECT_EQ(FP::FromFloat(1e20F), FP::max);
    EXPECT_EQ(FP::FromFloat(-1e20F), FP::min);
    EXPECT_EQ(FP::FromFloat(INFINITY), FP::min);
    EXPECT_EQ(FP::FromFloat(NAN), FP::_0);
}

TEST(FP, EachParserHasItsOwnRounding) {
    // Excess digits are cut, not rounded: 0.05000114 * 1048576 = 52429.995 becomes 52429.
    const std::pair<const char*, std::int64_t> decimals[] = {{"", 0},         {"1.5", 1572864}, {"-.5", -524288},
                                                             {"1.", 1048576}, {"0.1", 104857},  {"0.123456789", 129453},
                                                             {"+2", 2097152}, {" 2 ", 2097152}, {"0.05000114", 52429}};
    for (const auto& [text, raw] : decimals) {
        EXPECT_EQ(FP::Parse(text), Raw(raw)) << text;
    }
    // This parser rounds 104857.6 up, divides at the colon and ignores a third part.
    const std::pair<const char*, FP> factors[] = {
        {"", FP::_0}, {" 3 ", FP::_3}, {"0.1", Raw(104858)}, {"3 : 4:9", FP::_0_75}, {"1:0", FP::max}};
    for (const auto& [text, number] : factors) {
        EXPECT_EQ(FP::FromFactorString(text), number) << text;
    }
    EXPECT_EQ(FP::ParseUnsafe("100.3"), Raw(105172173));
}

TEST(FP, MalformedTextThrows) {
    for (const char* text : {"2^3", "1e5", "abc", "-", " ", "1.2.3", "1.x"}) {
        EXPECT_THROW((void)FP::Parse(text), Base::FormatError) << text;
    }
    EXPECT_THROW((void)FP::Parse("9223372036854775808"), std::overflow_error);
    EXPECT_THROW((void)FP::ParseUnsafe(""), Base::FormatError);
    EXPECT_THROW((void)FP::FromFactorString("1:x"), Base::FormatError);
    EXPECT_THROW((void)FP::FromFactorString("abc"), std::out_of_range);
}

TEST(FP, TextHasEightDecimalsWithoutTrailingZeros) {
    // Ties in the ninth decimal go to the even digit: 0.001953125 ends in 12, 0.005859375 in 38.
    const std::pair<FP, const char*> cases[] = {{FP::_0, "0"},
                                                {FP::_100, "100"},
                                                {-FP::_0_50, "-0.5"},
                                                {FP::pi, "3.14159298"},
                                                {FP::epsilon, "0.00000095"},
                                                {Raw(2048), "0.00195312"},
                                                {Raw(6144), "0.00585938"},
                                                {FP::min, "-8796093022208"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.ToString(), text);
    }
    EXPECT_EQ(FP::Parse(FP::min.ToString()), FP::min);
    EXPECT_EQ(FP::pi.ToString("F2"), "3.14");
    EXPECT_EQ(FP::_1_50.ToSmartString(), "1.5 | 1572864");
    EXPECT_EQ(FP::_0.Serialize("none"), "0");
}

}  // namespace
}  // namespace FixedPoint
