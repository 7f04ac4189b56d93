/*
 * Plays the sample game with a script of taps and one drag, then judges the tower's movement from
 * three screenshots alone. The script does the waiting: each picture is taken after texts report
 * the tower still or a floor idle in focus, so the checks afterwards work on settled frames. Those
 * checks look for one colour and compare where its area lies from picture to picture.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// The marker over the badge of the floor being fought.
constexpr Engine::Color kArrow{1.0f, 0.42f, 0.29f, 1.0f};

TEST(SampleTower, AFlungTowerCoastsAwayAndAFloorChangeBringsTheNextFloorToTheFocus) {
    const Testing::SampleGame game;
    // The drag speeds up as it goes: its steps are 80, 100, 120 and 140 units, 440 in all, and the
    // release follows the last one without a frame between.
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/tower
        await-text Controls/Landings "5 floor object"
        await-text Controls/Focus "Focused on B36, idle"
        screenshot focused.png
        press 560 600
        frames 1
        move 560 520
        frames 1
        move 560 420
        frames 1
        move 560 300
        frames 1
        move 560 160
        release
        await-text Controls/Moving "Still, after 1 stop"
        frames 2
        screenshot coasted.png
        tap Controls/Retarget
        tap Controls/Next
        await-text Controls/Changes "Floor B37 wakes: 1 change"
        await-text Controls/Focus "Focused on B37, idle"
        await-text Controls/Moving "Still, after 2 stop"
        screenshot changed.png
        tap Back
        await Menu/tower)",
                                                 // The fling's speed is the drag over the frames' time: a fixed step
                                                 // keeps it the same on a busy machine.
                                                 {"--size", "1280x720", "--fixed-step", "0.0333"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto arrow = [&](const std::string& file) {
        return Testing::AreaOf(Engine::Image::Decode(game.folder.Read(file)), kArrow, 0.04f);
    };
    const Engine::Rect focused = arrow("focused.png");
    const Engine::Rect coasted = arrow("coasted.png");
    const Engine::Rect changed = arrow("changed.png");
    // This one stops the test, since without a marker in the first picture the comparisons below
    // have nothing to measure from.
    ASSERT_GT(focused.width, 4.0f) << "the fought floor's marker shows";
    EXPECT_GT(std::abs(coasted.y - focused.y), 100.0f) << "the fling carried the tower more than half a floor";
    EXPECT_NEAR(changed.y, focused.y, 3.0f) << "the next floor stands where the last one stood";
    EXPECT_NEAR(changed.x, focused.x, 3.0f);
}

}  // namespace
