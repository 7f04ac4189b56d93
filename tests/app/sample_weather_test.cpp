#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

/// A screenshot of the sample at 1280x720, read from the top-left corner, as the UI is laid out.
class Shot {
public:
    explicit Shot(const std::string& bytes) : m_image(Engine::Image::Decode(bytes)) {}

    [[nodiscard]] Engine::Color At(int x, int y) const { return m_image.At(x, m_image.Height() - 1 - y); }

    /// How many pixels of the box from (left, top) to (right, bottom), both excluded, pass `test`.
    [[nodiscard]] int Count(int left, int top, int right, int bottom,
                            const std::function<bool(Engine::Color)>& test) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    /// Of the pixels of the box that pass `test`, how many have a neighbour in the box that passes it too, `dx`
    /// across and one row down.
    [[nodiscard]] int Pairs(int left, int top, int right, int bottom, int dx,
                            const std::function<bool(Engine::Color)>& test) const {
        int count = 0;
        for (int y = top; y + 1 < bottom; ++y) {
            for (int x = std::max(left, left - dx); x < std::min(right, right - dx); ++x) {
                count += test(At(x, y)) && test(At(x + dx, y + 1)) ? 1 : 0;
            }
        }
        return count;
    }

    [[nodiscard]] int Width() const { return m_image.Width(); }

private:
    Engine::Image m_image;
};

/// The sparks are bright, and red or green above all; the cards, the window, the night and the rain are blue.
bool Spark(Engine::Color pixel) {
    const float most = std::max(pixel.r, pixel.g);
    return most > 0.35f && most > pixel.b && most - std::min({pixel.r, pixel.g, pixel.b}) > 0.25f;
}

/// The cube is violet: more blue than red, and more red than green.
bool Cube(Engine::Color pixel) {
    return pixel.b > 0.4f && pixel.b > pixel.r + 0.1f && pixel.r > pixel.g + 0.1f;
}

/// The streaks of rain are pale blue; nothing else stands below the screen's buttons.
bool Rain(Engine::Color pixel) {
    return pixel.b > 0.45f && pixel.b > pixel.r + 0.1f;
}

// The sparks rise in four columns, across a window (a mask) that reaches past the right edge of its card (another
// mask); the quality setting switches off every second emitter and thins the others. A cube turns on the card's edge,
// inside both masks too. The rain leans into the wind.
TEST(SampleWeather, SparksAndACubeStayInsideBothMasksSparksThinWithTheQualityAndTheRainLeansIntoTheWind) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Rendering
        tap Menu/weather
        await-text Status "4 canvases"
        wait 4
        screenshot full.png
        tap Low
        await-text Status "2 canvases"
        wait 4
        screenshot low.png
        tap Wind
        frames 10
        screenshot calm.png
        tap Back
        await Menu/weather)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const Shot full(game.folder.Read("full.png")), low(game.folder.Read("low.png")), calm(game.folder.Read("calm.png"));
    ASSERT_EQ(full.Width(), 1280);
    // Left of the buttons, sparks show only where the window and its card overlap: x from 280 to 640, y from 222
    // to 522. The window goes on to x 720, outside the card. A mask's shape has soft edges, which clip too, a pixel
    // wide.
    constexpr int kLeft = 280, kTop = 222, kRight = 640, kBottom = 522, kPage = 672, kEdge = 1;
    const auto outside = [&](const Shot& shot) {
        constexpr int top = kTop - kEdge, bottom = kBottom + kEdge;
        return shot.Count(0, 0, kPage, top, Spark) + shot.Count(0, bottom, kPage, 720, Spark) +
               shot.Count(0, top, kLeft - kEdge, bottom, Spark) + shot.Count(kRight + kEdge, top, kPage, bottom, Spark);
    };
    for (const Shot* shot : {&full, &low}) {
        EXPECT_EQ(outside(*shot), 0) << (shot == &full ? "full quality" : "low quality");
    }
    const int fullSparks = full.Count(kLeft, kTop, kRight, kBottom, Spark);
    const int lowSparks = low.Count(kLeft, kTop, kRight, kBottom, Spark);
    EXPECT_GT(full.Count(kRight - 10, kTop, kRight, kBottom, Spark), 0) << "the last column reaches the card's edge";
    EXPECT_GT(full.Count(kLeft, kTop, kRight, kTop + 10, Spark), 0) << "the sparks rise to the window's top";

    // The cube, about x 640 and y 372, shows on the card's side of its edge, and not on the window beyond it.
    for (const Shot* shot : {&full, &low}) {
        EXPECT_GT(shot->Count(560, kTop, kRight, kBottom, Cube), 2000);
        EXPECT_EQ(shot->Count(kRight + kEdge, kTop - kEdge, 720, kBottom + kEdge, Cube), 0);
        EXPECT_EQ(shot->Count(0, 0, kLeft - kEdge, 720, Cube) + shot->Count(kLeft, 0, kPage, kTop - kEdge, Cube), 0);
    }

    // The second and fourth columns are switched off; the first and third are thinned.
    EXPECT_GT(full.Count(405, kTop, 488, kBottom, Spark), 0);
    EXPECT_EQ(low.Count(405, kTop, 488, kBottom, Spark), 0);
    EXPECT_EQ(low.Count(625, kTop, kRight, kBottom, Spark), 0);
    EXPECT_GT(lowSparks, 0);
    EXPECT_LT(lowSparks * 2, fullSparks);

    // Below the buttons, the streaks run down and to the right in the wind, and straight down once it is calm.
    constexpr int kRainLeft = 680, kRainTop = 320;
    const auto pairs = [&](const Shot& shot, int dx) { return shot.Pairs(kRainLeft, kRainTop, 1280, 720, dx, Rain); };
    EXPECT_GT(pairs(full, 1), 3 * pairs(full, -1)) << "leaning";
    EXPECT_GT(pairs(low, 1), 3 * pairs(low, -1)) << "leaning";
    // Upright streaks have as many neighbours down and to the left as down and to the right, and more below.
    const int left = pairs(calm, -1), right = pairs(calm, 1);
    EXPECT_LT(std::max(left, right), 3 * std::min(left, right) / 2) << "upright";
    EXPECT_GT(pairs(calm, 0), std::max(left, right)) << "upright";
}

}  // namespace
