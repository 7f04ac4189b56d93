#include <gmock/gmock.h>

#include <algorithm>

#include "base/text.h"
#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Color;
using Engine::Image;

/// The area of the screen in columns [left, right) and rows [top, bottom), counted from the top-left corner.
struct Area {
    int left, right, top, bottom;
};

/// Both puppets, on the canvas and as a mesh, with their outstretched arms.
constexpr Area kPuppets{430, 800, 240, 490};
/// The frame-time line at the top of the panel.
constexpr Area kFrameTime{50, 700, 0, 34};
/// Below the panel's buttons and left of the puppets: only the stage, its tiles and the block numbers show there.
constexpr Area kEmptyStage{0, 420, 500, 720};

template <class Counts>
int CountIn(const Image& image, Area area, Counts counts) {
    int count = 0;
    for (int y = image.Height() - area.bottom; y < image.Height() - area.top; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += counts(image.At(x, y), x, y) ? 1 : 0;
        }
    }
    return count;
}

int WhiteIn(const Image& image, Area area) {
    return CountIn(image, area, [](Color c, int, int) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
}

int DifferingIn(const Image& image, const Image& other, Area area) {
    return CountIn(image, area, [&](Color c, int x, int y) { return c != other.At(x, y); });
}

/// The mean blue of an area: the translucent stress tiles are blue, and each layer of them makes the stage bluer.
float BlueIn(const Image& image, Area area) {
    float sum = 0.0f;
    const int pixels = CountIn(image, area, [&](Color c, int, int) {
        sum += c.b;
        return true;
    });
    return sum / static_cast<float>(pixels);
}

// The panel's controls are drawn by the immediate GUI, which has no objects to name: they are tapped where they stand
// on a 1280 x 720 screen, from its bottom-left corner. Each range field gets "1:1", so that a stress draw is one tile
// over the whole view.
TEST(SampleOverdraw, EachStressDrawAddsOneToTheFillRateAndTheCheckerComesOffPixelExact) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Tools
        tap Menu/overdraw
        await-text Fill/Rise "+0.0"
        frames 5
        screenshot bare.png
        # 替换贴图, twice
        tap 313 350
        await-text Fill/Checker "on, 3 records"
        frames 3
        screenshot checked.png
        tap 313 350
        await-text Fill/Checker off
        frames 3
        screenshot unchecked.png
        # 开始绘制 with the first ranges, 5:8: tiles of a fifth to an eighth of the view
        tap 95 350
        await-text Fill/Draws 1
        await-text Fill/Rise "+1."
        frames 3
        screenshot tiled.png
        # 清除, then both ranges to 1:1
        tap 204 350
        await-text Fill/Draws 0
        tap 204 488
        key Backspace
        key Backspace
        key Backspace
        type 1:1
        key Enter
        tap 204 419
        key Backspace
        key Backspace
        key Backspace
        type 1:1
        key Enter
        tap 95 350
        await-text Fill/Draws 1
        await-text Fill/Rise "+1.0"
        tap 95 350
        await-text Fill/Draws 2
        await-text Fill/Rise "+2.0"
        frames 3
        screenshot twice.png
        # ShowNum, then FillRate
        tap 204 281
        frames 3
        screenshot numbers.png
        tap 95 281
        await-text Fill/Measuring off
        await-text Fill/Rate "0.00"
        tap Back
        await Menu/overdraw)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Image image = Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_overdraw_" + std::string(name));
        return image;
    };
    const Image bare = picture("bare");
    const Image checked = picture("checked");
    const Image unchecked = picture("unchecked");
    const Image tiled = picture("tiled");
    const Image twice = picture("twice");
    const Image numbers = picture("numbers");

    EXPECT_GT(WhiteIn(bare, kFrameTime), 400) << "the frame-time line heads the panel";
    EXPECT_GT(DifferingIn(checked, bare, kPuppets), 20000) << "both puppets wear the checker";
    EXPECT_EQ(DifferingIn(unchecked, bare, kPuppets), 0) << "and give it back to the last pixel";

    const float stage = BlueIn(bare, kEmptyStage);
    EXPECT_GT(BlueIn(tiled, kEmptyStage), stage + 0.05f);
    EXPECT_GT(BlueIn(twice, kEmptyStage), BlueIn(tiled, kEmptyStage) + 0.05f) << "two whole layers of tiles";
    EXPECT_EQ(WhiteIn(twice, kEmptyStage), 0);
    EXPECT_GT(WhiteIn(numbers, kEmptyStage), 200) << "each block's overdraw, printed over it";
}

// Mesa's drivers can take the float blending away, which shows on any machine what a device without it does.
TEST(SampleOverdraw, WithoutFloatBlendingOneLineSaysSoAndTheRateReadsZero) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run =
        game.Play(R"(
        tap Menu/Tools
        tap Menu/overdraw
        await-text Fill/Measuring on
        frames 5
        # 开始绘制
        tap 95 350
        await-text Fill/Draws 1
        frames 5
        await-text Fill/Rate "0.00"
        await-text Fill/Rise "–"
        tap Back
        await Menu/overdraw)",
                  {"--size", "1280x720"}, {"MESA_EXTENSION_OVERRIDE=-GL_EXT_float_blend"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
    const std::vector<std::string> lines = Base::SplitLines(run.errors);
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.find("cannot blend into float targets") != std::string::npos;
                                    }),
              1)
        << run.errors;
}

}  // namespace
