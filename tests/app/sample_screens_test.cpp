/*
 * Drives the sample game through scripted taps, drags and typing, then judges each run by its exit
 * code and usually by the errors it logged. The awaits in a script carry the real checks: one that
 * is not met fails the run, so little is left to compare in C++. Steps run in order, so an await
 * also holds back the next tap until the screen is ready for it. Two tests write their own Lua
 * files into the game's data folder, which has to happen before Play starts the game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string_view>
#include <utility>

#include "sample_game.h"

namespace {

// Quest is opened twice with Mail in between, since only a panel that was shown before can come
// back out of the pool. The second chat message is typed without tapping Line again, so it arrives
// only if the line still takes typing after Send.
TEST(Sample, PanelsComeBackFromThePoolAndTheChatReachesTheGameServer) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Basics
        tap Menu/panels
        await Stage/Quest(Copy)
        tap Controls/Mail
        await Stage/Mail(Copy)
        tap Controls/Quest
        await-text Controls/Log "Quest came out of the pool"
        tap Back
        tap Menu/Basics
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

// Two taps on the menu come before the one at 200, 130, and the second of them opens this screen.
// Each counter must still read 1, so a touch that began on the menu may not be counted here, not
// even its release.
TEST(Sample, TheTouchesScreenCountsOnlyTouchesThatBeganInIt) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Basics
        tap Menu/touches
        frames 5
        tap 200 130
        await-text Counts/DOWN_IGNORE_UI/Count 1
        await-text Counts/UP_IGNORE_UI/Count 1
        await-text Counts/CLICK/Count 1
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// "lengths within 0." matches the start of the label, so 0.4% passes and 1.2% does not. The first
// tap on Weight lifts the tail to its animated pose, which proves that the Collider label can say
// "above"; the second hands the tail back to the simulation before the other paths are tried. The
// 60 frames give the tail time to fall.
TEST(Sample, TheBoneChainsScreenDrapesTheTailOnEachPathAndKeepsItsLengths) {
    // On each path the tail drapes below the bar behind the rabbit, where its rest pose is above, and its bones keep
    // their lengths within 1%.
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Motion
        tap Menu/bonechains
        await-text Controls/Path "Simulated in the job system's workers"
        frames 60
        await-text Controls/Lengths "lengths within 0."
        await-text Controls/Collider "below the bar's top"
        tap Controls/Weight
        await-text Controls/Collider "above the bar's top"
        tap Controls/Weight
        tap Controls/Graph
        await-text Controls/Path "Simulated as a job in the animation graph"
        frames 60
        await-text Controls/Lengths "lengths within 0."
        await-text Controls/Collider "below the bar's top"
        tap Controls/MainThread
        await-text Controls/Path "Simulated on the main thread"
        frames 60
        await-text Controls/Lengths "lengths within 0."
        await-text Controls/Collider "below the bar's top"
        tap Back)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

// The order of the awaits follows the gesture: the camera springs back first and only then comes
// to rest at its yaw. Two spreads bring the lens to 20.0 and three pinches bring it to 56.0, with
// 40 frames after each of the first two pinches so that it can play out. No drag comes between the
// last two pan readings, so zooming out must itself pull the pan from 3.20, 1.20 back to 1.00,
// 1.00.
TEST(Sample, TheCamerasScreenSpringsBackFromADragAndZoomsWithinItsLimits) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Motion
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

// The same count is awaited twice on purpose. A request that is delivered again during the 10
// frames would raise it to 2, and the second await would then run out of time.
TEST(Sample, TheCurveToolsReplayRequestReachesTheScriptOnce) {
    // Its third button is 200 pixels square, 420 pixels from the left edge, at the top.
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Basics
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

// Freeze, dissolve, hue and sparkle are switched on without clearing the one before, so they
// overlap. Only dissolve and hue are cleared again, which means the screen is left with freeze and
// sparkle still on. The hue label is the one text checked; trouble in the effects has to show as a
// logged error.
TEST(Sample, TheMaterialsScreenStacksEffectsAndAHueAndClearsThem) {
    const Testing::ProcessResult run = Testing::SampleGame().Play(R"(
        tap Menu/Rendering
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

// The first card's font size is the measure for the others, and a summary must also be no taller
// than its box. One misfit turns the report from "alike" to "differ", and the sizes are printed
// after it to show which card is off.
TEST(Sample, TheMenuShowsOneSectionAtATimeWithEveryCardsSummaryAtOneSizeThatFits) {
    const Testing::SampleGame game;
    // Nine screens fill the first section to its limit; the next test adds a tenth and is refused.
    game.folder.Write("data/data/lua/screens.lua", R"(
        return {
            {name = "First", "panels", "duel", "character", "chat", "scenes", "touches", "sound", "effects", "settings"},
            {name = "Second", "materials", "hello"},
        })");
    // The new screen reports on the cards of every section, whose menu is hidden while it is open.
    game.folder.Write("data/data/lua/screens.hello.lua", R"(
        local kit = require "ui.kit"
        local function open(page)
            local home, sizes, report = Engine.SceneObject.Find("Sample").transform:Find("Menu"), {}, "alike"
            for _, section in ipairs(require "screens") do
                for _, name in ipairs(section) do
                    local summary = home:Find(name .. "/Summary"):GetComponent(Engine.Ui.Text)
                    sizes[#sizes + 1] = summary.fontSize
                    local fits = summary.preferredHeight <= summary.rectTransform.sizeDelta.y
                    if summary.fontSize ~= sizes[1] or not fits then report = "differ" end
                end
            end
            kit.text(page, "Report", {0, 0, 1000, 40}, report .. " " .. table.concat(sizes, " "))
        end
        return {title = "Hello", summary = "A button and a label.", open = open})");
    // The first section shows without a tap. After Back the menu must still be on Second, where
    // the screen was opened from, so materials is awaited before First is tapped.
    const Testing::ProcessResult run = game.Play(R"(
        await Menu/settings
        await-gone Menu/hello
        tap Menu/Second
        await-gone Menu/settings
        tap Menu/hello
        await-text Report alike
        tap Back
        await Menu/materials
        tap Menu/First
        await Menu/panels)");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
}

TEST(Sample, AListWithAnOverfullSectionOrASectionNamedInTwoWordsIsRefusedByName) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {R"({name = "First", "panels", "duel", "character", "chat", "scenes", "touches", "sound", "effects",
             "settings", "tools"})",
         "the section First has 10 screens, and its tab shows at most 9"},
        {R"({name = "Game screens", "duel"})", "a section's name is one word, not \"Game screens\""},
    };
    for (const auto& [section, error] : kCases) {
        const Testing::SampleGame game;
        // Doubled braces print as single ones, so the case {name = "Game screens", "duel"} becomes
        // return {{name = "Game screens", "duel"}}, a list with one section.
        game.folder.Write("data/data/lua/screens.lua", fmt::format("return {{{}}}", section));
        // A list that was wrongly accepted would bring up the menu, meet this await and end the
        // run without the expected exit code of 1.
        const Testing::ProcessResult run = game.Play("timeout 5\nawait Menu");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.errors, testing::HasSubstr(error));
    }
}

}  // namespace
