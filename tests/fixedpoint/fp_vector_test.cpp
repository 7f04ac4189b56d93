/*
 * Pins the results of vector arithmetic, geometry helpers and the random generator, down to single
 * raw steps. Two and three components follow other rules than four when a division has a remainder
 * or a zero divisor, or when a product is large, so the same operation is tried on both kinds.
 * Geometry is checked with axes and small whole numbers, and the generator first by its exact
 * draws from a known seed, then by its bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/text.h"
#include "fixedpoint/fp_geometry.h"
#include "fixedpoint/fp_random.h"
#include "numbers.h"

namespace FixedPoint {
namespace {

using namespace FPMath;

TEST(FPVector, SpatialVectorsUseThePlainRulesAndFourVectorsThoseOfNumbers) {
    // With two components the number on the left still divides the vector: 2 / 2 and 4 / 2.
    EXPECT_EQ(FP::_2 / Vec(2, 4), Vec(1, 2));
    // Three components cut 699050.67 down and turn a zero divisor into 0; four round up and give
    // the maximum.
    EXPECT_EQ(Vec(2, 4, 1) / Vec(3, 0, -1), FPVector3(Raw(699050), FP::_0, FP::minus_one));
    EXPECT_EQ(FP::_2 / Vec(2, 3, 0, 8), FPVector4(FP::_1, Raw(699051), FP::max, FP::_0_25));
    // The raw product 2^32 * 2^32 = 2^64 wraps to 0 with two components; four keep the wide
    // product.
    EXPECT_EQ(Vec(4096, 1) * Num(4096), Vec(0, 4096));
    EXPECT_EQ(Vec(4096, 1, 0, 0) * Num(4096), Vec(16777216, 4096, 0, 0));
    EXPECT_EQ(FP::_7 % Vec(2, 0, -4, 8), Vec(1, 7, 3, 7));
    EXPECT_EQ(FPVector2(Raw(1), Raw(2)).GetHashCode(), 397 ^ 2);
}

TEST(FPVector, MagnitudesRescaleByRange) {
    EXPECT_EQ(Vec(3, 4, 0).magnitude(), FP::_5);
    EXPECT_EQ(Vec(1, 2, 2).magnitude(), FP::_3);
    // In raw form 30000 squared is about 10^21, beyond 64 bits, so the length needs a smaller
    // scale first.
    EXPECT_EQ(Vec(30000, 40000, 0).magnitude(), Num(50000));
    EXPECT_EQ(Vec(30000, 40000, 0).sqrMagnitude(), FP::FromLong(2'500'000'000));
    EXPECT_EQ(FPVector2(Raw(1), Raw(1)).normalized(), FPVector2::zero);
    // The length comes out as 0, and dividing by it gives the maximum even for the zero
    // components.
    EXPECT_EQ(Normalize(FPVector4(Raw(1), {}, {}, {})), FPVector4(FP::max, FP::max, FP::max, FP::max));
    EXPECT_EQ(Normalize(FPVector4::zero), FPVector4::zero);
    EXPECT_EQ(ClampMagnitude(Vec(0, 8), FP::_2), Vec(0, 2));
    EXPECT_EQ(MagnitudeClamp(Vec(1, 2, 2), FP::_3), Vec(1, 2, 2));
}

TEST(FPVector, TextIsReadThroughSinglePrecision) {
    EXPECT_EQ(Vec(1.5, -2).Serialize("-"), "1.5|-2");
    EXPECT_EQ(FPVector3::zero.Serialize("-"), "-");
    EXPECT_EQ(Vec(1.5, -2, 0).ToString(), "(1.5, -2, 0)");
    EXPECT_EQ(FPVector2::Parse(" 100.3 | 0.25|extra"), FPVector2(Raw(105172176), FP::_0_25));
    EXPECT_EQ(FPVector3::Parse("empty"), FPVector3::zero);
    EXPECT_THROW((void)FPVector3::Parse("1|2"), std::out_of_range);

    FPVector2 kept = FPVector2::one;
    // The first part is readable and the second is not; kept must not end up half changed.
    EXPECT_THROW(kept.Deserialize("5|"), Base::FormatError);
    EXPECT_THROW(kept.Deserialize("empty"), Base::FormatError);
    EXPECT_EQ(kept, FPVector2::one);
}

TEST(FPGeometry, AnglesAndTheirSigns) {
    constexpr FP kRightAngle = FP::ParseRaw(94342333);
    EXPECT_EQ(Angle(FPVector3::right, FPVector3::up), kRightAngle);
    EXPECT_EQ(Angle(FPVector3::zero, FPVector3::up), FP::_0);
    EXPECT_EQ(AngleSigned(FPVector3::right, FPVector3::up, FPVector3::backward), -kRightAngle);
    EXPECT_EQ(RadiansSigned(Vec(0, 2), Vec(3, 0)), Raw(-1646575));
    EXPECT_EQ(RotationAngleXZ2D(FPVector3::right, FPVector3::forward), 90);
    EXPECT_EQ(RotationAngleXZ2D(FPVector3::forward, FPVector3::right), 270);
    EXPECT_EQ(RotationAngleXZ2D(Vec(2, 0, 0), FPVector3::right), 0);
    // Y is left out: seen in XZ the two are opposite, while in space they are about 109 degrees
    // apart.
    EXPECT_EQ(RotationAngleXZ2D(Vec(1, 1, 1), Vec(-1, 1, -1)), 180);
    EXPECT_EQ(RotationAngleXZ2DRadians(Vec(1, 1, 1), Vec(-1, 1, -1)), FP::pi);
}

TEST(FPGeometry, ProjectsReflectsMovesAndTurns) {
    EXPECT_EQ(Cross(FPVector3::right, FPVector3::up), FPVector3::forward);
    EXPECT_EQ(Project(Vec(1, 2, 3), Vec(0, 2, 0)), Vec(0, 2, 0));
    EXPECT_EQ(ProjectOnPlane(Vec(1, 2, 3), FPVector3::zero), Vec(1, 2, 3));
    EXPECT_EQ(Reflect(Vec(1, -2), FPVector2::up), Vec(1, 2));
    EXPECT_EQ(Reflect(Vec(1, -2, 3), FPVector3::up), Vec(1, 2, 3));
    EXPECT_EQ(MoveTowards(Vec(1, 0, 0), Vec(5, 0, 0), FP::_9), Vec(5, 0, 0));
    EXPECT_EQ(MoveTowards(Vec(1, 0, 0), Vec(5, 0, 0), -FP::_9), Vec(-8, 0, 0));
    // The local Z of 3 goes along right, to 10 + 3 = 13, and the local X of 1 goes to -1 on Z.
    EXPECT_EQ(Transform(Vec(1, 2, 3), FPVector3::right, Vec(10, 0, 0)), Vec(13, 2, -1));
    EXPECT_EQ(RotatePoint(FPVector2::right, FPVector2::zero, FP::pi_quarter), FPVector2::one);
    EXPECT_NEAR(FPVector2::RotatePoint(Vec(2, 1), Vec(1, 1), FP::pi_quarter).y.AsDouble(), 1.7071, 1e-3);
}

TEST(FPRandom, DrawsFromTheStateBeforeItsStep) {
    const FPRandom seeded(1);
    // Copies leave seeded alone, so each draw starts from the state 270369, which with its top bit
    // flipped is this number.
    EXPECT_EQ(FPRandom(seeded).NextInt(), -2147213279);
    EXPECT_TRUE(FPRandom(seeded).NextBool());
    // The upper 16 bits of a state become the upper bits of a 20-bit fraction: 270369 >> 16 = 4,
    // and 4 << 4 = 64.
    EXPECT_EQ(FPRandom(seeded).NextFpVector3(),
              FPVector3(Raw(64), Raw(67634689 >> 16 << 4), Raw(2647435461 >> 16 << 4)));
    // Both ends count, so the range has 2^32 values, which is 0 in 32 bits; the draw is then the
    // lower bound.
    EXPECT_EQ(FPRandom(seeded).NextInt(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(FPRandom, StaysWithinItsBounds) {
    FPRandom random(7);
    std::set<int> faces;
    for (int i = 0; i < 1000; ++i) {
        faces.insert(random.NextInt(1, 6));
        ASSERT_NEAR(random.NextFp(FP::_2, FP::_4).AsDouble(), 3, 1);
        ASSERT_NEAR(random.NextDirection2D().magnitude().AsDouble(), 1, 0.003);
        ASSERT_NEAR(random.NextDirection3D().magnitude().AsDouble(), 1, 0.003);
    }
    EXPECT_EQ(faces, (std::set{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace FixedPoint
