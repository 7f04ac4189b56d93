#include "fixedpoint/fp_math.h"

#include <gtest/gtest.h>

#include <random>

#include "numbers.h"

namespace FixedPoint {
namespace {

using namespace FPMath;

std::int64_t EntryFor(long double value) {
    return std::llround(static_cast<float>(value) * 1048576.0F);
}

TEST(FixLut, EveryEntryAgreesWithTheMathsLibrary) {
    float angle = 0;
    for (std::size_t i = 0; i < FixLut::CosLut.size(); ++i, angle += 0.001F) {
        ASSERT_TRUE(i == FixLut::SinLut.size() || FixLut::SinLut[i] == EntryFor(sinl(angle))) << i;
        ASSERT_EQ(FixLut::CosLut[i], EntryFor(cosl(angle))) << i;
        ASSERT_EQ(FixLut::TanLut[i], EntryFor(tanl(angle))) << i;
    }
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(FixLut::ACosLut[i], EntryFor(acosl(static_cast<float>(2 * i) / 1999.0F - 1))) << i;
    }
    EXPECT_EQ(FixLut::SinLut[3140], 1717);
    EXPECT_EQ(FixLut::TanLut[1571], -4743448576);
    EXPECT_EQ(FixLut::ACosLut[1998], 46910);
}

TEST(FPMath, TrigonometryReadsWholeMilliradians) {
    EXPECT_EQ(Sin(FP::pi_half), FP::_1);
    EXPECT_EQ(Sin(-FP::pi_half), FP::minus_one);
    EXPECT_EQ(Sin(FP::pi - FP::epsilon), FP::_0);
    EXPECT_EQ(Cos(FP::pi), FP::minus_one);
    EXPECT_EQ(Cos(-FP::pi), FP::minus_one);
    for (const int turns : {0, 1, -1, 2'000'000'000, -2'000'000'000}) {
        EXPECT_EQ(Sin(1 + FP::pi2 * turns), Raw(882341));
        EXPECT_EQ(Sin(1 + FP::pi + FP::pi2 * turns), Raw(-882341));
    }
    EXPECT_EQ(Acos(FP::minus_one), FP::pi);
    EXPECT_EQ(Acos(FP::_1), FP::_0);
    EXPECT_EQ(Acos(Num(-1.5)), FP::_0);
    EXPECT_EQ(Atan2(FP::_1, FP::_1), Raw(823584));
    EXPECT_EQ(Atan2(FP::_0, FP::minus_one), Raw(3294192));
    EXPECT_EQ(Atan2(FP::minus_one, FP::_0), Raw(-1647088));
    EXPECT_EQ(Atan2(FP::minus_one, FP::minus_one), Raw(-2470608));
    EXPECT_EQ(Atan2(FP::_0, FP::_0), FP::_0);
}

TEST(FPMath, SqrtIsTheIntegerRootOnBothSidesOfEverySquare) {
    std::mt19937_64 random(2);
    for (int i = 0; i < 100'000; ++i) {
        const std::int64_t root = 1 + (random() % 3'037'000'498 >> i % 32);
        ASSERT_EQ(Sqrt(Raw(root * root)), Raw(root << 10));
        ASSERT_EQ(Sqrt(Raw(root * root - 1)), Raw((root - 1) << 10));
    }
    EXPECT_EQ(Sqrt(FP::max), Raw(3'037'000'499LL << 10));
    for (const FP negative : {Raw(-1), Raw(-2), FP::minus_one, FP::min}) {
        EXPECT_EQ(Sqrt(negative), FP::_0);
        EXPECT_EQ(Rsqrt(negative), FP::_0);
    }
    EXPECT_EQ(Rsqrt(FP::_4), FP::_0_50);
}

TEST(FPMath, ExponentialsAreCloseWhileTheyFitAndThenSaturate) {
    for (FP x = Num(-29.75); x < 30; x += FP::_0_25) {
        const double expected = std::exp(x.AsDouble());
        EXPECT_NEAR(Exp(x).AsDouble(), expected, expected * 1e-4 + 2e-6) << x.ToString();
    }
    for (FP x = Num(-42.75); x < 43; x += FP::_0_25) {
        const double expected = std::exp2(x.AsDouble());
        EXPECT_NEAR(Pow2(x).AsDouble(), expected, expected * 1e-5 + 2e-6) << x.ToString();
    }
    for (const FP x : {Num(43), Num(44), Num(64), FP::max}) {
        EXPECT_EQ(Pow2(x), FP::max);
        EXPECT_EQ(Exp(x), FP::max);
        EXPECT_EQ(Pow2(-x), FP::_0);
    }
    EXPECT_GT(Pow2(43 - FP::epsilon), 0);
    EXPECT_EQ(Exp(Num(29.875)), FP::max);
    EXPECT_EQ(Exp(FP::min), FP::_0);
    EXPECT_EQ(Exp(FP::_1), FP::e);
}

TEST(FPMath, PowersAndLogarithms) {
    EXPECT_EQ(Log2(FP::_8), FP::_3);
    EXPECT_EQ(Log2(FP::_0_50), FP::minus_one);
    EXPECT_NEAR(Log2(FP::_10).AsDouble(), std::log2(10), 1e-5);
    EXPECT_EQ(Pow(FP::_2, -FP::_2), FP::_0_25);
    EXPECT_EQ(Pow(-FP::_3, FP::_3), Num(-27));
    EXPECT_EQ(Pow(FP::_0, FP::minus_one), FP::max);
    EXPECT_EQ(Pow(FP::_4, FP::_1_50), FP::_8);
    EXPECT_THROW((void)Log2(FP::_0), std::out_of_range);
    EXPECT_THROW((void)Pow(-FP::_4, FP::_0_50), std::out_of_range);
}

TEST(FPMath, RoundingAndWrapping) {
    EXPECT_EQ(RoundToInt(Num(-2.5)), -2);
    EXPECT_EQ(RoundToInt(Num(2.5)), 3);
    EXPECT_EQ(Clamp(FP::_0, FP::_5, FP::_2), FP::_5);
    EXPECT_EQ(Repeat(Num(-1), FP::_10), FP::_9);
    EXPECT_EQ(Repeat(10 - FP::epsilon, FP::_10), FP::_0);
    EXPECT_EQ(LerpAngle(FP::_0, FP::pi2 - 1, FP::_0_50), -FP::_0_50);
    EXPECT_EQ(Min({}), FP::_0);
}

}  // namespace
}  // namespace FixedPoint
