#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

// The card faces: epic ones purple, rare ones blue. Nothing else on the lottery's table is either.
bool Epic(Engine::Color pixel) {
    return pixel.b > 0.4f && pixel.r > 0.22f && pixel.r < pixel.b - 0.15f && pixel.g < pixel.r - 0.08f;
}

bool Rare(Engine::Color pixel) {
    return pixel.b > 0.45f && pixel.r < 0.25f && pixel.g > pixel.r + 0.1f && pixel.g < pixel.b - 0.15f;
}

/// The dark gold at the foot of a legendary face: the halo behind the cards is brighter, and bluer.
bool Legendary(Engine::Color pixel) {
    return pixel.r > 0.4f && pixel.r < 0.95f && pixel.b < 0.15f && pixel.g > 0.2f && pixel.g < 0.75f * pixel.r;
}

/// How many pixels of a 640x360 screenshot's table, above the controls, pass `test`.
int CountOnTable(const Testing::SampleGame& game, const std::string& file, bool (*test)(Engine::Color)) {
    const Engine::Image image = Engine::Image::Decode(game.folder.Read(file));
    int count = 0;
    // Rows from the top: from below the title to above the controls.
    for (int y = image.Height() - 260; y < image.Height() - 70; ++y) {
        for (int x = 100; x < 540; ++x) {
            count += test(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(SampleCards, AFullDrawFallsIntoViewAnnouncedCardByCardAndGoesIntoTheBook) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/cards
        await-text Controls/Status Idle
        screenshot before.png
        tap Controls/DrawFull
        await-text Controls/Status Developing
        await-text Controls/Status Viewing
        await-text Controls/ShowUps "11 entered, 11 cards shown"
        await-text Controls/Hint "Pick a card up"
        screenshot view.png
        tap 320 150
        await-text Controls/Hint "Drag to tilt Kestrel"
        drag 320 150 380 190
        tap Controls/Collect
        await-text Controls/Status Collecting
        await-text Controls/Status Idle
        frames 30
        screenshot after.png
        tap Back)");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    // Three epic cards, six rare ones and two legendary ones stand on the table while they are viewed, none hidden
    // behind another (the eleventh lies in front of the others), and none before or after.
    EXPECT_GT(CountOnTable(game, "view.png", &Epic), 3 * 1000);
    EXPECT_GT(CountOnTable(game, "view.png", &Rare), 6 * 1000);
    EXPECT_GT(CountOnTable(game, "view.png", &Legendary), 3000) << "the front card alone shows some 2300";
    for (const char* file : {"before.png", "after.png"}) {
        EXPECT_LT(CountOnTable(game, file, &Epic), 100) << file;
        EXPECT_LT(CountOnTable(game, file, &Rare), 100) << file;
        EXPECT_LT(CountOnTable(game, file, &Legendary), 100) << file;
    }
}

}  // namespace
