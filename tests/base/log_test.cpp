/*
 * Logs one entry of each severity under three levels and compares two outputs: standard error,
 * which the level filters, and the handlers, which it does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "support/log_capture.h"

namespace {

using testing::HasSubstr;

TEST(Log, TheLevelChoosesWhatReachesStandardErrorAndTheHandlersGetEveryEntry) {
    const Testing::LogCapture log;
    for (const Base::LogLevel level : {Base::LogLevel::Error, Base::LogLevel::Info, Base::LogLevel::Debug}) {
        Base::SetLogLevel(level);
        testing::internal::CaptureStderr();
        Base::LogDebug("a detail");
        Base::LogInfo("a note");
        Base::LogWarning("a warning");
        Base::LogError("an error");
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_THAT(written, HasSubstr("[error] an error"));
        // Warnings and notes share a threshold here: both are written at Info and Debug and held
        // back at Error.
        EXPECT_EQ(written.find("a warning") != std::string::npos, level != Base::LogLevel::Error);
        EXPECT_EQ(written.find("a note") != std::string::npos, level != Base::LogLevel::Error);
        EXPECT_EQ(written.find("a detail") != std::string::npos, level == Base::LogLevel::Debug);
    }
    // One per round, including the two rounds whose level kept the detail off standard error.
    EXPECT_EQ(log.Count("a detail"), 3);
    EXPECT_EQ(log.Count("a note"), 3);
    EXPECT_EQ(log.Count("a warning"), 3);
}

}  // namespace
