#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// The health bar's trailing middle.
constexpr Engine::Color kTrail{0.937f, 0.365f, 0.424f, 1.0f};
/// The reward panel's frame, in the sample's accent.
constexpr Engine::Color kAccent{1.0f, 0.702f, 0.278f, 1.0f};

TEST(SampleTweens, TheMiddleBarTrailsAHitAndThePanelTweensOpenAndShut) {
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
    const Engine::Image closed = picture("closed");
    // The bar is 484 by 28 units: a fifth of it trails behind the front, less what it has caught up.
    EXPECT_EQ(Testing::CountPixels(still, kTrail, 0.05f), 0);
    EXPECT_GT(Testing::CountPixels(trail, kTrail, 0.05f), 1500);
    const int accentBefore = Testing::CountPixels(closed, kAccent, 0.05f);
    EXPECT_GT(Testing::CountPixels(open, kAccent, 0.05f), accentBefore + 1000) << "the panel's frame and star";
}

}  // namespace
