#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Testing::BrightShare;
using Testing::ScreenPixel;

/// The grid's view, and the middle of its first cell and of the one below it, in a 1280 × 720 screenshot.
constexpr int kGridLeft = 116, kGridTop = 252, kGridRight = 500, kGridBottom = 612;
constexpr int kCellX = 160, kFirstCellY = 296;
/// The swatch and the face of the list's first row, and the gap below that row.
constexpr int kSwatchX = 610, kFaceX = 720, kRowY = 266, kGapY = 295;

TEST(SampleGrid, DragsAndGlidesFillTheGridAndTheListWithTheCellsTheyMadeAtFirst) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Widgets
        tap Menu/grid
        await-text Grid/Made "24 cells made for 10,000 entries"
        await-text List/Made "6 cells made for 10,000 rows"
        await-text Callbacks/Trace/Lines "list refreshes"
        frames 5
        screenshot start.png
        drag 300 150 300 450
        await-text Callbacks/Trace/Lines "grid returns"
        frames 60
        drag 710 170 710 450
        await-text Callbacks/Trace/Lines "list returns"
        frames 60
        await-text List/Made "7 cells made"
        screenshot dragged.png
        tap Grid/Far
        await-text Grid/View "#5000"
        tap List/Far
        await-text List/View 9000
        frames 40
        await-text Grid/Made "24 cells made for 10,000 entries"
        await-text List/Made "7 cells made for 10,000 rows"
        screenshot far.png
        tap Back
        await Menu/grid)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The list's cells are checked against their elements as they scroll; a wrong one is an error.
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_grid_" + std::string(name));
        return image;
    };
    const Engine::Image start = picture("start");
    const Engine::Image dragged = picture("dragged");
    const Engine::Image far = picture("far");

    // Wherever the grid is, its view is full of cells.
    for (const Engine::Image* image : {&start, &dragged, &far}) {
        EXPECT_GT(BrightShare(*image, kGridLeft, kGridTop, kGridRight, kGridBottom), 0.6f);
    }
    // Its rows take turns at the colours: #0000 is teal, #5000 pink and #5004, a row below it, orange.
    const Engine::Color first = ScreenPixel(start, kCellX, kFirstCellY);
    const Engine::Color far1 = ScreenPixel(far, kCellX, kFirstCellY);
    const Engine::Color far2 = ScreenPixel(far, kCellX, kFirstCellY + 96);
    EXPECT_GT(first.g, first.r + 0.2f) << first.r << " " << first.g;
    EXPECT_GT(far1.r, far1.g + 0.2f) << far1.r << " " << far1.g;
    EXPECT_GT(far2.r, far2.b + 0.4f) << far2.r << " " << far2.b;

    // The list's rows stand in its view: the first row's face is lighter than the well between rows, and its swatch is
    // teal, at the start and at 9000.
    for (const Engine::Image* image : {&start, &far}) {
        const Engine::Color face = ScreenPixel(*image, kFaceX, kRowY);
        const Engine::Color gap = ScreenPixel(*image, kFaceX, kGapY);
        const Engine::Color swatch = ScreenPixel(*image, kSwatchX, kRowY);
        EXPECT_GT(face.b, gap.b + 0.05f) << face.b << " " << gap.b;
        EXPECT_GT(swatch.g, swatch.r + 0.2f) << swatch.r << " " << swatch.g;
    }
}

}  // namespace
