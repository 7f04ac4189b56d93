/*
 * Replays a throw of the die and two picture choices, then judges each screenshot by colour alone.
 * One scan of the screen's left half gathers the pixels of the die, a second those in the chosen
 * picture's tint, and the two are compared by size, centre and contrast. The replay writes the
 * screenshots, so its exit code is asserted before they are read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

using Engine::Color;

/// The pixels of the die's half of the screen, below the title, that pass a test, and where they lie on average.
struct Patch {
    // Rows count from the bottom, so the title is left out by stopping short of the top: at 720
    // high, rows 0 to 560 are read.
    Patch(const Engine::Image& image, const std::function<bool(Color)>& test) {
        for (int y = 0; y < image.Height() * 78 / 100; ++y) {
            for (int x = 0; x < image.Width() / 2; ++x) {
                const Color pixel = image.At(x, y);
                if (test(pixel)) {
                    ++count;
                    centre += Engine::Vector2(x, y);
                    darkest = std::min(darkest, pixel.r + pixel.g + pixel.b);
                    brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
                }
            }
        }
        // With no match the divisor is 1, and the centre stays at (0, 0) rather than becoming NaN.
        centre /= std::max(count, 1);
    }

    int count = 0;
    Engine::Vector2 centre{};
    // The largest sum of three channels; with no match, brightest minus darkest is -3, which fails
    // the contrast check.
    float darkest = 3.0f;
    float brightest = 0.0f;
};

bool PartOfTheDie(Color pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) > 0.35f;
}

TEST(SampleDice, AThrownDieTurnsTheChosenPictureTowardsTheViewer) {
    const Testing::SampleGame game;
    // The status is idle before the drag too, so the script waits for "Dragging" first: waiting
    // for "Idle" at once could pass before the throw.
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/dice
        await-text Controls/Status "Idle"
        frames 10
        drag 300 380 470 330
        await-text Controls/Status "Dragging"
        await-text Controls/Status "Idle"
        tap Controls/City
        await-text Controls/Face "Face 7 shows the City picture towards you"
        screenshot city.png
        tap Controls/Tribe
        await-text Controls/Face "Face 14 shows the Tribe picture towards you"
        screenshot tribe.png
        tap Controls/Open
        await-text Controls/Status "Opening"
        await-text Controls/Status "Idle"
        tap Back)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    struct Case {
        const char* shot;
        std::function<bool(Color)> tinted;
    };
    const Case cases[] = {
        {"city.png", [](Color pixel) { return pixel.r < 0.25f && pixel.b > 0.3f && pixel.b > pixel.g; }},
        {"tribe.png",
         [](Color pixel) { return pixel.r > 0.3f && pixel.g < pixel.r * 0.5f && pixel.b < pixel.r * 0.25f; }},
    };
    for (const Case& test : cases) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(test.shot));
        const Patch die(image, &PartOfTheDie);
        const Patch face(image, test.tinted);
        // The face that looks at the camera lies in the middle of the die, and shows its picture's light and dark.
        EXPECT_GT(face.count, die.count / 12) << test.shot;
        // At 720 high, the centres must lie less than 30 pixels apart.
        EXPECT_LT(glm::distance(face.centre, die.centre), image.Height() / 24.0f) << test.shot;
        EXPECT_GT(face.brightest - face.darkest, 0.4f) << test.shot << ": a plain colour, not a picture";
    }
}

}  // namespace
