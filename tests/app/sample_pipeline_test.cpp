/*
 * Compares a character drawn at a reduced size with the same one drawn at the screen's size, then
 * examines the picture file that the sample itself saved. The script saves that file before it
 * switches to the full size, so it comes from the reduced state. Bright pixels stand for the
 * character, and counting them by halves tells it apart from the controls on the right.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Color;
using Engine::Image;

/// The pixels of the 3D view, left of the controls, that differ between the two pictures by more than a little.
int Differences(const Image& first, const Image& second) {
    // Both pictures must have the same size, as the second is read at the first's coordinates. At
    // 640 columns, 45% stops the count before column 288.
    int count = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width() * 45 / 100; ++x) {
            const Engine::Vector4 step = Engine::ToVector(first.At(x, y)) - Engine::ToVector(second.At(x, y));
            count += std::abs(step.r) + std::abs(step.g) + std::abs(step.b) > 0.1f ? 1 : 0;
        }
    }
    return count;
}

/// The pixels as bright as the rabbit's fur, in the left and the right half.
std::pair<int, int> Bright(const Image& image) {
    std::pair<int, int> counts;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color color = image.At(x, y);
            // The channels add up to 3 at most, so 2.4 asks for a mean above 0.8.
            if (color.r + color.g + color.b > 2.4f) {
                // The conditional yields the counter itself, not a copy, so the increment reaches
                // the pair. In a picture 427 wide, columns 0 to 212 count as left.
                ++(x < image.Width() / 2 ? counts.first : counts.second);
            }
        }
    }
    return counts;
}

TEST(SamplePipeline, TheCharacterIsDrawnSmallerAndAScreenshotOfItIsSavedWithoutTheControls) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Rendering
        tap Menu/pipeline
        await-text Pipeline/Size "352 x 198 at 55%"
        frames 5
        screenshot reduced.png
        tap Pipeline/Screenshot
        await-text Pipeline/Saved ScreenShot
        tap Pipeline/Screen
        await-text Pipeline/Size "The screen"
        frames 5
        screenshot full.png
        tap Back
        await Menu/pipeline)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Image reduced = Image::Decode(game.folder.Read("reduced.png"));
    const Image full = Image::Decode(game.folder.Read("full.png"));
    Testing::KeepPicture(reduced, "pipeline-reduced");
    Testing::KeepPicture(full, "pipeline-full");
    // The same rabbit in the same place, with edges of its own: drawn at 352 x 198 and stretched.
    EXPECT_NEAR(Bright(reduced).first, Bright(full).first, Bright(full).first / 10);
    // The lower bound shows that the reduced size really changed the edges; the upper one, 11,520
    // pixels, that the picture is otherwise the same.
    EXPECT_GT(Differences(reduced, full), 200);
    EXPECT_LT(Differences(reduced, full), 640 * 360 / 20);

    const std::vector<std::string> saved = Base::ListFiles(game.folder.Path() + "/data/ScreenShots");
    // Exactly one file may be there. The assertion also guards the call to front below, which is
    // undefined on an empty list.
    ASSERT_THAT(saved, testing::ElementsAre(testing::MatchesRegex("ScreenShot[0-9]{14}\\.png")));
    const std::string png = game.folder.Read("data/ScreenShots/" + saved.front());
    // The colour type in a PNG header: 8 bytes of signature, 8 of chunk length and name, 8 of
    // width and height, and 1 of bit depth come before it.
    EXPECT_EQ(png[25], 2) << "RGB without alpha";
    const Image shot = Image::Decode(png);
    // 360 x 2 / 3 = 240 rows; 640 / 360 x 240 = 426.7 columns.
    EXPECT_EQ(shot.Width(), 427);
    EXPECT_EQ(shot.Height(), 240);
    const auto [left, right] = Bright(shot);
    EXPECT_GT(left, 500) << "the rabbit";
    // Zero can be asked for because nothing else in the right half of the saved view is that
    // bright.
    EXPECT_EQ(right, 0) << "no controls, which are drawn over the cameras' picture";
    EXPECT_EQ(Testing::CountPixels(shot, Color(1.0f, 0.55f, 0.1f, 1.0f), 0.15f), 0) << "nor the orange button";
    Testing::KeepPicture(shot, "pipeline-screenshot");
}

}  // namespace
