#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// The health bar's trailing middle, and the reward's "NEW" badge.
constexpr Engine::Color kTrail{0.937f, 0.365f, 0.424f, 1.0f};
/// The reward panel's frame and star, in the sample's accent.
constexpr Engine::Color kAccent{1.0f, 0.702f, 0.278f, 1.0f};
/// The health bar's front, and the switch's track while it is on.
constexpr Engine::Color kGood{0.310f, 0.820f, 0.773f, 1.0f};

/// Pixels of `color` in the columns [left, right) and the rows [top, bottom), counted from the top-left corner.
int CountIn(const Engine::Image& image, Engine::Color color, int left, int right, int top, int bottom) {
    int count = 0;
    for (int y = image.Height() - bottom; y < image.Height() - top; ++y) {
        for (int x = left; x < right; ++x) {
            const Engine::Color pixel = image.At(x, y);
            count += std::abs(pixel.r - color.r) <= 0.05f && std::abs(pixel.g - color.g) <= 0.05f &&
                             std::abs(pixel.b - color.b) <= 0.05f
                         ? 1
                         : 0;
        }
    }
    return count;
}

/// The left card, with the bars and the switch; the right one, with the reward panel.
int InBars(const Engine::Image& image, Engine::Color color) {
    return CountIn(image, color, 80, 628, 152, 648);
}
int InStage(const Engine::Image& image, Engine::Color color) {
    return CountIn(image, color, 652, 1200, 152, 648);
}
/// The switch's track.
int InSwitch(const Engine::Image& image, Engine::Color color) {
    return CountIn(image, color, 524, 596, 524, 560);
}

TEST(SampleTweens, TheMiddleBarTrailsAHitTheSwitchAnimatesAndThePanelTweensOpenClaimsAndShuts) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Widgets
        tap Menu/tweens
        await Stage/Open
        screenshot still.png
        tap Bars/Hit
        frames 12
        screenshot trail.png
        tap Stage/Open
        await-text Bars/Log Opened
        frames 50
        await-text Stage/Reward(Copy)/Hint "old mine"
        screenshot open.png
        tap Stage/Claim
        await-gone Stage/Reward(Copy)/Badge
        await-text Stage/Reward(Copy)/Hint "in your purse"
        frames 40
        screenshot claimed.png
        tap Bars/Snap
        await-text Bars/Log "Hits move both bars"
        frames 20
        tap Bars/Hit
        frames 3
        screenshot snapped.png
        tap Stage/Close
        await-text Bars/Log "Closing, for 0.25 s"
        await-gone Stage/Reward(Copy)
        screenshot closed.png
        tap Back
        await Menu/tweens)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_tweens_" + std::string(name));
        return image;
    };
    const Engine::Image still = picture("still");
    const Engine::Image trail = picture("trail");
    const Engine::Image open = picture("open");
    const Engine::Image claimed = picture("claimed");
    const Engine::Image snapped = picture("snapped");
    const Engine::Image closed = picture("closed");
    // The bar is 484 by 28 units: a fifth of it trails behind the front, less what it has caught up.
    EXPECT_EQ(InBars(still, kTrail), 0);
    EXPECT_GT(InBars(trail, kTrail), 1500);
    // With the switch on, a hit moves both bars: nothing trails.
    EXPECT_EQ(InSwitch(claimed, kGood), 0) << "the switch starts off";
    EXPECT_GT(InSwitch(snapped, kGood), 1000) << "its chart has tinted the track";
    EXPECT_EQ(InBars(snapped, kTrail), 0);

    const int accentBefore = InStage(closed, kAccent);
    EXPECT_GT(InStage(open, kAccent), accentBefore + 1000) << "the panel's frame and star";
    EXPECT_GT(InStage(open, kTrail), 300) << "the badge";
    EXPECT_EQ(InStage(claimed, kTrail), 0) << "the proxy hid the badge";
    EXPECT_GT(InStage(claimed, kAccent), InStage(open, kAccent) + 500) << "a larger star and a golden title";
}

}  // namespace
