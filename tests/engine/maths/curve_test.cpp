/*
 * Checks curves and gradients against values worked out by hand: the cubic between keys, the wrap
 * at each end and the order of keys, which are also given unsorted.
 */
#include "engine/maths/curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(Curve, FollowsTheCubicThatItsKeysAndSlopesDescribe) {
    // A key is time, value, slope in and slope out; these two lie on x cubed, whose slope is 3 at
    // 1 and 27 at 3.
    const Curve cube({{3, 27, 27, 27}, {1, 1, 3, 3}});
    EXPECT_FLOAT_EQ(cube.Evaluate(1.5f), 3.375f);
    EXPECT_FLOAT_EQ(cube.Evaluate(3), 27);

    const Curve step({{0, 5, 0, INFINITY}, {1, 9}});
    EXPECT_EQ(step.Evaluate(0.99f), 5);
    EXPECT_EQ(step.Evaluate(1), 9);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, EachEndWrapsItsOwnWay) {
    Curve line = Curve::Line(1, 0, 3, 20);
    EXPECT_EQ(line.Evaluate(-5), 0);
    EXPECT_EQ(line.Evaluate(5), 20);
    line.wrapBefore = WrapMode::Loop;
    line.wrapAfter = WrapMode::Bounce;
    // The line climbs 10 per unit of time from time 1. Looping takes 0.75 to 2.75, which gives
    // 17.5; bouncing takes 3.5 back to 2.5, which gives 15.
    EXPECT_FLOAT_EQ(line.Evaluate(0.75f), 17.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 15);
}

TEST(Curve, KeepsOneKeyForEachTimeInOrder) {
    Curve curve;
    EXPECT_EQ(curve.AddSmoothKey(2, 20), 0);
    EXPECT_EQ(curve.AddSmoothKey(0, 0), 0);
    EXPECT_EQ(curve.AddSmoothKey(1, 10), 1);
    // The result is the key's index in time order, or -1 when its time is taken or not a number.
    EXPECT_EQ(curve.AddSmoothKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey({NAN, 0}), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 12.5f);
    EXPECT_THROW(curve.SetKeys({{NAN, 0}}), std::invalid_argument);
}

TEST(Gradient, BlendsBetweenStopsAndHoldsItsEnds) {
    const Gradient fade({{1, kTransparent}, {0.5f, kWhite}});
    EXPECT_EQ(fade.Evaluate(0), kWhite);
    EXPECT_EQ(fade.Evaluate(0.75f), kWhite * 0.5f);
    EXPECT_EQ(fade.Evaluate(2), kTransparent);
}

}  // namespace
}  // namespace Engine
