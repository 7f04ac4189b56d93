#include <gmock/gmock.h>

#include <cmath>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

/// The pixels of a screenshot that have the chapter's sky, #9fd6f2, which only the book's cover shows.
[[nodiscard]] std::vector<Engine::Color> Sky(const Testing::SampleGame& game, const std::string& file) {
    const Engine::Image image = Engine::Image::Decode(game.folder.Read(file));
    std::vector<Engine::Color> sky;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Engine::Color color = image.At(x, y);
            if (std::abs(color.r - 0.624f) < 0.08f && std::abs(color.g - 0.839f) < 0.08f &&
                std::abs(color.b - 0.949f) < 0.08f) {
                sky.push_back({static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f});
            }
        }
    }
    return sky;
}

TEST(SampleStory, TheCoverFollowsTheChapterAndTheShowWaitsForTheScriptsAndSignalsOnce) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/stage
        frames 10
        screenshot early.png
        frames 90
        screenshot later.png
        tap Controls/Chapter
        await-text Controls/Status "Chapter hidden"
        frames 30
        screenshot hidden.png
        tap Controls/Chapter
        await-text Controls/Status "Chapter shown"
        frames 3
        screenshot shown.png
        tap Controls/Play
        await-text Controls/Status "Paused"
        frames 30
        await-text Controls/Heard "×1  STAGE_QUESTION"
        tap Controls/GoOn
        await-text Controls/Status "ended"
        frames 30
        await-text Controls/Heard "×1  STAGE_LINE"
        await-text Controls/Heard "×1  STAGE_QUESTION"
        await-text Controls/Heard "×1  HERO_SHOW_TIMELINE_END"
        tap Back)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    // The lens pans across the meadow, so the sky on the cover moves; without the chapter's picture the cover has
    // none, and a new picture brings it back.
    const std::vector<Engine::Color> early = Sky(game, "early.png");
    const std::vector<Engine::Color> later = Sky(game, "later.png");
    EXPECT_GT(early.size(), 1000);
    EXPECT_GT(later.size(), 1000);
    EXPECT_NE(early, later);
    EXPECT_LT(Sky(game, "hidden.png").size(), 50);
    EXPECT_GT(Sky(game, "shown.png").size(), 1000);
}

}  // namespace
