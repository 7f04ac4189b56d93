/*
 * Sends simulated touches through the engine's input to a widget and checks which Lua functions
 * are called, in which order and with what. The handlers made by note append to the Lua table
 * calls, and TakeCalls reads and empties it. Input takes effect as frames are stepped, so the
 * helpers inject a touch and then step a frame of a tenth of a second. The tests cover clicks and
 * pointer events bound through a panel, text input, and the trigger that tells clicks from long
 * presses.
 */
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"
#include "script/script_host.h"
#include "script/ui/lua_behaviour.h"
#include "support/log_capture.h"

namespace {

using Engine::SceneObject;
using Engine::TouchPhase;
using Engine::Ui::EventKind;
using testing::HasSubstr;

/// The scripts get a `widget` that fingers can touch, a `panel`, and `note`, which makes functions that record a call.
class UiBindings : public Testing::ScriptTest<> {
protected:
    UiBindings() {
        const auto canvas = Engine::Create<SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
        m_widget->GetTransform()->SetParent(canvas->GetTransform(), false);
        const auto rect = m_widget->AddComponent<Engine::RectTransform>();
        rect->Pin({0, 0});
        // Covers x and y from 0 to 200, so both finger positions used below, 50 and 150, lie on
        // the widget.
        rect->SetOffsets({0, 0}, {200, 200});
        m_widget->AddComponent<Engine::Ui::Image>();
        Set("widget", m_widget);
        // The panel's behaviour sits on the canvas, so its bindings reach an object other than its
        // own.
        Set("panel", canvas->Owner()->AddComponent<LuaBehaviour>());
        // An engine object as first argument is recorded by the handler's name alone; anything
        // else is appended, so note "long:" called with true gives "long:true".
        Run(R"(
            calls = {}
            function note(name)
                return function(first) calls[#calls + 1] = type(first) == "userdata" and name or name .. tostring(first) end
            end
        )");
        Engine::StepFrame(kFrame);
    }

    static void Finger(TouchPhase phase, float x = 50) {
        Engine::Input::InjectTouch(0, phase, {x, 50});
        Engine::StepFrame(kFrame);
    }

    /// The calls that a press of that many frames brings.
    std::string Press(int frames = 1) {
        Finger(TouchPhase::Began);
        // The touch's first frame is already counted, so Press(1) adds none and Press(5) adds
        // four, holding the finger for 0.5 seconds.
        while (--frames > 0) {
            Engine::StepFrame(kFrame);
        }
        Finger(TouchPhase::Ended);
        return TakeCalls();
    }

    std::string Drag() {
        Finger(TouchPhase::Began);
        Finger(TouchPhase::Moved, 150);
        // Taken before the finger lifts, so that the calls of the release do not mix with those of
        // the drag; they are thrown away below.
        const std::string calls = TakeCalls();
        Finger(TouchPhase::Ended, 150);
        TakeCalls();
        return calls;
    }

    std::string TakeCalls() { return Run<std::string>("local all = table.concat(calls, ' ') calls = {} return all"); }

    static constexpr float kFrame = 0.1f;
    const Engine::Handle<SceneObject> m_widget = Engine::Create<SceneObject>("Widget");
};

TEST_F(UiBindings, AClickIsBoundOnceAndCanUnbindItself) {
    const Testing::LogCapture log;
    // A click needs a button on the widget, so binding before there is one raises an error.
    EXPECT_THAT(ErrorOf("panel:AddClick(widget, note 'early')"), HasSubstr("no button"));
    Run("widget:AddComponent(Engine.Ui.Button) panel:AddClick(widget, note 'click') panel:AddClick(nil, print)");
    // The second binding is refused and the first one stays, as the press shows.
    EXPECT_THAT(ErrorOf("panel:AddClick(widget, note 'again')"), HasSubstr("already"));
    EXPECT_EQ(Press(), "click");

    Run("panel:RemoveClick(widget)");
    // The handler removes its own binding and forces a garbage collection while it runs. It has to
    // stay alive until it returns, since it still uses its argument afterwards.
    Run("panel:AddClick(widget, function(object) panel:ClearClick() collectgarbage() note '' (object.name) end)");
    EXPECT_EQ(Press(), "Widget");
    EXPECT_EQ(Press(), "");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(UiBindings, PointerEventsAreBoundByNameOrKindUntilTakenBack) {
    Run(R"(
        local click = note "click"
        for _, kind in ipairs {"click", "click", "press"} do panel:AddEventListener(widget, click, kind) end
        panel:AddEventListener(widget, note "up", Engine.Ui.EventKind.Up)
        panel:AddEventListener(widget, note "drag", "drag")
        widget:AddComponent(LuaBehaviour):AddEventListener(widget, click, "click")
    )");
    // One of the three clicks comes from the behaviour on the widget itself. It alone remains
    // after ClearClick, which takes back what the panel has bound, the "up" handler included.
    EXPECT_EQ(Press(), "up click click click");
    EXPECT_EQ(Drag(), "drag");
    Run("panel:ClearClick()");
    EXPECT_EQ(Press(), "click");
    // Works on the widget, not on the binder: called through the panel, it also removes the
    // listener that the widget's own behaviour added.
    Run("panel:RemoveEventListener(widget)");
    EXPECT_EQ(Press(), "");

    const Testing::LogCapture log;
    // Both mistakes are logged rather than raised; an error would leave Run and fail the test.
    Run("panel:AddEventListener(nil, print, 'click') panel:AddEventListener(widget, nil, 'click')");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("LuaBehaviour AddEventListener : gameObject is nil ... ",
                                                   "LuaBehaviour AddEventListener : lua function is nil ... "));
}

TEST_F(UiBindings, AnInputFieldReportsChangesAndItsFinalText) {
    const Testing::LogCapture log;
    // Without an input field the handler is reported and dropped, so "early" does not turn up
    // later.
    Run("events = widget:AddComponent(UILuaEvent) events:InputOnSubmit(note 'early')");
    EXPECT_EQ(log.Count("Can not find \"input\" script"), 1);
    Run("widget:AddComponent(Engine.Ui.InputField) events:InputOnValueChange(note '~') events:InputOnSubmit(note '=')");
    // The press gives the field the focus, and its own calls are discarded. Taking the focus away
    // ends the editing, which brings the final text.
    const auto type = [&](const char* text) {
        Press();
        Engine::Input::InjectText(text);
        Engine::StepFrame(kFrame);
        Engine::Ui::SetFocused(nullptr);
        return TakeCalls();
    };
    // Both letters arrive in one frame and are reported as one change.
    EXPECT_EQ(type("hi"), "~hi =hi");
    Run("events:Release()");
    EXPECT_EQ(type("ho"), "");
}

TEST_F(UiBindings, TheTriggerTellsClicksFromLongPressesAndLosesNone) {
    Run("trigger = CUIEventTrigger.Get(widget) trigger.OnEventClick, trigger.OnEventDrag = note 'click', note 'drag'");
    // As long as nobody listens for long presses, even a long hold counts as a click.
    EXPECT_EQ(Press(5), "click");
    // Get returns the trigger that the widget already has, so the click and drag handlers set
    // above stay in force.
    Run("CUIEventTrigger.Get(widget).OnEventPressed = note 'long:'");
    EXPECT_EQ(Press(1), "click");
    // Two frames make 0.2 seconds. A press has to last longer than that to be a long one, which
    // then reports true, false at its end, and no click.
    EXPECT_EQ(Press(2), "click") << "exactly the threshold";
    EXPECT_EQ(Press(5), "long:true long:false");
    EXPECT_EQ(Drag(), "drag");

    // The threshold is measured in scaled time, so with time stopped a long hold remains a click.
    Engine::Time::SetScale(0);
    EXPECT_EQ(Press(5), "click");
    const auto pointer = std::make_shared<Engine::Ui::Pointer>();
    // Two whole presses without a frame between them; both clicks must be reported.
    for (const EventKind kind : {EventKind::Down, EventKind::Up, EventKind::Down, EventKind::Up}) {
        Send(m_widget, kind, *pointer);
    }
    Engine::StepFrame(kFrame);
    EXPECT_EQ(TakeCalls(), "click click");
}

}  // namespace
