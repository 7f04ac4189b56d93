#include <gmock/gmock.h>

#include "sample_game.h"

namespace {

TEST(Sample, PanelsComeBackFromThePoolAndTheChatReachesTheGameServer) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/panels
        await Stage/Quest(Copy)
        tap Controls/Mail
        await Stage/Mail(Copy)
        tap Controls/Quest
        await-text Controls/Log "Quest came out of the pool"
        tap Back
        tap Menu/chat
        await-text Room/Log "has joined"
        tap Line
        type "Hello 你好"
        tap Send
        await-text Room/Log "Hello 你好"
        type "Still here"
        tap Send
        await-text Room/Log "Still here"
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

TEST(Sample, TheTouchesScreenCountsOnlyTouchesThatBeganInIt) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/touches
        frames 5
        tap 200 130
        await-text Counts/DOWN_IGNORE_UI/Count 1
        await-text Counts/UP_IGNORE_UI/Count 1
        await-text Counts/CLICK/Count 1
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(Sample, TheCamerasScreenSpringsBackFromADragAndZoomsWithinItsLimits) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/cameras
        frames 5
        drag 1200 400 500 420
        await-text Controls/Status "springing back"
        await-text Controls/Status "Yaw +15.0"
        await-text Controls/Status "at rest"
        tap Controls/Spread
        await-text Controls/Status "Lens 26.5"
        tap Controls/Spread
        await-text Controls/Status "Lens 20.0"
        drag 900 400 300 300
        await-text Controls/Status "Panned to 3.20, 1.20"
        tap Controls/Pinch
        frames 40
        tap Controls/Pinch
        frames 40
        tap Controls/Pinch
        await-text Controls/Status "Lens 56.0"
        await-text Controls/Status "Panned to 1.00, 1.00"
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

TEST(Sample, TheCurveToolsReplayRequestReachesTheScriptOnce) {
    // Its third button is 200 pixels square, 420 pixels from the left edge, at the top.
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/tools
        frames 5
        tap 520 300
        await-text Drops/Count "Heard 1: UI_BOSS_DROP"
        await-text Drops/Values "BounceTime  0.40"
        frames 10
        await-text Drops/Count "Heard 1: UI_BOSS_DROP"
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

TEST(Sample, TheMaterialsScreenStacksEffectsAndAHueAndClearsThem) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/materials
        tap Controls/TimelinePlay
        frames 60
        tap Controls/TimelineStop
        tap Controls/FreezeOn
        frames 30
        tap Controls/DissolveOn
        frames 30
        tap Controls/HueMint
        tap Controls/SparkleOn
        frames 30
        tap Controls/DissolveOff
        tap Controls/HueClear
        await-text Controls/Status "Hue: Clear"
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

TEST(Sample, ATenthScreenLeavesEveryCardsSummaryAtOneSizeThatFits) {
    const Testing::SampleGame game;
    game.folder.Write("data/data/lua/screens.lua", R"(
        return {"panels", "duel", "character", "chat", "scenes", "touches", "sound", "effects", "settings", "hello"})");
    // The new screen reports on the others, whose menu is hidden while it is open.
    game.folder.Write("data/data/lua/screens.hello.lua", R"(
        local kit = require "ui.kit"
        local function open(page)
            local home, sizes, report = Engine.SceneObject.Find("Sample").transform:Find("Menu"), {}, "alike"
            for _, name in ipairs(require "screens") do
                local summary = home:Find(name .. "/Summary"):GetComponent(Engine.Ui.Text)
                sizes[#sizes + 1] = summary.fontSize
                local fits = summary.preferredHeight <= summary.rectTransform.sizeDelta.y
                if summary.fontSize ~= sizes[1] or not fits then report = "differ" end
            end
            kit.text(page, "Report", {0, 0, 1000, 40}, report .. " " .. table.concat(sizes, " "))
        end
        return {title = "Hello", summary = "A button and a label.", open = open})");
    const Testing::ProcessResult run = game.Play("tap Menu/hello\nawait-text Report alike");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

}  // namespace
