#include <gmock/gmock.h>

#include "sample_game.h"

namespace {

TEST(Sample, PanelsComeBackFromThePoolAndTheChatReachesTheGameServer) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/panels
        await Stage/Quest(Copy)
        tap Controls/Mail
        await Stage/Mail(Copy)
        tap Controls/Quest
        await-text Controls/Log "Quest came out of the pool"
        tap Back
        tap Menu/chat
        await-text Room/Log "has joined"
        tap Line
        type "Hello 你好"
        tap Send
        await-text Room/Log "Hello 你好"
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

}  // namespace
