#include <gmock/gmock.h>

#include <cmath>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The board's colours: a tile in sight, a tile seen before (its colour 0.45 of the way out of the fog), and the fog.
constexpr Color kLight{0.86f, 0.80f, 0.66f, 1.0f};
constexpr Color kFog{0.09f, 0.10f, 0.13f, 1.0f};
constexpr Color kLightSeen{0.44f, 0.42f, 0.37f, 1.0f};
constexpr Color kDarkSeen{0.30f, 0.25f, 0.21f, 1.0f};
constexpr Color kCut{0.0f, 1.0f, 1.0f, 1.0f};

/// Where the centre of a tile shows on the screen, seen by the chess camera over a window whose corner is `window`:
/// the camera stands at (5, 15.8, -3.08) from the corner, pitched down 70 degrees, with a field of view of 23.
Vector2 OnScreen(Vector2 tile, Vector3 window) {
    const Vector3 eye = window + Vector3(5.0f, 15.8f, -3.08f);
    const float pitch = glm::radians(70.0f);
    const Vector3 forward(0.0f, -std::sin(pitch), std::cos(pitch));
    const Vector3 up(0.0f, std::cos(pitch), std::sin(pitch));
    const Vector3 d = Vector3(tile.x + 0.5f, 0.0f, tile.y + 0.5f) - eye;
    const float spread = glm::dot(d, forward) * std::tan(glm::radians(11.5f));
    const float aspect = static_cast<float>(kWidth) / kHeight;
    return {kWidth * 0.5f * (1.0f + d.x / (spread * aspect)), kHeight * 0.5f * (1.0f + glm::dot(d, up) / spread)};
}

Color TileColor(const Engine::Image& image, Vector2 tile, Vector3 window) {
    const Vector2 at = OnScreen(tile, window);
    return image.At(static_cast<int>(at.x), static_cast<int>(at.y));
}

/// The pixels near the tile's centre that are the pawn's brown wood: red well above blue, which no tile of the board
/// has, in sight, seen or fogged.
int PawnPixels(const Engine::Image& image, Vector2 tile, Vector3 window) {
    const Vector2 centre = OnScreen(tile, window);
    int count = 0;
    for (int y = static_cast<int>(centre.y) - 50; y < static_cast<int>(centre.y) + 50; ++y) {
        for (int x = static_cast<int>(centre.x) - 50; x < static_cast<int>(centre.x) + 50; ++x) {
            const Color c = image.At(x, y);
            count += c.r > 0.05f && c.r > 2.0f * c.b ? 1 : 0;
        }
    }
    return count;
}

TEST(SampleChess, KeysWalkThePawnThroughTheFogAndTheWindowsEdgeCutsIt) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Games
        tap Menu/chess
        await-text Controls/Status "Press Q for the pawn"
        tap Controls/East
        tap Controls/East
        await-text Controls/Window "Window from 2.0, 0.0"
        frames 30
        screenshot start.png
        key Q
        await-text Controls/Status "Pawn on 5, 5"
        key S
        frames 2
        key S
        frames 2
        key S
        frames 2
        key A
        await-text Controls/Status "Pawn on 4, 2"
        frames 150
        screenshot whole.png
        tap 300 400
        await-text Controls/Tile "Tile 3, 3, in sight"
        tap Controls/Left
        frames 2
        tap Controls/Left
        frames 2
        tap Controls/Left
        await-text Controls/Status "Pawn on 1, 2"
        frames 150
        screenshot cut.png
        key A
        await-text Controls/Status "Pawn on 0, 2, out of sight"
        tap 300 400
        await-text Controls/Tile "Tile 3, 3, seen before"
        tap 690 440
        await-text Controls/Tile "Tile 7, 3, in the fog"
        tap Back
        await Menu/chess)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](const char* name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, std::string("sample_chess_") + name);
        return image;
    };
    const Engine::Image start = picture("start");
    const Engine::Image whole = picture("whole");
    const Engine::Image cut = picture("cut");
    const Vector3 window(2, 0, 0);

    // Before the pawn, the window is all fog.
    EXPECT_THAT(TileColor(start, {5, 2}, window), Testing::IsColor(kFog, 0.03f));
    EXPECT_EQ(Testing::CountPixels(start, kCut, 0.05f), 0);

    // Inside the inner window the pawn is whole, and the tiles around it are in sight.
    const int wholePawn = PawnPixels(whole, {4, 2}, window);
    EXPECT_GT(wholePawn, 2000);
    EXPECT_EQ(Testing::CountPixels(whole, kCut, 0.05f), 0);
    EXPECT_THAT(TileColor(whole, {3, 2}, window), Testing::IsColor(kLight, 0.05f));

    // At the window's edge it is cut, along a cyan band, and it has left a trail of seen tiles from (5, 5) down to
    // (4, 2); the tiles it never came near are fog.
    EXPECT_LT(PawnPixels(cut, {1, 2}, window), wholePawn / 3);
    EXPECT_GT(Testing::CountPixels(cut, kCut, 0.05f), 100);
    EXPECT_THAT(TileColor(cut, {2, 3}, window), Testing::IsColor(kLight, 0.05f)) << "in sight";
    EXPECT_THAT(TileColor(cut, {4, 3}, window), Testing::IsColor(kLightSeen, 0.04f)) << "seen on the way";
    EXPECT_THAT(TileColor(cut, {4, 4}, window), Testing::IsColor(kDarkSeen, 0.04f)) << "seen from the start";
    EXPECT_THAT(TileColor(cut, {8, 2}, window), Testing::IsColor(kFog, 0.03f)) << "never seen";
}

}  // namespace
