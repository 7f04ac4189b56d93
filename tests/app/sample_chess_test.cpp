#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// A blocked tile inside the table's window.
constexpr Engine::Color kBlocked{0.20f, 0.17f, 0.16f, 1.0f};
/// The board's light tiles.
constexpr Engine::Color kLight{0.86f, 0.80f, 0.66f, 1.0f};

TEST(SampleChess, TheWindowFollowsTheMarkerAndBringsTheWallIntoView) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/chess
        await-text Controls/Window "Window from 0.0, 0.0"
        frames 60
        screenshot start.png
        tap Controls/East
        tap Controls/East
        tap Controls/East
        tap Controls/North
        await-text Controls/Status "Marker at 3, 1"
        await-text Controls/Window "Window from 3.0, 1.0"
        frames 60
        screenshot moved.png
        tap 300 400
        await-text Controls/Tile "Tile "
        tap Back
        await Menu/chess)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Engine::Image start = Engine::Image::Decode(game.folder.Read("start.png"));
    const Engine::Image moved = Engine::Image::Decode(game.folder.Read("moved.png"));
    Testing::KeepPicture(start, "sample_chess_start");
    Testing::KeepPicture(moved, "sample_chess_moved");
    // The fog blends its picture in over half a second, so the colours are near the tiles' own, not equal to them.
    EXPECT_GT(Testing::CountPixels(start, kLight, 0.08f), 50000) << "the board fills the view";
    // The wall across the board's middle, at x = 10, lies past the window and in the fog at first, and inside the
    // window and the revealer's reach once the marker has moved.
    const int wallBefore = Testing::CountPixels(start, kBlocked, 0.05f);
    const int wallAfter = Testing::CountPixels(moved, kBlocked, 0.05f);
    EXPECT_GT(wallAfter, wallBefore + 20000) << wallBefore << " blocked pixels before, " << wallAfter << " after";
}

}  // namespace
