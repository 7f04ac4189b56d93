#include "engine/loop/frame_loop.h"
#include "engine/ui/replay.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace {

TEST(LuaUi, AScriptBuildsAScreenHearsItsEventsAndTweensIt) {
    const Testing::LogCapture log;
    Testing::Lua lua;
    lua.Run(R"(
        local Ui = Engine.Ui
        local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Ui.Canvas)
        local object = Engine.SceneObject.New("Play")
        object.transform:SetParent(canvas.transform, false)
        panel = object:AddComponent(Ui.Panel)
        panel.rectTransform.size = {200, 60}

        local button = object:AddComponent(Ui.Button)
        button.colors = {pressed = "#808080"}
        button.onClick:Add(function()
            Engine.Gui.Label({0, 0, 100, 20}, "clicked")
            Engine.Gui.Box({0, 0, 100, 20}, "clicked", {fontSize = 26, align = "TopLeft"})
            Engine.Tween.To(function() return 0 end, function(now) counted = now end, 5, 0.1)
            Engine.Tween.Field(panel, "color", "#ff0000", 0.1)
            local slide = Engine.Tween.AnchoredX(panel.rectTransform, 30, 0.2)
            slide.ease = "OutQuart"
            slide.onComplete:Add(function() arrived = panel.rectTransform.anchoredPosition.x end)
        end)
        object:AddComponent(Ui.EventRelay):Add("Down", function(pointer)
            pressedAt = pointer.position.x
            finger = Engine.Input.touches[1].finger
        end)
    )");
    Engine::Ui::Replay("tap Play", "script");
    for (int frame = 0; frame < 10; ++frame) {
        Engine::StepFrame(0.1f);
    }
    lua.Run("assert(pressedAt == 640 and finger == 0 and counted == 5 and arrived == 30 and panel.color.g == 0)");
    EXPECT_THAT(lua.ErrorOf("Engine.Tween.Field(panel, 'name', 1, 1)"), testing::HasSubstr("'name' to tween"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
