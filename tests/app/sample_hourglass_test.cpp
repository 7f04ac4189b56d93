/*
 * Plays a scripted session in which an hourglass is flipped, then checks from three screenshots
 * that its liquid moved. Each shot is reduced to two pixel counts, one per bulb, and the test
 * compares those counts with each other, so no reference picture is needed.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// The liquid's pixels of the hourglass's upper and lower bulb, counted from the top-left corner of a 640 x 360
/// screenshot: the bulbs stand around x 230, the upper from y 126 to 182 and the lower from 192 to 248.
std::pair<int, int> LiquidPixels(const std::string& png, std::string_view name) {
    const Engine::Image image = Engine::Image::Decode(png);
    Testing::KeepPicture(image, name);
    // Both row ranges reach a few rows past their bulb, yet stop short of each other at 186 and
    // 188, so no pixel is counted for both bulbs.
    const auto count = [&](int top, int bottom) {
        int liquid = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 190; x < 270; ++x) {
                const Engine::Color pixel = Testing::ScreenPixel(image, x, y);
                liquid += pixel.b > 0.5f && pixel.r < 0.45f ? 1 : 0;
            }
        }
        return liquid;
    };
    return {count(120, 186), count(188, 254)};
}

TEST(SampleHourglass, AFlippedHourglassDrainsBack) {
    const Testing::SampleGame game;
    // The flipped shot follows its text without extra frames, because the upper bulb must still
    // hold more than the lower one.
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Labs
        tap Menu/hourglass
        await-text Controls/State "Upright, drained"
        frames 2
        screenshot upright.png
        tap Controls/Flip
        await-text Controls/State "Upside down, draining"
        screenshot flipped.png
        await-text Controls/State "Upside down, drained"
        frames 2
        screenshot drained.png
        tap Back
        await Menu/hourglass)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto [upperAtFirst, lowerAtFirst] = LiquidPixels(game.folder.Read("upright.png"), "hourglass_upright");
    const auto [upperFlipped, lowerFlipped] = LiquidPixels(game.folder.Read("flipped.png"), "hourglass_flipped");
    const auto [upperDrained, lowerDrained] = LiquidPixels(game.folder.Read("drained.png"), "hourglass_drained");
    EXPECT_GT(lowerAtFirst, 3 * upperAtFirst) << "the sand has run down";
    EXPECT_GT(upperFlipped, lowerFlipped) << "flipped, the full bulb is on top";
    EXPECT_GT(lowerDrained, 3 * upperDrained) << "and it has drained back";
    // The tolerance is a tenth in whole pixels: 1005 at first allows a difference of 100.
    EXPECT_NEAR(lowerDrained, lowerAtFirst, lowerAtFirst / 10);
}

}  // namespace
