/*
 * Checks rotations, matrices, ray hits, colour text and smoothing against results that can be
 * worked out by hand. Rotated vectors are compared by distance rather than exactly, because sines
 * and cosines round. Euler angles and turns of quaternions are in degrees, but RotateTowards takes
 * radians when it turns a vector. SmoothDamp keeps its state with the caller, who passes the same
 * speed back in on each step.
 */
#include "engine/maths/maths.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

static_assert(std::is_trivially_copyable_v<Quaternion> && std::is_trivially_copyable_v<Bounds>);

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    // A NaN in either vector makes this comparison false, so it counts as a failure.
    if (glm::distance(actual, expected) < 1e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler({0, 0, 90}) * kRight, kUp));
    // Z takes right to up, X takes up to forward and Y takes forward back to right. In the reverse
    // order the vector would end at -kRight.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
}

TEST(Rotation, EulerAnglesReadBackWrapped) {
    // Negative angles read back as their equals below 360, and 120 about x as the same turn
    // written 60, 180, 180. At x of 90 or 270 the y and z turns share an axis and are read as one
    // y angle: 50 - 20 = 30 in the first case, 50 + 20 = 70 in the second.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},     {{120, 0, 0}, {60, 180, 180}},
                                                 {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [given, read] : cases) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read));
    }
}

TEST(Rotation, AimsAlongAnyDirection) {
    // The hard cases are the directions along kUp, which leave the roll open, and -kRight, which
    // is opposite to kRight and so leaves the turning axis open.
    for (const Vector3 direction : {Vector3(1, 2, 3), kUp, -kUp, kForward, -kForward, -kRight}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
        EXPECT_TRUE(Near(FromToRotation(kRight, direction) * kRight, Normalized(direction)));
    }
    EXPECT_TRUE(Near(ToEuler(LookRotation({1, 0, 1})), {0, 45, 0}));
    EXPECT_EQ(LookRotation({}), kIdentityRotation);
}

TEST(Rotation, InterpolatesTheShortWayAndStopsAtTheEnd) {
    // From 350 to 30 is 40 degrees through 0, so halfway is 370, read as 10, and 15 degrees on is
    // 365, read as 5.
    const Quaternion from = FromEuler({0, 350, 0});
    const Quaternion to = FromEuler({0, 30, 0});
    EXPECT_NEAR(Angle(from, to), 40, 1e-3);
    EXPECT_TRUE(Near(ToEuler(Lerp(from, to, 0.5f)), {0, 10, 0}));
    EXPECT_TRUE(Near(ToEuler(RotateTowards(from, to, 15)), {0, 5, 0}));
    EXPECT_TRUE(Approximately(Slerp(from, to, 3), to));
}

TEST(Geometry, ComposeScalesThenRotatesThenMoves) {
    const Matrix4 matrix = Compose({10, 0, 0}, FromEuler({0, 90, 0}), {1, 1, 2});
    // Forward is scaled to 2, turned to point right and moved by 10, which gives 12. For the
    // bounds, the half size 1, 2, 3 becomes 1, 2, 6 and then 6, 2, 1, around a centre at x = 10.
    EXPECT_TRUE(Near(MapPoint(matrix, kForward), {12, 0, 0}));
    EXPECT_TRUE(Near(Bounds{{}, {1, 2, 3}}.Transformed(matrix).Max(), {16, 2, 1}));
}

TEST(Geometry, RaysHitOnlyWhatLiesAhead) {
    const Bounds box{{0, 0, 5}, {1, 1, 1}};
    EXPECT_EQ(box.Hit({{}, kForward}), 4);
    EXPECT_EQ(box.Hit({box.center, kUp}), 0);
    EXPECT_FALSE(box.Hit({{}, -kForward}));
    EXPECT_FALSE(box.Hit({{2, 0, 0}, kForward}));

    // The normal has length 2, yet the distance has to come out in units of the ray, as 3.
    const Plane floor = Plane::Through({0, -3, 0}, {0, 2, 0});
    EXPECT_EQ(floor.Hit({{}, -kUp}), 3);
    EXPECT_FALSE(floor.Hit({{}, kUp}));
    EXPECT_FALSE(floor.Hit({{}, kRight}));
}

TEST(Color, ReadsHexadecimalTextAndNothingElse) {
    EXPECT_EQ(FormatColor(ParseColor("#FF8001").value()), "#ff8001ff");
    // Each digit of the short form is doubled; in the long form above, a missing alpha reads as
    // ff.
    EXPECT_EQ(FormatColor(ParseColor("#1234").value()), "#11223344");
    for (const char* text : {"", "#", "ff8001", "#ff800", "#ff80zz", "#-f8001"}) {
        EXPECT_FALSE(ParseColor(text)) << text;
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(Smoothing, ACriticallyDampedSpringFollowsItsCurveAndNeverOvershoots) {
    // From 10 towards 0 at rest, the spring is at 10 (1 + w t) e^(-w t), with w = 2 / smoothTime.
    constexpr float kSmoothTime = 0.5f, kStep = 1.0f / 600.0f;
    float position = 10.0f, speed = 0.0f, lowest = position;
    Vector3 point(10.0f, 0.0f, 0.0f), velocity(0.0f);
    for (int step = 1; step <= 1800; ++step) {
        position = SmoothDamp(position, 0.0f, speed, kSmoothTime, kStep);
        point = SmoothDamp(point, Vector3(0.0f), velocity, kSmoothTime, kStep);
        ASSERT_GE(position, 0.0f) << "step " << step;
        ASSERT_LE(position, lowest);
        lowest = position;
        // 300 steps of 1/600 second make one smoothTime, so w t is 2 and the spring should be at
        // 10 * 3 * e^-2, about 4.06.
        if (step == 300) {
            EXPECT_NEAR(position, 10.0f * 3.0f * std::exp(-2.0f), 0.02f) << "after one smoothing time";
            EXPECT_NEAR(point.x, position, 1e-4f) << "a vector moves as its distance does";
        }
    }
    EXPECT_NEAR(position, 0.0f, 0.01f);

    float limited = 0.0f, limitedSpeed = 0.0f;
    for (int step = 0; step < 600; ++step) {
        // 600 steps make one second, so a top speed of 2 allows 2 units at most.
        limited = SmoothDamp(limited, 100.0f, limitedSpeed, 0.1f, kStep, 2.0f);
    }
    EXPECT_GT(limited, 1.7f) << "a second at up to the most speed of 2, once it has got going";
    EXPECT_LE(limited, 2.0f);
    float still = 3.0f, stillSpeed = 1.0f;
    EXPECT_EQ(SmoothDamp(still, 0.0f, stillSpeed, 0.5f, 0.0f), 3.0f);
    EXPECT_EQ(stillSpeed, 1.0f) << "no time, no change";
}

TEST(Smoothing, ADirectionTurnsTowardsAnotherByAtMostItsAngle) {
    constexpr float kQuarter = 1.5707964f;
    struct Case {
        Vector3 from, to;
        float radians, lengthChange;
        Vector3 expected;
    };
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, kQuarter / 2, 0.0f, {half, 0, half}},
        {{1, 0, 0}, {0, 0, 3}, kQuarter * 2, 1.0f, {0, 0, 2}},  // lands, and moves its length by 1 towards 3
        {{0, 0, -1}, {0, 0, 1}, kQuarter, 0.0f, {-1, 0, 0}},    // opposite and flat: about the world's up
        {{0, 2, 0}, {0, -2, 0}, kQuarter, 0.0f, {0, 0, 2}},     // opposite and upright: about the world's right
        {{0, 0, 0}, {0, 0, 4}, 0.1f, 1.0f, {0, 0, 1}},          // no direction: the length alone moves
    };
    for (const Case& test : cases) {
        const Vector3 turned = RotateTowards(test.from, test.to, test.radians, test.lengthChange);
        EXPECT_NEAR(glm::distance(turned, test.expected), 0.0f, 1e-5f)
            << turned.x << " " << turned.y << " " << turned.z;
    }
}

}  // namespace
}  // namespace Engine
