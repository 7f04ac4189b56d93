/*
 * Drives the developer tools panel from Lua and checks the result from both sides: script
 * assertions look at the tools' state, and captured frames show what reached the screen. The
 * fixture builds one scene, and its global script variables carry the panel and the puppet from
 * one `lua.Run` to the next. Each test ends by requiring that no error was logged, so a step that
 * merely logs a failure still fails the test.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"
#include "ui/ui_types.h"

namespace {

/// A script puts the panel on a canvas and a one-part skeleton in the middle of it, red from its atlas page.
class DevtoolsFromLua : public testing::Test {
protected:
    // `panel`, `page` and `graphic` are globals on purpose, because the tests' later scripts use
    // them; the locals are out of reach once this script ends.
    DevtoolsFromLua() {
        lua.Run(R"(
            local bench = Engine.SceneObject("Bench")
            bench:AddComponent(Engine.Ui.Canvas)
            panel = bench:AddComponent(Ilvo.Tools.OverDrawShowTools)

            page = Engine.Texture.Plain("#ff0000")
            local material = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
            material:SetTexture("_MainTex", page)
            local atlas = Engine.SkeletonAtlas()
            atlas.materials = {material}
            atlas.regions = {{name = "body", page = 0, size = {40, 40}}}
            local data = Engine.SkeletonData()
            data.bones = {{name = "root", parent = -1}}
            data.slots = {{name = "body", bone = 0, region = "body"}}
            data.atlasAssets = {atlas}
            local puppet = Engine.SceneObject("Puppet")
            puppet.transform:SetParent(bench.transform, false)
            puppet:AddComponent(Engine.RectTransform).stretch = {0, 0}
            graphic = puppet:AddComponent(Engine.Ui.SkeletonGraphic)
            graphic.data = data
        )");
    }

    // The order matters: members are built from top to bottom and destroyed in reverse. The log
    // thus captures from before the device opens, and the Lua state goes away while the device is
    // still open.
    Testing::LogCapture log;
    Testing::TestScreen screen{64, 64};
    Testing::Lua lua{&UI::RegisterUiTypes};
};

// Takes a picture before, during and after the check. The first one is the reference for the last,
// so nothing may change the puppet in between except the checker.
TEST_F(DevtoolsFromLua, TheCheckerGoesOnAndOffPixelExactAndTheTilesAreUsedAgain) {
    const Engine::Image before = screen.Frame();
    ASSERT_THAT(before.At(32, 32), Testing::IsColor(Testing::kRed));
    // The panel's checker finds the graphic by itself, and this single graphic makes two records.
    lua.Run(R"(
        local checkTex = panel.OverDrawSettings.UvCheckerTex
        assert(checkTex, "the built-in settings have a checker")
        panel.uvChecker:UvCheck(checkTex)
        assert(panel.uvChecker.isCheckUv and graphic.mainTexture == checkTex, tostring(graphic.mainTexture))
        assert(panel.uvChecker.recordCount == 2, panel.uvChecker.recordCount)
    )");
    // The script has seen only the `mainTexture` property; this frame shows that the override is
    // really drawn.
    const Engine::Image checked = screen.Frame();
    EXPECT_THAT(checked.At(32, 32), testing::Not(Testing::IsColor(Testing::kRed)));
    // Passing nil ends the check. The counts must return to zero as well as the texture, since a
    // leftover override would not show in `mainTexture` alone. The second checker was given no
    // texture, so the graphic has none until `Reset` puts the page back.
    lua.Run(R"(
        panel.uvChecker:UvCheck(nil)
        assert(not panel.uvChecker.isCheckUv and graphic.mainTexture == page)
        assert(panel.uvChecker.recordCount == 0 and graphic.textureOverrideCount == 0)

        -- One graphic by hand, and back.
        local checker = Ilvo.Tools.UvChecker()
        checker:DoSkeletonGraphic(graphic)
        assert(checker.recordCount == 2 and graphic.mainTexture == nil, tostring(graphic.mainTexture))
        checker:Reset()
        assert(checker.recordCount == 0 and graphic.mainTexture == page)
    )");
    const Engine::Image after = screen.Frame();
    // The puppet's square, below the panel's own frame-time line, which changes every frame.
    int differing = 0;
    // The region is 40 by 40 in the middle of 64 by 64 pixels: it starts at (64 - 40) / 2 = 12 and
    // ends before 12 + 40 = 52. The comparison is exact, without a colour tolerance.
    for (int y = 12; y < 52; ++y) {
        for (int x = 12; x < 52; ++x) {
            differing += after.At(x, y) != before.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "every pixel of the puppet is as it was";

    // The ranges 2:2 and 1:1 give 2 x 1 = 2 tiles. `Clear` moves both to the cache, and the next
    // draw must take them from there, which leaves the cache empty. The range -4:0 is refused, so
    // 2:2 still holds and the count is 2 again.
    lua.Run(R"(
        panel.iWidthRange, panel.iHightRange = "2:2", "1:1"
        panel:DrawOver({64, 64})
        assert(panel.drawNum == 1 and panel.showCount == 2, panel.showCount)
        assert(panel.rMinWidthDrawNum == 2 and panel.rMaxHeightDrawNum == 1)
        panel:Clear()
        assert(panel.drawNum == 0 and panel.showCount == 0 and panel.cacheCount == 2)
        panel.iWidthRange = "-4:0"
        panel:DrawOver({64, 64})
        assert(panel.showCount == 2 and panel.cacheCount == 0, "a range out of bounds keeps the last one")
    )");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(DevtoolsFromLua, TheFrameTimeLineAndTheMeasurementSwitchReadAsTheScriptSetsThem) {
    // A global as well, since the next script asks for this camera's dealer.
    lua.Run(R"(eye = Engine.SceneObject("Eye"):AddComponent(Engine.Camera))");
    static_cast<void>(screen.Frame());
    // The expected line follows from the numbers set: 0.02 s is 20.00 ms, and 1 / 0.02 is 50
    // frames per second. SW and SH are the 64 by 64 of the fixture's screen. Switching the
    // measurement off and on must keep the same dealer, so the script compares identity as well as
    // state.
    lua.Run(R"(
        local drawer = panel.fPSDrawer
        drawer.deltaTime = 0.02
        drawer:TUpdate()
        assert(drawer.extraMessage == "SW:64   SH:64", drawer.extraMessage)
        drawer.deltaTime, drawer.showFPS = 0.02, true
        assert(drawer:Line("D num:0") == "20.00 ms (50.00 fps) SW:64   SH:64 D num:0", drawer:Line("D num:0"))

        local dealer = panel.showFillRates:DealerOf(eye)
        assert(panel.showFillRate and panel.showFillRates:IsShowing(eye) and dealer.enabled, "measuring from the start")
        panel:ToggleFillRate()
        assert(not panel.showFillRate and not panel.showFillRates:IsShowing(eye) and not dealer.enabled)
        assert(Ilvo.Tools.ShowFillRates.GetTotalFillRate() == 0)
        panel:ToggleFillRate()
        assert(dealer.enabled and panel.showFillRates:DealerOf(eye) == dealer, "the same dealer again")
    )");
    // A wrong argument must come back as a script error that names the method, the argument's
    // position and the expected type.
    EXPECT_THAT(lua.ErrorOf("panel:DrawOver('wide')"),
                testing::HasSubstr("DrawOver: argument 1: expected Engine.Vector2"));
    EXPECT_THAT(lua.ErrorOf("panel.uvChecker:UvCheck(panel)"),
                testing::HasSubstr("UvCheck: argument 1: expected Engine.Texture"));
    // The nearest values outside the range on either side, 0 to 2 being valid.
    for (const char* index : {"3", "-1"}) {
        EXPECT_THAT(lua.ErrorOf(std::string("panel.currentDrawType = ") + index),
                    testing::HasSubstr(std::string("currentDrawType ") + index + " is no draw type: 0 to 2"));
    }
    // The highest valid value, followed by a frame so that an error while drawing in this mode
    // would reach the log.
    lua.Run("panel.currentDrawType = 2");
    static_cast<void>(screen.Frame());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
