#include "engine/maths/maths.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

static_assert(std::is_trivially_copyable_v<Quaternion> && std::is_trivially_copyable_v<Bounds>);

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (glm::distance(actual, expected) < 1e-3f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler({0, 0, 90}) * kRight, kUp));
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
}

TEST(Rotation, EulerAnglesReadBackWrapped) {
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 360, 0}, {0, 0, 0}},     {{120, 0, 0}, {60, 180, 180}},
                                                 {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [given, read] : cases) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read));
    }
}

TEST(Rotation, AimsAlongAnyDirection) {
    for (const Vector3 direction : {Vector3(1, 2, 3), kUp, -kUp, kForward, -kForward, -kRight}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
        EXPECT_TRUE(Near(FromToRotation(kRight, direction) * kRight, Normalized(direction)));
    }
    EXPECT_TRUE(Near(ToEuler(LookRotation({1, 0, 1})), {0, 45, 0}));
    EXPECT_EQ(LookRotation({}), kIdentityRotation);
}

TEST(Rotation, InterpolatesTheShortWayAndStopsAtTheEnd) {
    const Quaternion from = FromEuler({0, 350, 0});
    const Quaternion to = FromEuler({0, 30, 0});
    EXPECT_NEAR(Angle(from, to), 40, 1e-3);
    EXPECT_TRUE(Near(ToEuler(Lerp(from, to, 0.5f)), {0, 10, 0}));
    EXPECT_TRUE(Near(ToEuler(RotateTowards(from, to, 15)), {0, 5, 0}));
    EXPECT_TRUE(Approximately(Slerp(from, to, 3), to));
}

TEST(Geometry, ComposeScalesThenRotatesThenMoves) {
    const Matrix4 matrix = Compose({10, 0, 0}, FromEuler({0, 90, 0}), {1, 1, 2});
    EXPECT_TRUE(Near(MapPoint(matrix, kForward), {12, 0, 0}));
    EXPECT_TRUE(Near(Bounds{{}, {1, 2, 3}}.Transformed(matrix).Max(), {16, 2, 1}));
}

TEST(Geometry, RaysHitOnlyWhatLiesAhead) {
    const Bounds box{{0, 0, 5}, {1, 1, 1}};
    EXPECT_EQ(box.Hit({{}, kForward}), 4);
    EXPECT_EQ(box.Hit({box.center, kUp}), 0);
    EXPECT_FALSE(box.Hit({{}, -kForward}));
    EXPECT_FALSE(box.Hit({{2, 0, 0}, kForward}));

    const Plane floor = Plane::Through({0, -3, 0}, {0, 2, 0});
    EXPECT_EQ(floor.Hit({{}, -kUp}), 3);
    EXPECT_FALSE(floor.Hit({{}, kUp}));
    EXPECT_FALSE(floor.Hit({{}, kRight}));
}

TEST(Color, ReadsHexadecimalTextAndNothingElse) {
    EXPECT_EQ(FormatColor(ParseColor("#FF8001").value()), "#ff8001ff");
    EXPECT_EQ(FormatColor(ParseColor("#1234").value()), "#11223344");
    for (const char* text : {"", "#", "ff8001", "#ff800", "#ff80zz", "#-f8001"}) {
        EXPECT_FALSE(ParseColor(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
