#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// The atlas as the card shows it: 400 pixels square from (768, 216), 50 to a tile.
constexpr int kAtlasLeft = 768;
constexpr int kAtlasTop = 216;
constexpr int kTile = 50;

/// The width and height of the dark pixels in one tile of the atlas; 0 x 0 for none.
std::pair<int, int> Silhouette(const Engine::Image& shot, int column, int row) {
    int left = kTile, right = -1, top = kTile, bottom = -1;
    for (int y = 2; y < kTile - 2; ++y) {
        for (int x = 2; x < kTile - 2; ++x) {
            if (Testing::ScreenPixel(shot, kAtlasLeft + column * kTile + x, kAtlasTop + row * kTile + y).r < 0.3f) {
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? std::pair(0, 0) : std::pair(right - left + 1, bottom - top + 1);
}

/// The ground's pixels that a shadow greys between these rows: neither white, nor the night behind, nor a figure's
/// colour.
int ShadowedGround(const Engine::Image& shot, int top = 220, int bottom = 510) {
    int shadowed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < 730; ++x) {
            const Engine::Color pixel = Testing::ScreenPixel(shot, x, y);
            const bool grey = std::abs(pixel.r - pixel.g) < 0.03f && std::abs(pixel.g - pixel.b) < 0.03f;
            shadowed += grey && pixel.r > 0.3f && pixel.r < 0.85f;
        }
    }
    return shadowed;
}

TEST(SampleCrowd, SeventyTwoFiguresShareSixtyFourTilesThroughChurnsAndRestarts) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Labs
        tap Menu/crowd
        await-text Atlas/Status "72 listed, 64 with a tile, 0 free"
        frames 2
        screenshot crowd.png
        tap Churn
        await-text Changes "80 figures made so far"
        await-text Atlas/Status "72 listed, 64 with a tile, 0 free"
        tap Restart
        await-text Changes "Started again: the first 64 listed have their shadows"
        await-text Atlas/Status "72 listed, 64 with a tile, 0 free"
        frames 2
        screenshot restarted.png
        tap Back
        await Menu/crowd)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    std::vector<int> farRow;
    for (const char* name : {"crowd", "restarted"}) {
        const Engine::Image shot = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(shot, std::string("sample_crowd_") + name);
        std::set<std::pair<int, int>> shapes;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const auto silhouette = Silhouette(shot, column, row);
                EXPECT_GT(silhouette.first * silhouette.second, 4) << name << ": tile " << row * 8 + column;
                shapes.insert(silhouette);
            }
        }
        EXPECT_GE(shapes.size(), 3U) << name << ": the figures' shapes differ, and so do their silhouettes";
        // Each of the 64 shadows greys some 500 pixels: losing a handful of them shows.
        EXPECT_GT(ShadowedGround(shot), 27000) << name;
        farRow.push_back(ShadowedGround(shot, 235, 265));
    }
    // The far row holds eight of the figures past 64, which wait without a shadow until the restart gives them one.
    EXPECT_LT(farRow[0], 400);
    EXPECT_GT(farRow[1], 2000);
}

}  // namespace
