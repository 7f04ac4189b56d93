#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

using Engine::Color;
using Engine::Image;

enum class Hue { Other, Red, Green, Magenta };

Hue HueOf(Color color) {
    if (color.r > color.g + 0.3f && color.r > color.b + 0.3f) {
        return Hue::Red;
    }
    if (color.g > color.r + 0.3f && color.g > color.b + 0.3f) {
        return Hue::Green;
    }
    return color.r > 0.6f && color.b > 0.6f && color.g < 0.4f ? Hue::Magenta : Hue::Other;
}

/// The hues down one column, from the top, each run once.
std::vector<Hue> RunsDown(const Image& image, int x) {
    std::vector<Hue> runs;
    for (int y = image.Height() - 1; y >= 0; --y) {
        const Hue hue = HueOf(image.At(x, y));
        if (hue != Hue::Other && (runs.empty() || runs.back() != hue)) {
            runs.push_back(hue);
        }
    }
    return runs;
}

/// The largest change of a channel from one pixel of the column to the next, between those rows from the top.
float SharpestStep(const Image& image, int x, int top, int bottom) {
    float sharpest = 0.0f;
    for (int row = top; row < bottom; ++row) {
        const Color here = image.At(x, image.Height() - 1 - row);
        const Color next = image.At(x, image.Height() - 2 - row);
        sharpest = std::max({sharpest, std::abs(here.r - next.r), std::abs(here.g - next.g)});
    }
    return sharpest;
}

/// The columns left of `right`, from the left, in which `hue` shows in the rows from `top` down to `bottom`, counted
/// from the top.
std::pair<int, int> Columns(const Image& image, Hue hue, int top, int bottom, int right) {
    int first = image.Width();
    int last = -1;
    for (int row = top; row < bottom; ++row) {
        for (int x = 0; x < right; ++x) {
            if (HueOf(image.At(x, image.Height() - 1 - row)) == hue) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST(SampleReflections, TheTowerStandsOnItsReflectionAPopUpBlursAndAFootprintFades) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        timeout 20
        tap Menu/Rendering
        tap Menu/reflections
        await-text Controls/Status "Reflecting into 10 mip levels"
        await-text Controls/Pipeline "Seen through a 960 x 540 frame buffer"
        frames 20
        screenshot mirror.png
        tap Controls/Open
        await-text Controls/Status "Pop-up open on a 640x360 still"
        frames 2
        screenshot popup.png
        tap PopUp/Card/Close
        await-text Controls/Status "Reflecting into 10 mip levels"
        tap Controls/Print
        await-text Controls/Prints "full strength"
        await-text Controls/Prints "fading after 3 s"
        await-text Controls/Prints "Footprint faded between 3 s and 5 s"
        tap Back)",
                                                 {"--size", "1280x720"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Image mirror = Image::Decode(game.folder.Read("mirror.png"));
    // The tower's column, from the top: green on red, then red again and green again in the mirror below.
    const int column = 330;
    EXPECT_THAT(RunsDown(mirror, column), testing::ElementsAre(Hue::Green, Hue::Red, Hue::Green));
    // The reflected green stands below the tower on the same side, not mirrored across the screen.
    // The 3D view is left of the controls.
    const int view = 690;
    const auto top = Columns(mirror, Hue::Green, 200, 300, view);
    const auto bottom = Columns(mirror, Hue::Green, 470, 540, view);
    EXPECT_LT(std::abs(top.first - bottom.first), 40);
    EXPECT_LT(std::abs(top.second - bottom.second), 40);
    EXPECT_EQ(Columns(mirror, Hue::Magenta, 0, mirror.Height(), mirror.Width()).second, -1)
        << "nothing from below the floor";

    // The swatches of the mip levels: the last one, a single pixel, holds the blurred average.
    const Color last = mirror.At(1144, mirror.Height() - 1 - 468);
    const Color card = mirror.At(1144, mirror.Height() - 1 - 560);
    EXPECT_GT(last.b, 0.1f);
    EXPECT_NE(Engine::FormatColor(last), Engine::FormatColor(card));

    const Image popup = Image::Decode(game.folder.Read("popup.png"));
    EXPECT_LT(SharpestStep(popup, column, 200, 540), SharpestStep(mirror, column, 200, 540) / 2.0f)
        << "the tower's edges behind the pop-up are soft";
}

}  // namespace
