/*
 * Checks the sample's sound screen through its own event log, and its loading screen by comparing
 * the pixels of two screenshots taken 0.3 s apart.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

using namespace testing;

// Bell and Gong must stop by themselves: nothing in the script stops them, so their log lines come
// only if the game keeps ticking the sounds.
TEST(SampleSound, TheScreenPlaysEverythingAndTheGameTicksItToItsEnd) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Motion
        tap Menu/sound
        tap Calm
        tap Battle
        tap Bell
        tap Gong
        await-text Events/Log "Bell has stopped"
        tap Duck
        tap MR122
        await-text Events/Log "1 s of speech in 1606 bytes"
        await-text Events/Log "Gong has stopped"
        tap Back
        await Menu/sound)");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(Testing::LoggedErrors(run), IsEmpty());
}

TEST(SampleVideo, TheLoadingScreenShowsChangingFrames) {
    const Testing::SampleGame game;
    game.folder.Write("data/data/lua/startup.lua", "Engine.SceneObject 'Started' -- and the loading screen stays up");
    const Testing::ProcessResult run = game.Play(R"(
        await Started
        screenshot first.png
        wait 0.3
        screenshot second.png)");
    // Both screenshots are read below, so a failed run ends the test here.
    ASSERT_EQ(run.exitCode, 0);

    // Nothing but the video reaches the left edge.
    const auto leftEdge = [&](const std::string& file) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(file));
        std::vector<float> blues;
        for (int y = 0; y < image.Height(); ++y) {
            blues.push_back(image.At(0, y).b);
        }
        return blues;
    };
    // The lists hold one blue value per row and are compared exactly, so a change in a single row
    // is enough.
    EXPECT_NE(leftEdge("first.png"), leftEdge("second.png"));
}

}  // namespace
