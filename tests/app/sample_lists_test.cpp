#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Testing::BrightShare;
using Testing::ScreenPixel;

TEST(SampleLists, DragsMoveTheCarouselGridAndPagerAndTheCarouselKeepsItsPoolOverTenThousand) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Widgets
        tap Menu/lists
        await-text Carousel/Pool "10,000 entries, 9 items made"
        await-text Callbacks/Trace/Lines "grid shows"
        frames 5
        screenshot start.png
        drag 900 428 400 428
        await-text Callbacks/Trace/Lines "carousel selects"
        frames 60
        drag 260 110 260 250
        frames 40
        drag 760 190 560 190
        await-text Pager/Page "2 / 4"
        frames 40
        screenshot dragged.png
        tap Carousel/Far
        await-text Callbacks/Trace/Lines "#5000 ("
        frames 30
        await-text Carousel/Pool "10,000 entries, 9 items made"
        screenshot far.png
        tap Back
        await Menu/lists)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_lists_" + std::string(name));
        return image;
    };
    const Engine::Image start = picture("start");
    const Engine::Image dragged = picture("dragged");
    const Engine::Image far = picture("far");

    // The selected card in the middle of the strip: entry 0 is teal, entry 5000 pink.
    const Engine::Color first = ScreenPixel(start, 590, 330);
    const Engine::Color later = ScreenPixel(far, 590, 330);
    EXPECT_GT(first.g, first.r + 0.2f) << first.r << " " << first.g;
    EXPECT_GT(later.r, later.g + 0.2f) << later.r << " " << later.g;

    // The grid's view, scrolled down by the drag: what came into sight was lit by its own function.
    EXPECT_GT(BrightShare(start, 110, 480, 414, 626), 0.6f);
    EXPECT_GT(BrightShare(dragged, 110, 480, 414, 626), 0.6f);

    // The pager's current page: the orange morning first, the blue noon once swiped.
    const Engine::Color morning = ScreenPixel(start, 700, 575);
    const Engine::Color noon = ScreenPixel(dragged, 700, 575);
    EXPECT_GT(morning.r, morning.b + 0.2f);
    EXPECT_GT(noon.b, noon.r + 0.2f);
}

}  // namespace
