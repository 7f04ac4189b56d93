/*
 * Replays the explore screen at a wide and a narrow size and measures its screenshots by three
 * marker colours. The area and count of the pixels in each colour stand in for the map's layout,
 * so the checks need no tile positions. The wide run compares a shot taken before anything is
 * revealed with one taken after; the narrow run looks at the revealed band alone.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// The screen's colours: revealed ground, a blocker's marker and a trigger's marker.
constexpr Engine::Color kSeen{0x9f / 255.0f, 0xd3 / 255.0f, 0x8a / 255.0f, 1.0f};
constexpr Engine::Color kBlock{1.0f, 0x40 / 255.0f, 0x40 / 255.0f, 1.0f};
constexpr Engine::Color kTrigger{0x40 / 255.0f, 0xa0 / 255.0f, 1.0f, 1.0f};

TEST(SampleExplore, TheIslesMarkersStandOnItsWallsAndTriggersAndRevealedRowsLightUp) {
    const Testing::SampleGame game;
    // The first shot has to come before the taps on Reveal, as it serves as the unrevealed state.
    // Each tap reveals a row of twelve, so waiting for 24 makes sure that both have taken effect.
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/explore
        await-text Status "0 revealed"
        screenshot hidden.png
        tap Reveal
        tap Reveal
        await-text Status "24 revealed"
        screenshot revealed.png
        tap Back
        await Menu/explore)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Engine::Image hidden = Engine::Image::Decode(game.folder.Read("hidden.png"));
    const Engine::Image revealed = Engine::Image::Decode(game.folder.Read("revealed.png"));
    EXPECT_EQ(Testing::CountPixels(hidden, kSeen, 0.03f), 0) << "nothing is revealed at first";
    const Engine::Rect blocks = Testing::AreaOf(hidden, kBlock, 0.03f);
    const Engine::Rect triggers = Testing::AreaOf(hidden, kTrigger, 0.03f);
    const Engine::Rect seen = Testing::AreaOf(revealed, kSeen, 0.03f);
    ASSERT_GT(blocks.width, 0.0f);
    ASSERT_GT(triggers.width, 0.0f);
    // A width above zero is required before the ratio below is taken, so a colour that is missing
    // ends the test here.
    ASSERT_GT(seen.width, 0.0f);
    // Two rows of twelve: the revealed band is six times as wide as it is tall.
    EXPECT_NEAR(seen.width / seen.height, 6.0f, 0.4f);
    // The band comes from the second shot and the triggers from the first, so this comparison
    // relies on the view staying put between them.
    EXPECT_LE(seen.x, triggers.x) << "the triggers lie within the map's width";
    EXPECT_GE(seen.x + seen.width, triggers.x + triggers.width);
    EXPECT_EQ(Testing::CountPixels(revealed, kBlock, 0.03f), Testing::CountPixels(hidden, kBlock, 0.03f))
        << "revealing leaves the blockers' markers as they were";
}

TEST(SampleExplore, OnANarrowScreenTheWholeIsleStaysInView) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/explore
        tap Reveal
        tap Reveal
        await-text Status "24 revealed"
        screenshot narrow.png)",
                                                 {"--size", "360x640"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Engine::Image narrow = Engine::Image::Decode(game.folder.Read("narrow.png"));
    Testing::KeepPicture(narrow, "sample_explore_narrow");
    const Engine::Rect seen = Testing::AreaOf(narrow, kSeen, 0.03f);
    ASSERT_GT(seen.width, 0.0f);
    EXPECT_GT(seen.x, 0.0f) << "the isle's western shore is in view";
    // The band's right edge must stay below 216 of the 360 pixels.
    EXPECT_LT(seen.x + seen.width, 360.0f * 0.6f) << "the isle stays left of the controls";
    // The margin is wider than in the large run because the band is small: at 216 pixels wide and
    // 36 tall, losing one row already moves the ratio from 6 to about 6.17.
    EXPECT_NEAR(seen.width / seen.height, 6.0f, 0.5f) << "two whole rows of twelve";
}

}  // namespace
