/*
 * Replays the heroes screen through showing, closing, reopening and releasing, and checks it in
 * two ways. The awaited texts follow the pools' counts, while three screenshots show whether a lit
 * body stands in each of the six places.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

// Where the six heroes' bodies stand in a screenshot of 640 x 360, counted from the bottom left.
constexpr int kSlotX[] = {64, 166, 269, 371, 474, 575};
// Rows 170 to 229, and 15 columns to either side of the centre, make a box of 31 x 60, or 1860
// pixels, for each hero.
constexpr int kBodyBottom = 170;
constexpr int kBodyTop = 230;
constexpr int kHalfWidth = 15;

/// The pixels around each hero's body that are brighter than the dark stage behind them.
std::vector<int> LitPixelsOfEachHero(const Engine::Image& shot) {
    std::vector<int> counts;
    for (const int centre : kSlotX) {
        int lit = 0;
        for (int y = kBodyBottom; y < kBodyTop; ++y) {
            for (int x = centre - kHalfWidth; x <= centre + kHalfWidth; ++x) {
                const Engine::Color color = shot.At(x, y);
                lit += (color.r + color.g + color.b) / 3 > 0.45f ? 1 : 0;
            }
        }
        counts.push_back(lit);
    }
    return counts;
}

TEST(SampleHeroes, SixHeroesShowParkAndComeBackFromTheirPoolsAndTheirReferencesEndAtZero) {
    const Testing::SampleGame game;
    // The counts follow from one another: six are built, closing parks five and evicts one, and
    // reopening takes the five back and builds one more, hence "Built 7, reused 5". No size is
    // given, so the screen is the 640 x 360 that the positions above assume.
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/heroes
        await-text Controls/Status "Built 6, reused 0"
        await-text Controls/Root "Root 6 is registered"
        frames 10
        screenshot shown.png
        tap Controls/CloseAll
        await-text Controls/Details "5 pools, 5 parked, 0 open, 5 references; evicted: Gold"
        frames 2
        screenshot closed.png
        tap Controls/OpenAll
        await-text Controls/Status "Built 7, reused 5"
        frames 10
        screenshot again.png
        tap Controls/ReleaseAll
        await-text Controls/Details "0 pools, 0 parked, 0 open, 0 references"
        tap Back
        await Menu/heroes)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    EXPECT_THAT(LitPixelsOfEachHero(Engine::Image::Decode(game.folder.Read("shown.png"))),
                testing::Each(testing::Gt(200)));
    // A single pixel above the threshold fails this, so the stage behind the bodies must stay dark
    // throughout the boxes.
    EXPECT_THAT(LitPixelsOfEachHero(Engine::Image::Decode(game.folder.Read("closed.png"))),
                testing::Each(testing::Eq(0)));
    EXPECT_THAT(LitPixelsOfEachHero(Engine::Image::Decode(game.folder.Read("again.png"))),
                testing::Each(testing::Gt(200)));
}

}  // namespace
