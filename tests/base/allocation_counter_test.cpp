#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <memory>

namespace Testing {
namespace {

// Were it blind under some build, every test of "allocates nothing" would pass there.
TEST(AllocationCounter, SeesAllocations) {
    const AllocationCounter counter;
    const auto text = std::make_unique<std::string>(100, 'x');
    EXPECT_EQ(counter.Count(), 2u);
    EXPECT_EQ(text->back(), 'x');
}

}  // namespace
}  // namespace Testing
