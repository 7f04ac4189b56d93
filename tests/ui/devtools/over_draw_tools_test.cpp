#include "ui/devtools/over_draw_tools.h"

#include <gmock/gmock.h>

#include "engine/engine_types.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/canvas.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "ui/ui_types.h"

namespace Ilvo::Tools {
namespace {

using Engine::Vector2;

TEST(OverDrawPanel, LayoutUnitsAndTheFrameTimeLineOfAFullHdScreen) {
    const auto [w, h, i] = OverDrawShowTools::LayoutUnits(1920, 1080);
    EXPECT_EQ(w, 137.0f);
    EXPECT_EQ(h, 77.0f);
    EXPECT_EQ(i, 27.0f);
    EXPECT_EQ(static_cast<int>(h) / 3, 25);
    EXPECT_EQ(static_cast<int>(h) / 2, 38);

    FPSDrawer drawer;
    drawer.deltaTime = 0.016f;
    drawer.extraMessage = "SW:1920   SH:1080";
    EXPECT_EQ(drawer.Line("D num:0 FR:1.00"), "16.00 ms (62.50 fps) SW:1920   SH:1080 D num:0 FR:1.00");
    drawer.deltaTime = 0.0f;
    EXPECT_EQ(drawer.Line(""), "0.00 ms (inf fps) SW:1920   SH:1080 ") << "locale-free, and infinite at 0";
}

TEST(OverDrawPanel, OnlyTwoWholeNumbersFromOneToAHundredChangeARange) {
    struct Case {
        std::string_view text;
        int minimum, maximum;
    };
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
    EXPECT_EQ(tiles.front().center - tiles.front().size / 2.0f, -size / 2.0f) << "the first is at the bottom left";
    EXPECT_THAT(LayStressTiles({0.0f, 600.0f}, 5, 8, 5, 8, random), testing::IsEmpty());
}

class OverDrawPanelOnCanvas : public testing::Test {
protected:
    OverDrawPanelOnCanvas() {
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&UI::RegisterUiTypes);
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
    panel->DrawOver({100.0f, 100.0f});
    ASSERT_EQ(panel->showObjects.size(), 4U);
    EXPECT_EQ(panel->drawNum, 1);
    const auto first = panel->showObjects.front();
    EXPECT_EQ(first->GetComponent<Engine::RectTransform>()->SizeDelta(), Vector2(50.0f, 50.0f));
    EXPECT_EQ(first->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Vector2(-25.0f, -25.0f));

    panel->Clear();
    EXPECT_EQ(panel->drawNum, 0);
    EXPECT_EQ(panel->objectCache.size(), 4U);
    EXPECT_FALSE(first->IsActiveSelf());
    panel->iWidthRange = "1:1";
    panel->iHightRange = "3:3";
    panel->DrawOver({100.0f, 90.0f});
    EXPECT_EQ(panel->showObjects.size(), 3U);
    EXPECT_EQ(panel->showObjects.front(), first) << "a hidden tile is used again";
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(panel->objectCache.size(), 1U);
}

TEST_F(OverDrawPanelOnCanvas, WithoutACanvasItWarnsAndDrawsNothing) {
    const auto alone = Engine::Create<Engine::SceneObject>("Alone")->AddComponent<OverDrawShowTools>();
    Engine::StepFrame(0.02f);
    EXPECT_EQ(log.Count("OverDrawShowTools需要挂在Canvas下，否则将无法绘制"), 1);
    EXPECT_FALSE(alone->rectTransform);
}

}  // namespace
}  // namespace Ilvo::Tools
