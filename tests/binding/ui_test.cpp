/*
 * Drives the engine's UI from Lua with simulated touches and checks what the scripts recorded in
 * globals. The first test taps a button whose handler starts tweens; the second draws an
 * immediate-mode window from a component and drags it. Input takes effect as frames are stepped,
 * so touches and frames have to alternate in order.
 */
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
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
    // Ten frames of 0.1 make one second, enough for the tap and then for the longest tween of 0.2
    // seconds, whose completion sets arrived.
    for (int frame = 0; frame < 10; ++frame) {
        Engine::StepFrame(0.1f);
    }
    lua.Run("assert(pressedAt == 640 and finger == 0 and counted == 5 and arrived == 30 and panel.color.g == 0)");
    EXPECT_THAT(lua.ErrorOf("Engine.Tween.Field(panel, 'name', 1, 1)"), testing::HasSubstr("'name' to tween"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(LuaUi, AScriptDrawsAWindowThatItsTopHalfDragsAndThatHoldsAButton) {
    const Testing::LogCapture log;
    Testing::Lua lua;
    lua.Run(R"(
        place, clicks, ids = Engine.Rect(10, 10, 160, 60), 0, {}
        function Draw()
            place = Engine.Gui.Window(1, place, function(id)
                ids[#ids + 1] = id
                Engine.Gui.Label({0, 0, 160, 30}, "Drag me", Engine.Gui.skin.label)
                if Engine.Gui.Button({0, 30, 160, 30}, "Clear", {fontSize = 12}) then clicks = clicks + 1 end
                Engine.Gui.DragWindow({0, 0, 160, 30})
            end, "")
        end)");
    struct Overlay final : Engine::Component {
        // Draw hands the window's current place in and stores the returned one, so a drag carries
        // over from one GUI pass to the next.
        void OnGui() override { lua->Run("Draw()"); }
        Testing::Lua* lua = nullptr;
    };
    // The pointer has to be set before the first frame, since OnGui uses it without a check.
    Engine::Create<Engine::SceneObject>()->AddComponent<Overlay>()->lua = &lua;
    const float height = lua.Run<float>("return Engine.Screen.height");
    // Screens count from the bottom, the GUI from the top.
    const auto finger = [&](Engine::TouchPhase phase, float x, float y) {
        Engine::Input::InjectTouch(0, phase, {x, height - y});
        Engine::StepFrame(0.1f);
    };
    // The window starts at (10, 10), so the touch is at (40, 10) inside it, in the half that
    // drags. Moving by (30, 40) takes the window to (40, 50).
    finger(Engine::TouchPhase::Began, 50, 20);
    finger(Engine::TouchPhase::Moved, 80, 60);
    finger(Engine::TouchPhase::Ended, 80, 60);
    // Against the moved window this touch is at (20, 40), on the button, and it ends at (50, 45),
    // still on it. That counts as one click and must not drag the window any further.
    finger(Engine::TouchPhase::Began, 60, 90);
    finger(Engine::TouchPhase::Moved, 90, 95);
    finger(Engine::TouchPhase::Ended, 90, 95);
    lua.Run(R"(
        assert(place == Engine.Rect(40, 50, 160, 60), tostring(place))
        assert(clicks == 1 and ids[1] == 1 and ids[#ids] == 1, clicks)
    )");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
