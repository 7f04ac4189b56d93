/*
 * Checks the range of drawn integers and that a seed brings back the same numbers.
 */
#include "engine/maths/random.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

TEST(Random, IntegersNeverReachTheSecondBound) {
    Random random(1);
    const auto drawn = [&](int from, int to) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            seen.insert(random.Integer(from, to));
        }
        return seen;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    // The first bound is drawn and the second is not, also when counting down: 2 to -1 gives 2, 1
    // and 0.
    EXPECT_EQ(drawn(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(drawn(4, 4), (std::set{4}));
}

TEST(Random, ASeedRepeatsItsNumbers) {
    Random random(7);
    const Vector3 first = random.Direction();
    EXPECT_FLOAT_EQ(glm::length(first), 1);
    EXPECT_NE(random.Direction(), first);
    random.Seed(7);
    EXPECT_EQ(random.Direction(), first);
}

}  // namespace
}  // namespace Engine
