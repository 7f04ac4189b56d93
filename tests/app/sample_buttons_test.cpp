#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

/// A part of a 1280x720 screenshot, in pixels from its top-left corner.
struct Box {
    int left, top, right, bottom;
};

// Where the screen's parts lie at 1280x720.
constexpr Box kBar{112, 280, 596, 300};
constexpr Box kFace{132, 340, 212, 420};
constexpr Box kChest{700, 285, 900, 350};
constexpr Box kDoor{954, 285, 1154, 350};

/// The charge bar's front, in the sample's accent, and its trailing middle.
constexpr Engine::Color kFront{1.0f, 0.702f, 0.278f, 1.0f};
constexpr Engine::Color kTrail{0.937f, 0.365f, 0.424f, 1.0f};

int CountIn(const Engine::Image& image, Box box, Engine::Color color) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const Engine::Color pixel = image.At(x, image.Height() - 1 - y);
            const bool near = std::abs(pixel.r - color.r) <= 0.05f && std::abs(pixel.g - color.g) <= 0.05f &&
                              std::abs(pixel.b - color.b) <= 0.05f;
            count += near ? 1 : 0;
        }
    }
    return count;
}

Engine::Color MeanIn(const Engine::Image& image, Box box) {
    Engine::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const Engine::Color pixel = image.At(x, image.Height() - 1 - y);
            sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, 1.0f};
        }
    }
    const auto pixels = static_cast<float>((box.right - box.left) * (box.bottom - box.top));
    return {sum.r / pixels, sum.g / pixels, sum.b / pixels, 1.0f};
}

float Brightness(Engine::Color color) {
    return (color.r + color.g + color.b) / 3.0f;
}

TEST(SampleButtons, AHeldButtonDrainsTheBarAndATapPassesTheHintToTheTaggedChest) {
    const Testing::SampleGame game;
    // The door lies under the hint, so the tap on it goes by its place, from the screen's bottom-left corner.
    const Testing::ProcessResult run = game.Play(R"replay(
        tap Menu/Widgets
        tap Menu/buttons
        await Hold/Fire
        screenshot idle.png
        press Hold/Fire
        await-text Hold/Trace "hold(true, 8)"
        screenshot held.png
        release
        await-text Hold/Trace up
        wait 1.5
        screenshot settled.png
        press Hold/Fire
        await Hold/Drained
        release
        await-text Hold/Percent 0%
        screenshot drained.png
        tap Hold/Recharge
        await-text Hold/Trace "recharged, cooling down"
        await-text Hold/Trace ready
        screenshot ready.png
        tap Pass/Hint/Spot
        await-text Pass/Chest "tagged, opened 1"
        await-text Pass/Trace "hint click"
        tap 1053 402
        await-text Pass/Trace "door up"
        await-text Pass/Door "no tag, opened 0"
        tap Pass/Claim
        await-text Pass/Reward "claimed 1"
        await-text Pass/Trace "reward click"
        screenshot through.png
        tap Back
        await Menu/buttons)replay",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_buttons_" + std::string(name));
        return image;
    };
    const Engine::Image idle = picture("idle");
    const Engine::Image held = picture("held");
    const Engine::Image settled = picture("settled");
    const Engine::Image drained = picture("drained");
    const Engine::Image ready = picture("ready");
    const Engine::Image through = picture("through");

    // The bar is 484 by 20 pixels. Eight holds take 40% off the front at once; the middle stays while the holds
    // go on, and catches up once they stop.
    constexpr int kWhole = 484 * 20;
    EXPECT_GT(CountIn(idle, kBar, kFront), kWhole * 9 / 10);
    EXPECT_EQ(CountIn(idle, kBar, kTrail), 0);
    EXPECT_LT(CountIn(held, kBar, kFront), kWhole * 65 / 100);
    EXPECT_GT(CountIn(held, kBar, kTrail), kWhole * 3 / 10);
    EXPECT_LT(CountIn(settled, kBar, kFront), kWhole * 65 / 100);
    EXPECT_EQ(CountIn(settled, kBar, kTrail), 0);
    EXPECT_EQ(CountIn(drained, kBar, kFront), 0);
    EXPECT_GT(CountIn(ready, kBar, kFront), kWhole * 9 / 10);

    // The face: orange at rest, darker while pressed, blue-grey while switched off, orange again once cooled down.
    const Engine::Color atRest = MeanIn(idle, kFace);
    EXPECT_GT(atRest.r, atRest.b + 0.3f) << atRest.r << ", " << atRest.b;
    EXPECT_LT(Brightness(MeanIn(held, kFace)), Brightness(atRest) - 0.05f);
    const Engine::Color off = MeanIn(drained, kFace);
    EXPECT_GT(off.b, off.r) << off.r << ", " << off.b;
    const Engine::Color on = MeanIn(ready, kFace);
    EXPECT_GT(on.r, on.b + 0.3f) << on.r << ", " << on.b;

    // The tagged chest turned green through the hint; the door, which heard the press but took no click, did not.
    const Engine::Color chest = MeanIn(through, kChest);
    EXPECT_GT(chest.g, chest.r) << chest.r << ", " << chest.g;
    EXPECT_NEAR(Brightness(MeanIn(through, kDoor)), Brightness(MeanIn(idle, kDoor)), 0.01f);
}

}  // namespace
