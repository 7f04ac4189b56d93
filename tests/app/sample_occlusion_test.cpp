#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

/// The part of the screen where only the scene shows: left of the controls' card and below the header.
constexpr int kSceneRight = 800;
constexpr int kSceneTop = 160;

int CountInScene(const Engine::Image& shot, const std::function<bool(Engine::Color)>& test) {
    return Testing::CountScreenPixels(shot, 0, kSceneTop, kSceneRight, shot.Height(), test);
}

/// Scene pixels of a white surface that have taken on some of one channel: that channel stands `margin` above the other
/// two, which are alike and not dark.
int Tinted(const Engine::Image& shot, int channel, float margin) {
    return CountInScene(shot, [&](Engine::Color pixel) {
        const float channels[] = {pixel.r, pixel.g, pixel.b};
        const float tint = channels[channel];
        const float first = channels[(channel + 1) % 3];
        const float second = channels[(channel + 2) % 3];
        return tint - first > margin && tint - second > margin && std::abs(first - second) < 0.03f && first > 0.3f;
    });
}

TEST(SampleOcclusion, TheWallAndTheBoxTintTheFloorAndSwitchingOffRestoresThePicture) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Labs
        tap Menu/occlusion
        await-text Controls/Status "Switched off"
        frames 3
        screenshot before.png
        tap Controls/Switch
        await-text Controls/Status "Switched on"
        frames 3
        screenshot on.png
        tap Controls/Alone
        await-text Controls/Status "The bled light alone"
        frames 3
        screenshot alone.png
        tap Controls/Alone
        tap Controls/Switch
        await-text Controls/Status "Switched off"
        frames 3
        screenshot off.png
        tap Back
        await Menu/occlusion)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto shot = [&](const std::string& name) { return Engine::Image::Decode(game.folder.Read(name)); };
    const Engine::Image before = shot("before.png");
    const Engine::Image on = shot("on.png");
    EXPECT_EQ(Tinted(before, 0, 0.01f), 0) << "the floor is white without the effect";
    EXPECT_EQ(Tinted(before, 1, 0.01f), 0);
    EXPECT_GT(Tinted(on, 0, 0.08f), 2000) << "red from the wall";
    // The box is small, and the white floor has no more green to take: its red and blue fall instead.
    EXPECT_GT(Tinted(on, 1, 0.02f), 500) << "green from the box";

    const int red = CountInScene(
        shot("alone.png"), [](Engine::Color pixel) { return pixel.r > 0.15f && pixel.g < 0.05f && pixel.b < 0.05f; });
    EXPECT_GT(red, 2000) << "the red light that the floor gets, on its own";

    const Engine::Image off = shot("off.png");
    int changed = 0;
    for (int y = kSceneTop; y < off.Height(); ++y) {
        for (int x = 0; x < kSceneRight; ++x) {
            changed += Testing::ScreenPixel(off, x, y) != Testing::ScreenPixel(before, x, y);
        }
    }
    EXPECT_EQ(changed, 0) << "switched off, the scene is as it was, to the byte";
}

}  // namespace
