#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Rect;
using Testing::CountPixelsIn;

// The sample's colours: the Ruin tower's arrow, the safe area's frame and rail, the bubble and the road, and the card.
constexpr Engine::Color kRuin{0.710f, 0.549f, 1.0f, 1.0f};
constexpr Engine::Color kGood{0.310f, 0.820f, 0.773f, 1.0f};
constexpr Engine::Color kAccent{1.0f, 0.702f, 0.278f, 1.0f};
constexpr Engine::Color kSurface{0.106f, 0.161f, 0.278f, 1.0f};

/// A box given from the top-left corner of a picture `height` high, as `CountPixelsIn` takes it.
Rect FromTop(float left, float top, float width, float height, float pictureHeight = 720) {
    return {left, pictureHeight - top - height, width, height};
}

TEST(SampleMarkers, LayoutsFitTheirTextTheNotchAndTheWindowAndMarkersTrackTheTowers) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Widgets
        tap Menu/markers
        await-text Layouts/Status "3 of 4 towers in view"
        frames 5
        screenshot start.png
        tap Controls/Notch
        tap Controls/Say
        tap Controls/Say
        await-text Layouts/Status "Safe from x 88"
        wait 1.5
        screenshot notch.png
        tap Controls/Orbit
        await-text Layouts/Status "4 of 4 towers in view"
        frames 5
        screenshot orbit.png
        resize 960 720
        await-text Layouts/Status "pad layout"
        frames 5
        screenshot narrow.png
        resize 1280 720
        frames 5
        tap Back
        await Menu/markers)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_markers_" + std::string(name));
        return image;
    };
    const Engine::Image start = picture("start");
    const Engine::Image notch = picture("notch");
    const Engine::Image orbit = picture("orbit");
    const Engine::Image narrow = picture("narrow");

    // The Ruin lies off the view to the bottom left: its arrow waits at that edge of the safe area, until the orbit
    // brings it in.
    const Rect leftEdge = FromTop(0, 400, 180, 320);
    EXPECT_GT(CountPixelsIn(start, kRuin, leftEdge), 700);
    EXPECT_GT(CountPixelsIn(notch, kRuin, leftEdge), 700);
    EXPECT_LT(CountPixelsIn(orbit, kRuin, leftEdge), 50);

    // The safe area's frame runs along the window's left edge, and 88 pixels in once the notch is faked; the rail
    // at the top left moves clear of it.
    const Rect edgeColumn = FromTop(0, 100, 4, 500);
    const Rect safeColumn = FromTop(88, 100, 4, 500);
    const Rect railEnd = FromTop(200, 12, 70, 16);
    EXPECT_GT(CountPixelsIn(start, kGood, edgeColumn), 1000);
    EXPECT_EQ(CountPixelsIn(start, kGood, safeColumn), 0);
    EXPECT_EQ(CountPixelsIn(start, kGood, railEnd), 0);
    EXPECT_LT(CountPixelsIn(notch, kGood, edgeColumn), 50);
    EXPECT_GT(CountPixelsIn(notch, kGood, safeColumn), 1000);
    EXPECT_GT(CountPixelsIn(notch, kGood, railEnd), 500);

    // The bubble widens with its text, to the card's width.
    const Rect bubbleEnd = FromTop(300, 256, 140, 40);
    EXPECT_EQ(CountPixelsIn(start, kAccent, bubbleEnd), 0);
    EXPECT_GT(CountPixelsIn(notch, kAccent, bubbleEnd), 2500);
    // The road runs through its six nodes across its box.
    EXPECT_GT(CountPixelsIn(start, kAccent, FromTop(108, 390, 344, 124)), 1500);

    // On a 4:3 window the card takes its pad layout, at 0.8 of its size, and the frame follows the window.
    EXPECT_EQ(CountPixelsIn(narrow, kSurface, FromTop(310, 300, 40, 150)), 0);
    EXPECT_GT(CountPixelsIn(narrow, kSurface, FromTop(100, 300, 150, 150)), 5000);
    EXPECT_GT(CountPixelsIn(narrow, kGood, Rect{956, 100, 4, 500}), 1000);
}

}  // namespace
