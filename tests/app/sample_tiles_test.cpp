#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Color;

/// Pixels in the floor's part of the screen, above the controls, at least as bright as `level` in some channel.
int BrightPixels(const Engine::Image& image, float level) {
    int count = 0;
    for (int y = 300; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color c = image.At(x, y);
            count += std::max({c.r, c.g, c.b}) >= level ? 1 : 0;
        }
    }
    return count;
}

TEST(SampleTiles, TheTilesMatchEveryLightAndHoldWhatTheCpuFinds) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Labs
        tap Menu/tiles
        await-text Tiles/Status "68 point lights, 80 x 45 tiles"
        frames 3
        tap Tiles/Check
        await-text Tiles/Match "Tiles against all 256 entries: match"
        await-text Tiles/Lists "Light lists: 0 of"
        screenshot tiles.png
        tap Tiles/Debug
        frames 3
        screenshot debug.png
        tap Back
        await Menu/tiles)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](const char* name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, std::string("sample_tiles_") + name);
        return image;
    };
    const Engine::Image tiles = picture("tiles");
    const Engine::Image debug = picture("debug");

    // The 64 lamps of the table make pools of colour on a floor that is dark between them.
    const int lit = BrightPixels(tiles, 0.35f);
    EXPECT_GT(lit, 20000);
    EXPECT_LT(lit, 1280 * 420 / 2);

    // The debug view colours every tile, an empty one a deep blue, and draws the tiles' edges darker.
    const Color empty = debug.At(40, 520);
    EXPECT_GT(empty.b, empty.r + 0.04f) << "a tile without lights";
    const Color edge = debug.At(16 * 40, 16 * 30 + 8);
    const Color inside = debug.At(16 * 40 + 8, 16 * 30 + 8);
    EXPECT_LT(edge.r + edge.g + edge.b, 0.8f * (inside.r + inside.g + inside.b));
}

}  // namespace
