/*
 * Exercises the overdraw panel from its parts up to real presses: first the layout, the frame-time
 * text, the range parser and the tile layout as plain functions, then the panel on a canvas, and
 * last the panel under injected touches and keys. A draw reads the typed ranges, lays tiles over
 * the canvas and takes hidden tiles from the cache before making new ones, while Clear puts them
 * back there. The panel needs its canvas in place by its first frame. Injected input takes effect
 * only as frames run, so the press helpers run frames until none is pending.
 */
#include "ui/devtools/over_draw_tools.h"

#include <gmock/gmock.h>

#include "engine/engine_types.h"
#include "engine/graphics/properties.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/canvas.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"
#include "ui/ui_types.h"

namespace Ilvo::Tools {
namespace {

using Engine::Vector2;

TEST(OverDrawPanel, LayoutUnitsAndTheFrameTimeLineOfAFullHdScreen) {
    // The units are whole numbers, so they can be compared exactly. The sizes agree with a
    // fourteenth of each side rounded down: 1920 / 14 is 137.1 and 1080 / 14 is 77.1. The integer
    // divisions below cut off too, 77 / 3 to 25 and 77 / 2 to 38.
    const auto [w, h, i] = OverDrawShowTools::LayoutUnits(1920, 1080);
    EXPECT_EQ(w, 137.0f);
    EXPECT_EQ(h, 77.0f);
    EXPECT_EQ(i, 27.0f);
    EXPECT_EQ(static_cast<int>(h) / 3, 25);
    EXPECT_EQ(static_cast<int>(h) / 2, 38);

    FPSDrawer drawer;
    drawer.deltaTime = 0.016f;
    drawer.extraMessage = "SW:1920   SH:1080";
    // 0.016 seconds is 16 ms, and 1 / 0.016 is 62.5 frames a second. The parts are joined by
    // single spaces, so an empty message leaves one at the end, as the next line expects.
    EXPECT_EQ(drawer.Line("D num:0 FR:1.00"), "16.00 ms (62.50 fps) SW:1920   SH:1080 D num:0 FR:1.00");
    drawer.deltaTime = 0.0f;
    EXPECT_EQ(drawer.Line(""), "0.00 ms (inf fps) SW:1920   SH:1080 ") << "locale-free, and infinite at 0";
}

TEST(OverDrawPanel, OnlyTwoWholeNumbersFromOneToAHundredChangeARange) {
    struct Case {
        std::string_view text;
        int minimum, maximum;
    };
    // The text must split at the colon into exactly two parts, or neither number changes. After
    // that each half is judged alone: in "3:101" the 3 is taken and the 101 is out of range, so 4
    // to 9 becomes 3 to 9. Spaces around a number are allowed, signs and fractions are not.
    for (const Case& test :
         {Case{"5:8", 5, 8}, Case{" 2 : 30 ", 2, 30}, Case{"7", 4, 9}, Case{"5:8:9", 4, 9}, Case{"x:8", 4, 8},
          Case{"-3:8", 4, 8}, Case{"0:0", 4, 9}, Case{"3:101", 3, 9}, Case{"1:100", 1, 100}, Case{"2.5:6", 4, 6}}) {
        int minimum = 4;
        int maximum = 9;
        ReadDrawRange(test.text, minimum, maximum);
        EXPECT_EQ(minimum, test.minimum) << test.text;
        EXPECT_EQ(maximum, test.maximum) << test.text;
    }
}

TEST(OverDrawPanel, TilesCoverTheCanvasFromTheBottomLeftBetweenTheirBounds) {
    const Vector2 size{800.0f, 600.0f};
    int calls = 0;
    // Alternately the largest and the smallest size, so that both ends and the cut last tile all occur.
    const auto random = [&](float low, float high) { return ++calls % 2 ? high : low; };
    // Between 5 and 8 tiles along each side means widths from 100 to 160 and heights from 75 to
    // 120 on this canvas. The last tile of a run may be smaller, as it is cut at the edge, so only
    // the upper bounds are checked.
    const std::vector<StressTile> tiles = LayStressTiles(size, 5, 8, 5, 8, random);
    float area = 0.0f;
    for (const StressTile& tile : tiles) {
        EXPECT_LE(tile.size.x, size.x / 5 + 1e-3f);
        EXPECT_LE(tile.size.y, size.y / 5 + 1e-3f);
        EXPECT_GE(tile.center.x - tile.size.x / 2, -size.x / 2 - 1e-3f);
        EXPECT_LE(tile.center.y + tile.size.y / 2, size.y / 2 + 1e-3f);
        area += tile.size.x * tile.size.y;
    }
    EXPECT_NEAR(area, size.x * size.y, 1.0f) << "the tiles cover the canvas once";
    // Positions are measured from the middle of the canvas, so its bottom-left corner is (-400,
    // -300).
    EXPECT_EQ(tiles.front().center - tiles.front().size / 2.0f, -size / 2.0f) << "the first is at the bottom left";
    EXPECT_THAT(LayStressTiles({0.0f, 600.0f}, 5, 8, 5, 8, random), testing::IsEmpty());
}

class OverDrawPanelOnCanvas : public testing::Test {
protected:
    OverDrawPanelOnCanvas() {
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&UI::RegisterUiTypes);
        // The panel was added by its member initializer, before the canvas. That order works
        // because no frame has run yet: the panel has to find a canvas by the first step, as the
        // test without one shows.
        canvasObject->AddComponent<Engine::Ui::Canvas>();
        Engine::StepFrame(0.02f);
    }

    Testing::LogCapture log;
    Engine::Handle<Engine::SceneObject> canvasObject = Engine::Create<Engine::SceneObject>("Canvas");
    Engine::Handle<OverDrawShowTools> panel = canvasObject->AddComponent<OverDrawShowTools>();
};

TEST_F(OverDrawPanelOnCanvas, ClearHidesTheTilesAndTheNextDrawTakesThemFirst) {
    Engine::StepFrame(0.02f);
    ASSERT_TRUE(panel->OverDrawSettings) << "the built-in settings are loaded";
    EXPECT_EQ(Engine::ShaderGlobals::Instance().GetFloat("OverDrawNum"), 0.1f) << "measuring starts on";
    panel->iWidthRange = "2:2";
    panel->iHightRange = "2:2";
    // The ranges are read at the moment of drawing. "2:2" both ways splits 100 x 100 into four
    // tiles of 50 x 50, and the first, at the bottom left, has its middle 25 left of and 25 below
    // the canvas's middle.
    panel->DrawOver({100.0f, 100.0f});
    ASSERT_EQ(panel->showObjects.size(), 4U);
    EXPECT_EQ(panel->drawNum, 1);
    const auto first = panel->showObjects.front();
    EXPECT_EQ(first->GetComponent<Engine::RectTransform>()->SizeDelta(), Vector2(50.0f, 50.0f));
    EXPECT_EQ(first->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Vector2(-25.0f, -25.0f));

    // Clear deactivates the tiles and moves them to the cache without destroying them, so the
    // handle to the first one stays valid.
    panel->Clear();
    EXPECT_EQ(panel->drawNum, 0);
    EXPECT_EQ(panel->objectCache.size(), 4U);
    EXPECT_FALSE(first->IsActiveSelf());
    panel->iWidthRange = "1:1";
    panel->iHightRange = "3:3";
    // One column of three rows needs three tiles. All three come from the four in the cache, which
    // leaves one there.
    panel->DrawOver({100.0f, 90.0f});
    EXPECT_EQ(panel->showObjects.size(), 3U);
    EXPECT_EQ(panel->showObjects.front(), first) << "a hidden tile is used again";
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(panel->objectCache.size(), 1U);
}

TEST_F(OverDrawPanelOnCanvas, WithoutACanvasItWarnsAndDrawsNothing) {
    const auto alone = Engine::Create<Engine::SceneObject>("Alone")->AddComponent<OverDrawShowTools>();
    Engine::StepFrame(0.02f);
    // The fixture's own panel, which has a canvas, went through the same frames, so a count of 1
    // also says that it logged nothing.
    EXPECT_EQ(log.Count("OverDrawShowTools需要挂在Canvas下，否则将无法绘制"), 1);
    EXPECT_FALSE(alone->rectTransform);
}

/// The panel on a screen of 1280 x 720, where its controls are 91 x 51 with gaps of 18, pressed by an injected finger.
class OverDrawPanelPressed : public testing::Test {
protected:
    static constexpr float kWidth = 91.0f;
    static constexpr float kHeight = 51.0f;
    static constexpr float kGap = 18.0f;

    OverDrawPanelPressed() {
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&UI::RegisterUiTypes);
        canvasObject->AddComponent<Engine::Ui::Canvas>();
        panel = canvasObject->AddComponent<OverDrawShowTools>();
        static_cast<void>(screen.Frame());
    }

    /// The middle of a control on the screen, from its bottom-left corner: the row counts down from the frame-time
    /// line at 0, and the column right from the panel's left edge.
    static Vector2 At(int column, int row) {
        // Screen positions count up from the bottom, hence the subtraction from 720. Column 0 of
        // row 2 is at x = 50 + 45.5 = 95.5 and y = 720 - (2 * 69 + 25.5) = 556.5.
        return {50.0f + static_cast<float>(column) * (kWidth + kGap) + kWidth / 2.0f,
                720.0f - (static_cast<float>(row) * (kHeight + kGap) + kHeight / 2.0f)};
    }

    /// Frames until the input injected so far has all been taken.
    void Settle() {
        // One frame runs even when nothing is pending, so the panel has handled the last input
        // before a test looks at it.
        do {
            static_cast<void>(screen.Frame());
        } while (Engine::Input::HasPending());
    }

    void Finger(Engine::TouchPhase phase, Vector2 position) {
        // Each phase is settled on its own, so at least one frame separates a press from its
        // release.
        Engine::Input::InjectTouch(0, phase, position);
        Settle();
    }

    void Tap(int column, int row) {
        Finger(Engine::TouchPhase::Began, At(column, row));
        Finger(Engine::TouchPhase::Ended, At(column, row));
    }

    void Press(Engine::Key key) {
        Engine::Input::InjectKey(key, true);
        Engine::Input::InjectKey(key, false);
        Settle();
    }

    Testing::TestScreen screen{1280, 720};
    Engine::Handle<Engine::SceneObject> canvasObject = Engine::Create<Engine::SceneObject>("Canvas");
    Engine::Handle<OverDrawShowTools> panel;
};

TEST_F(OverDrawPanelPressed, EachButtonDoesItsJobOnRelease) {
    ASSERT_EQ(panel->buttonWidth, kWidth);
    for (const int expected : {1, 2, 0}) {
        Tap(0, 2);
        EXPECT_EQ(panel->currentDrawType, expected) << "the draw type goes round";
    }

    Tap(0, 5);
    EXPECT_EQ(panel->drawNum, 1) << "开始绘制";
    EXPECT_THAT(panel->showObjects, testing::Not(testing::IsEmpty()));
    Tap(1, 5);
    EXPECT_EQ(panel->drawNum, 0) << "清除";
    EXPECT_THAT(panel->showObjects, testing::IsEmpty());
    Tap(2, 5);
    EXPECT_TRUE(panel->uvChecker->isCheckUv) << "替换贴图";
    Tap(2, 5);
    EXPECT_FALSE(panel->uvChecker->isCheckUv);

    // Zeroed by hand so that the tap shows its effect: switching the fill rate off still has to
    // write 0.1 back.
    Engine::ShaderGlobals::Instance().SetFloat("OverDrawNum", 0.0f);
    Tap(0, 6);
    EXPECT_FALSE(panel->showFillRate) << "FillRate";
    EXPECT_EQ(Engine::ShaderGlobals::Instance().GetFloat("OverDrawNum"), 0.1f);
    Tap(1, 6);
    EXPECT_TRUE(panel->showOneOverNum) << "ShowNum";

    // A press that leaves its button before the release presses nothing.
    Finger(Engine::TouchPhase::Began, At(0, 5));
    Finger(Engine::TouchPhase::Moved, At(1, 5));
    Finger(Engine::TouchPhase::Ended, At(1, 5));
    EXPECT_EQ(panel->drawNum, 0);
    EXPECT_THAT(panel->showObjects, testing::IsEmpty());
}

TEST_F(OverDrawPanelPressed, TypedRangesShapeTheNextDrawAndClosingHidesTheSettings) {
    Tap(1, 3);
    // Three backspaces empty the field, so that "2:3" becomes its whole text and is not added to
    // the old one.
    for (int i = 0; i < 3; ++i) {
        Press(Engine::Key::Backspace);
    }
    Engine::Input::InjectText("2:3");
    Settle();
    Press(Engine::Key::Enter);
    // Typed after Enter, so a field that still had the keyboard would read "2:39".
    Engine::Input::InjectText("9");
    Settle();
    EXPECT_EQ(panel->iWidthRange, "2:3") << "Enter gives the keyboard back";
    Tap(0, 5);
    EXPECT_EQ(panel->rMinWidthDrawNum, 2);
    EXPECT_EQ(panel->rMaxWidthDrawNum, 3);
    EXPECT_EQ(panel->rMinHeightDrawNum, 5) << "the untouched field keeps 5:8";
    EXPECT_EQ(panel->rMaxHeightDrawNum, 8);

    Tap(0, 1);
    EXPECT_FALSE(panel->showSetting) << "Open:True";
    Tap(0, 5);
    // With the settings closed these places hold no buttons, so drawNum keeps the 1 of the earlier
    // draw.
    Tap(1, 6);
    EXPECT_EQ(panel->drawNum, 1) << "the settings' buttons are gone";
    EXPECT_FALSE(panel->showOneOverNum);
    Tap(0, 1);
    EXPECT_TRUE(panel->showSetting);
}

}  // namespace
}  // namespace Ilvo::Tools
