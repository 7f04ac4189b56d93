#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// Pixels between black and white in a box of a 640 x 360 screenshot, counted from the top-left corner.
int Greys(const Engine::Image& image, int left, int top, int right, int bottom) {
    int greys = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Engine::Color pixel = Testing::ScreenPixel(image, x, y);
            greys += pixel.g > 0.15f && pixel.g < 0.85f ? 1 : 0;
        }
    }
    return greys;
}

TEST(SampleScatter, OnlyTheStencilledSkinBlurs) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Labs
        tap Menu/scatter
        await-text Controls/Status "Scattering the skin"
        frames 3
        screenshot on.png
        tap Controls/Toggle
        await-text Controls/Status "Scattering off"
        frames 3
        screenshot off.png
        tap Back
        await Menu/scatter)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Engine::Image on = Engine::Image::Decode(game.folder.Read("on.png"));
    const Engine::Image off = Engine::Image::Decode(game.folder.Read("off.png"));
    Testing::KeepPicture(on, "scatter_on");
    Testing::KeepPicture(off, "scatter_off");
    // The picture stands at 40, 76 and is 256 x 192 at this size: skin on its left half, the wall on its right.
    const int skinOn = Greys(on, 46, 82, 164, 262);
    const int wallOn = Greys(on, 176, 82, 290, 262);
    EXPECT_GT(skinOn, 4 * Greys(off, 46, 82, 164, 262)) << "the skin blurs";
    EXPECT_NEAR(wallOn, Greys(off, 176, 82, 290, 262), 40) << "the wall does not";
}

}  // namespace
