/*
 * Runs a test in a fresh process by starting this same executable again with a filter for that one
 * test. An environment variable naming the test tells the child that it is the copy, so it goes on
 * instead of starting another.
 */
#include "support/own_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/child_process.h"

namespace Testing {
namespace {

constexpr const char* kAloneVariable = "TESTING_ALONE";

std::string RunningTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test.test_suite_name()) + "." + test.name();
}

}  // namespace

bool InAProcessOfItsOwn() {
    const std::string test = RunningTest();
    const char* alone = std::getenv(kAloneVariable);
    // A run of one test needs no child, unless it repeats: a second round would meet what the
    // first left behind.
    if ((alone && alone == test) ||
        (testing::UnitTest::GetInstance()->test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1)) {
        return true;
    }
    const ProcessResult run = RunProcess({std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + test},
                                         {}, {.environment = {std::string(kAloneVariable) + "=" + test}});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    return false;
}

}  // namespace Testing
