#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

class SampleStage : public testing::Test {
protected:
    void Play(std::string_view input) const {
        const Testing::ProcessResult run = game.Play(input);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
    }

    /// How much more red than blue there is in each pixel of a screenshot's middle row, which misses the buttons.
    [[nodiscard]] std::vector<float> Warmth(const std::string& file) const {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(file));
        std::vector<float> row;
        for (int x = 0; x < image.Width(); ++x) {
            const Engine::Color color = image.At(x, image.Height() / 2);
            row.push_back(color.r - color.b);
        }
        return row;
    }

    Testing::SampleGame game;
};

TEST_F(SampleStage, ScenesAreShownInTurn) {
    Play(R"(
        tap Menu/scenes
        await-text Events/Log "Loaded Desert"
        await-text Events/Log "Loaded Harbour"
        screenshot desert.png
        tap Harbour
        await-text Events/Log "Showing Harbour"
        screenshot harbour.png
        tap Cancel
        await-text Events/Log "Cancelled Cave"
        tap Back
        await Menu/scenes)");
    EXPECT_THAT(Warmth("desert.png"), testing::Each(testing::Gt(0.0f)));
    EXPECT_THAT(Warmth("harbour.png"), testing::Each(testing::Lt(0.0f)));
}

TEST_F(SampleStage, EffectsMoveWithTheGameAndFreezeWithIt) {
    Play(R"(
        tap Menu/effects
        await fire(Copy)
        await comet(Copy)
        await firework(Copy)
        wait 1
        screenshot moving.png
        frames 3
        tap Pause
        await-text Pause "Go on"
        frames 2
        screenshot paused.png
        frames 5
        screenshot still.png
        tap Back
        await-gone fire(Copy))");
    EXPECT_NE(Warmth("moving.png"), Warmth("paused.png"));
    EXPECT_EQ(Warmth("paused.png"), Warmth("still.png"));
}

TEST_F(SampleStage, TheCharacterWalksAndAButtonBlocksTouches) {
    Play(R"(
        tap Menu/character
        tap Controls/Walk
        await-text Controls/Steps foot
        tap Controls/Wave
        tap Controls/Rose
        tap Controls/Restore
        tap Back
        tap Menu/touches
        await Pad
        press 200 200
        frames 2
        release
        await-text Counts/CLICK/Count 1
        press Blocker
        frames 2
        release
        await-text Counts/CLICK_IGNORE_UI/Count 2
        await-text Counts/CLICK/Count 1)");
}

}  // namespace
