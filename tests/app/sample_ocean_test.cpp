/*
 * Checks an animated sea by statistics over a fixed area of water, as the exact waves differ from
 * run to run. Two shots taken 20 frames apart show whether the brightness changes, and the first
 * of them also gives its mean and spread. After the wind is raised, three more shots are searched
 * together for very bright pixels.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Color;

float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}

/// Over the water in the lower part of the screen, below the horizon and the controls.
struct WaterArea {
    // The right and bottom bounds are exclusive in the loops below.
    int left = 40, top = 430, right = 1240, bottom = 700;
};

TEST(SampleOcean, TheWavesRollAndShowCrestsAndTroughs) {
    const Testing::SampleGame game;
    // The raw string needs a delimiter of its own, because the script contains a closing bracket
    // followed by a quote, which would end a plain one.
    const Testing::ProcessResult run = game.Play(R"replay(
        tap Menu/Labs
        tap Menu/ocean
        await-text Status "Grid 128 x 128 (kernels 0 and 1)"
        frames 20
        screenshot before.png
        frames 20
        screenshot after.png
        tap Wind
        await-text Status "a fresh wind"
        frames 30
        screenshot windy.png
        frames 20
        screenshot windy-later.png
        frames 20
        screenshot windy-last.png
        tap Back
        await Menu/ocean)replay",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](const char* name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, std::string("sample_ocean_") + name);
        return image;
    };
    const Engine::Image before = picture("before");
    const Engine::Image after = picture("after");

    const WaterArea water;
    int pixels = 0;
    int moved = 0;
    double sum = 0.0;
    double squares = 0.0;
    // Every second row and column is enough: 135 rows of 600 samples make 81,000, of which more
    // than 20,250 must have changed.
    for (int y = water.top; y < water.bottom; y += 2) {
        for (int x = water.left; x < water.right; x += 2) {
            const Color a = Testing::ScreenPixel(before, x, y);
            const Color b = Testing::ScreenPixel(after, x, y);
            // An assertion rather than an expectation, so that a broken picture ends the test at
            // its first bad pixel instead of reporting thousands.
            ASSERT_THAT(a, testing::Not(Testing::IsColor(Testing::kMagenta, 0.1f))) << x << ", " << y;
            ++pixels;
            moved += std::abs(Brightness(a) - Brightness(b)) > 0.01f ? 1 : 0;
            sum += Brightness(a);
            squares += Brightness(a) * Brightness(a);
        }
    }
    const double mean = sum / pixels;
    EXPECT_GT(moved, pixels / 4) << "the water animates";
    // The standard deviation, as the root of the mean square less the squared mean. Samples half
    // at 0.3 and half at 0.5 have a mean of 0.4 and a mean square of 0.17, which gives 0.1.
    EXPECT_GT(std::sqrt(squares / pixels - mean * mean), 0.02) << "crests and troughs differ in light";
    EXPECT_LT(mean, 0.8) << "water, not only sky";

    // The sea moves on with the frames' real time, so a crest may be breaking in any one of three shots.
    int foam = 0;
    // The count runs on over the three shots, so foam in one of them is enough.
    for (const char* name : {"windy", "windy-later", "windy-last"}) {
        const Engine::Image windy = picture(name);
        for (int y = water.top; y < water.bottom; y += 2) {
            for (int x = water.left; x < water.right; x += 2) {
                foam += Brightness(Testing::ScreenPixel(windy, x, y)) > 0.85f ? 1 : 0;
            }
        }
    }
    EXPECT_GT(foam, 0) << "a fresh wind breaks some crests into foam";
}

}  // namespace
