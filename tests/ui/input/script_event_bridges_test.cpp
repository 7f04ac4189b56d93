/*
 * Puts a recorder in the place of the scripts' end of the event bus and checks what touches, right
 * clicks and animation events become once they cross it. The bus is one shared instance, so the
 * fixture registers its three callbacks in its constructor and clears them in its destructor. What
 * is sent is turned into text and also handed on to the registered handlers, which lets a test
 * follow an event back to the button it presses. Queued events arrive at the next Tick(), so the
 * tests look at the list before and after it.
 */
#include "ui/input/script_event_bridges.h"
#include "base/json_value.h"
#include "base/text.h"
#include "engine/animation/animation_controller.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/image.h"
#include "media/input/screen_toucher.h"
#include "support/log_capture.h"
#include "ui/ui_script_test.h"

namespace UI {
namespace {

using Base::Value;
using Engine::Handle;
using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the scripts' side of the bus: it writes down each event it is handed as "name(arguments)", and
/// hands each one to the handlers registered for its name, as the scripts do.
class ScriptEventBridges : public UI::UiScriptTest {
protected:
    ScriptEventBridges() {
        auto& bus = GameEventManager::Instance();
        bus.RegisterHandlerEvent([this](const std::string& name, const GameEventHandler& handler, const Value&) {
            handlers.emplace_back(name, handler);
        });
        bus.RegisterRemoveHandlerEvent([this](const std::string& name, const GameEventHandler& handler) {
            // A handler is found again by comparing name and handler together, so the same handler
            // under another name stays registered.
            std::erase(handlers, std::pair(name, handler));
        });
        bus.RegisterSendHandlerEvent([this](const std::string& name, const GameEventManager::Arguments& arguments) {
            std::string line = name + "(";
            for (const Value& argument : arguments) {
                // An opening bracket at the end means that no argument has been written yet. For E
                // with 3 and 4 the line grows from "E(" to "E(3" and then "E(3, 4". A text
                // argument ends in its quote, so it can't be mistaken for the bracket.
                line += (line.back() == '(' ? "" : ", ") + Describe(argument);
            }
            sent.push_back(line + ")");
            // The loop walks a copy, because a handler may register or remove handlers while it
            // runs, which would invalidate iterators into the real list.
            for (const auto& [listened, handler] : std::vector(handlers)) {
                if (listened == name) {
                    handler(arguments);
                }
            }
        });
    }

    // The receivers leave the bus as the run ends, after this fixture is gone.
    ~ScriptEventBridges() override { GameEventManager::Instance().ClearAllCallback(); }

    // Writes one argument so that different kinds can't look alike: nil stays bare, text gets
    // quotes, and a position such as 10, 20 becomes "10 20" without a comma, which would read as
    // two arguments.
    static std::string Describe(const Value& value) {
        if (value.IsNil()) {
            return "nil";
        }
        if (value.GetSmall()) {
            const auto vector = Base::FromValue<Engine::Vector2>(value);
            return Base::FormatNumber(vector.x) + " " + Base::FormatNumber(vector.y);
        }
        return value.GetKind() == Value::Kind::Text ? '"' + value.AsText() + '"' : value.ToString();
    }

    // Returns the lines so far and empties the list, so each check sees what came since the one
    // before.
    std::vector<std::string> Sent() { return std::exchange(sent, {}); }

    Testing::LogCapture log;
    std::vector<std::pair<std::string, GameEventHandler>> handlers;
    std::vector<std::string> sent;
};

TEST_F(ScriptEventBridges, TouchesReachTheScriptsInTheFrameOfTheirNotification) {
    Engine::Create<SceneObject>("Touches")->AddComponent<Framework::Utils::EngineEx::ScreenToucher>();
    const auto transponder = Engine::Create<SceneObject>("Relay")->AddComponent<ScreenToucherTransponder>();
    Engine::StepFrame(0.01f);

    Engine::Input::InjectTouch(3, Engine::TouchPhase::Began, {10, 20});
    Settle();
    // The press is reported once the finger is held or moves.
    Engine::StepFrame(0.01f);
    Engine::Input::InjectTouch(3, Engine::TouchPhase::Moved, {14, 23});
    Settle();
    // The move carries the finger, the new position and the step since the last one: from 10, 20
    // to 14, 23 is 4, 3. The test never ticks the bus itself.
    EXPECT_THAT(Sent(), ElementsAre("SCREEN_TOUCH_DOWN_IGNORE_UI(3, 10 20)", "SCREEN_TOUCH_DOWN(3, 10 20)",
                                    "SCREEN_TOUCH_MOVE(3, 14 23, 4 3)"));

    // The touch is still down when the relay goes. The ScreenToucher lives on, but its end of
    // touch no longer finds a way to the scripts.
    Engine::DestroyNow(transponder->Owner());
    Engine::Input::InjectTouch(3, Engine::TouchPhase::Ended, {14, 23});
    Settle();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScriptEventBridges, TheReturnEventSubmitsEachReceiversButtonAndARightClickQueuesOnePerReceiver) {
    std::vector<std::string> clicked;
    std::vector<Handle<ReturnButtonReceiver>> receivers;
    for (const std::string name : {"Close", "Back"}) {
        const auto object = Add<Engine::Ui::Image>({0, 0, 50, 50}, nullptr, name)->Owner();
        object->AddComponent<Engine::Ui::Button>()->onClick += [&clicked, name] { clicked.push_back(name); };
        receivers.push_back(object->AddComponent<ReturnButtonReceiver>());
    }
    // A receiver on an object without a button. It still queues an event for a right click, but
    // has nothing to submit.
    Add<Engine::Ui::Image>({0, 0, 50, 50})->Owner()->AddComponent<ReturnButtonReceiver>();
    Engine::StepFrame(0.01f);

    Engine::Input::InjectMouseButton(Engine::MouseButton::Right, true);
    Settle();
    GameEventManager::Instance().Tick();
    // The mouse check has not been switched on yet, so this press sends nothing even after a tick.
    EXPECT_THAT(Sent(), IsEmpty());

    Run("UI.ReturnButtonReceiver.CheckMouseButton = true");
    // The button is still held from the first part, so it has to be let go before it can count as
    // a new press.
    Engine::Input::InjectMouseButton(Engine::MouseButton::Right, false);
    Engine::Input::InjectMouseButton(Engine::MouseButton::Right, true);
    Settle();
    GameEventManager::Instance().Tick();
    EXPECT_THAT(Sent(), ElementsAre("C_UI_RETURN_BUTTON_CLICK_MSG()", "C_UI_RETURN_BUTTON_CLICK_MSG()",
                                    "C_UI_RETURN_BUTTON_CLICK_MSG()"));
    // Three queued events, each heard by the two receivers that have a button, make six clicks.
    EXPECT_THAT(clicked, ElementsAre("Close", "Back", "Close", "Back", "Close", "Back"));

    Engine::DestroyNow(receivers[0]->Owner());
    GameEventManager::Instance().SendEventImmediately("C_UI_RETURN_BUTTON_CLICK_MSG");
    EXPECT_EQ(clicked.back(), "Back");
    // With Close destroyed, the immediate event adds one click, from Back, to the six before.
    EXPECT_EQ(clicked.size(), 7);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScriptEventBridges, AnimationEventsQueueTheirIntegersAndTextsInOrder) {
    const auto clip = Engine::Create<SceneObject>("Clip");
    Set("notifier", clip->AddComponent<UIAnimationNotification>());
    Run(R"(
        notifier:SendEventIntParam2("E", 3, 4)
        notifier:SendEvent("plain")
        notifier:SendEventIntParam4("four", 1, 2, 3, 4)
        notifier:SendEventStringParam3("texts", "a", nil, "c")
        notifier:SendEventStringParam1(nil, "lost")
    )");
    EXPECT_THAT(Sent(), IsEmpty());
    GameEventManager::Instance().Tick();
    EXPECT_THAT(Sent(), ElementsAre("E(3, 4)", "plain()", "four(1, 2, 3, 4)", R"(texts("a", nil, "c"))"));
    // The call without a name is dropped with a log entry, so five calls leave four events. The
    // entry is not an error: the list of errors at the end doesn't hold it.
    EXPECT_EQ(log.Count("find no eventKey"), 1);

    // A clip's event carries one value: the event's name and its values come as one list.
    const auto controller = clip->AddComponent<Engine::AnimationController>();
    const Value events = Base::ParseDocument(R"([
        {"method": "SendEventIntParam2", "argument": ["E", 5, 6]},
        {"method": "SendEventStringParam2", "argument": ["texts", null, "b"]},
        {"method": "SendEvent", "argument": "plain"},
        {"method": "SendEventIntParam1", "argument": ["short"]},
        {"method": "SendEventIntParam1", "argument": ["wrong", "x"]}])",
                                             "clip.motion");
    // Two of the five entries are refused, one for a missing value and one for text where an
    // integer belongs. Each logs an error and sends nothing, and the others still go out. A null
    // among the texts is accepted and arrives as nil.
    for (const Value& event : *events.AsList()) {
        controller->Send(Base::FromValue<Engine::MotionEvent>(event));
    }
    GameEventManager::Instance().Tick();
    EXPECT_THAT(Sent(), ElementsAre("E(5, 6)", R"(texts(nil, "b"))", "plain()"));
    EXPECT_THAT(log.Errors(),
                ElementsAre(R"(SendEventIntParam1 on "Clip" takes a list of the event's name and 1 value, not of 1)",
                            R"(SendEventIntParam1 on "Clip", item 2 of the list: expected an integer, got text)"));
}

}  // namespace
}  // namespace UI
