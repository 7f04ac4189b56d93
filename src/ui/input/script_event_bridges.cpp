/*
 * Connects engine events with the scripts' event bus, GameEventManager. ScreenToucherTransponder
 * copies touch notifications onto the bus while they are being handled. ReturnButtonReceiver works
 * the other way: it submits its button when the return event arrives, and can also send that event
 * on a right click. For UIAnimationNotification, the templates here build script methods that
 * queue an event with typed values. The two listening components subscribe in Start and must undo
 * it in OnDestroy with the same names and handlers.
 */
#include "ui/input/script_event_bridges.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/type_registry.h"
#include "core/notifications/noti_center.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace UI {
namespace {

using Framework::Noti::NotiCenter;
namespace Notis = Framework::Noti::FrameworkNotis;

/// Those that carry a pointer's id and position.
constexpr std::array kTouchNotis = {Notis::SCREEN_TOUCH_CLICK, Notis::SCREEN_TOUCH_CLICK_IGNORE_UI,
                                    Notis::SCREEN_TOUCH_DOWN,  Notis::SCREEN_TOUCH_DOWN_IGNORE_UI,
                                    Notis::SCREEN_TOUCH_UP,    Notis::SCREEN_TOUCH_UP_IGNORE_UI};

/// The notification's first `count` values, copied out of the pooled record.
void SendToScripts(const Framework::Noti::INotification& noti, int count) {
    Base::Value::List arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(noti.Item(i));
    }
    GameEventManager::Instance().SendEventImmediately(noti.name(), arguments);
}

using Self = UIAnimationNotification;
using Text = std::optional<std::string>;

/// A function's name, as a template argument.
template <std::size_t N>
struct Name {
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, chars); }
    // N counts the closing null: "abc" has an N of 4 and a view of 3 characters.
    [[nodiscard]] constexpr std::string_view View() const { return {chars, N - 1}; }

    // Public, since C++20 accepts a class as the type of a template argument only if its data
    // members are public.
    char chars[N];
};

/// What an animation event calls, since it carries one value: a list of the event's name and then the `Params`.
template <Name function, class... Params>
void SendListed(Self& self, const Base::Value::List& values) {
    constexpr std::size_t count = sizeof...(Params);
    // A lambda, so the text is formatted just when an error needs it.
    const auto where = [&] { return fmt::format("{} on \"{}\"", function.View(), self.Owner()->Name()); };
    // For SendEventIntParam2, count is 2 and the list must hold 3 items: the name, p1 and p2.
    if (values.size() != count + 1) {
        throw std::invalid_argument(fmt::format("{} takes a list of the event's name and {} value{}, not of {}",
                                                where(), count, count == 1 ? "" : "s", values.size()));
    }
    // The empty type_identity argument carries T, so the call can deduce it without naming the
    // lambda's template argument.
    const auto item = [&]<class T>(std::type_identity<T>, std::size_t at) {
        try {
            return T(Base::FromValue<T>(values[at]));
        } catch (const Base::CastError& error) {
            // The message counts from one: the name is item 1 and the first parameter, at index 1,
            // is item 2.
            throw std::invalid_argument(fmt::format("{}, item {} of the list: {}", where(), at + 1, error.what()));
        }
    };
    // Unpacks the list into one call. With two integers it becomes Send(item 0 as Text, item 1 as
    // Int, item 2 as Int). C++ leaves the order of arguments open, so if several items are wrong,
    // any of them may be the one reported.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        self.Send(item(std::type_identity<Text>(), 0), item(std::type_identity<Params>(), I + 1)...);
    }
    (std::index_sequence_for<Params...>{});
}

// Registers two overloads under one name: separate arguments for scripts, and a single list for
// animation events. `names` needs the event name's parameter first and then one for each of
// `Params`.
template <Name function, class... Params>
void AddSender(Base::TypeBuilder<Self>& type, std::initializer_list<std::string_view> names) {
    type.Method(function.View(), &Self::Send<Params...>)
        .Names(names)
        .Method(function.View(), &SendListed<function, Params...>)
        .Names({"values"})
        .DocMember("Queues the event with the values in order; an animation event gives the name and the values as one "
                   "list.");
}

}  // namespace

void ScreenToucherTransponder::Start() {
    // One handler serves all these names, since the notification brings its own name along and
    // SendToScripts passes it on.
    for (const std::string_view name : kTouchNotis) {
        NotiCenter::AddStaticListener(name, {this, &ScreenToucherTransponder::Relay});
    }
    NotiCenter::AddStaticListener(Notis::SCREEN_TOUCH_MOVE, {this, &ScreenToucherTransponder::RelayMove});
}

// The listeners hold a pointer to this component, so each one added in Start has to go before it
// does.
void ScreenToucherTransponder::OnDestroy() {
    for (const std::string_view name : kTouchNotis) {
        NotiCenter::RemoveStaticListener(name, {this, &ScreenToucherTransponder::Relay});
    }
    NotiCenter::RemoveStaticListener(Notis::SCREEN_TOUCH_MOVE, {this, &ScreenToucherTransponder::RelayMove});
}

void ScreenToucherTransponder::Relay(Framework::Noti::INotification& noti) {
    SendToScripts(noti, 2);
}

void ScreenToucherTransponder::RelayMove(Framework::Noti::INotification& noti) {
    // A move is sent on with three values, one more than the other touches, hence a handler of its
    // own.
    SendToScripts(noti, 3);
}

bool& ReturnButtonReceiver::CheckMouseButton() {
    // The comma expression runs once, at the first call: it subscribes the reset at shutdown and
    // then yields false as the starting value. The reset enters this function again, which works
    // because the initialiser has long finished by then.
    static bool check = (
        Engine::Application::OnShutDown() += [] { CheckMouseButton() = false; }, false);
    return check;
}

void ReturnButtonReceiver::OnCreate() {
    btn = Owner()->GetComponent<Engine::Ui::Button>();
}

void ReturnButtonReceiver::Start() {
    handle =
        GameEventManager::Instance().RegisterEvent(std::string(kReturnEvent), {this, &ReturnButtonReceiver::OnReturn});
}

void ReturnButtonReceiver::Update() {
    if (CheckMouseButton() && Engine::Input::WasPressed(Engine::MouseButton::Right)) {
        // Sent over the bus instead of submitting here, so the click takes the same path through
        // OnReturn as an event from a script, and other listeners hear it too.
        GameEventManager::Instance().SendEvent(std::string(kReturnEvent));
    }
}

void ReturnButtonReceiver::OnDestroy() {
    // Empty if Start never ran. The exchange leaves it empty, so the registration is removed at
    // most once.
    if (handle) {
        GameEventManager::Instance().RemoveEvent(std::string(kReturnEvent), std::exchange(handle, {}));
    }
}

void ReturnButtonReceiver::OnReturn(const Base::Value::List& /*arguments*/) {
    // The button just decides whether to submit; the event itself goes to the object. It carries a
    // default pointer because no real one caused it.
    if (btn) {
        Engine::Ui::Pointer pointer;
        Engine::Ui::Send(Owner(), Engine::Ui::EventKind::Submit, pointer);
    }
}

void RegisterScriptEventBridges(Base::TypeRegistry& types) {
    types.Class<ScreenToucherTransponder, Engine::Component>("UI.ScreenToucherTransponder")
        .Doc("Hands every screen-touch notification to the scripts' event bus at once, under its own name.");
    types.Class<ReturnButtonReceiver, Engine::Component>("UI.ReturnButtonReceiver")
        .Doc("Submits its object's button when the scripts send \"C_UI_RETURN_BUTTON_CLICK_MSG\".")
        .StaticProperty(
            "CheckMouseButton", [] { return ReturnButtonReceiver::CheckMouseButton(); },
            [](bool check) { ReturnButtonReceiver::CheckMouseButton() = check; })
        .DocMember("Whether each receiver also sends that event when the right mouse button goes down.")
        .ReadOnly("btn", &ReturnButtonReceiver::btn);
    // Kept in a variable so that the calls below can add further methods to the same type.
    auto notification = types.Class<Self, Engine::Component>("UI.UIAnimationNotification")
                            .Doc("Queues a named event on the scripts' bus, with up to four integers or texts, for "
                                 "animation events.")
                            .Method("SendEvent", &Self::Send<>)
                            .Names({"evtName"});
    using Int = std::int32_t;
    // The types after the name set how many values a list must hold, so they have to agree with
    // the parameter names: one Int here, for p1, makes a list of two with the event's name.
    AddSender<"SendEventIntParam1", Int>(notification, {"evtName", "p1"});
    AddSender<"SendEventIntParam2", Int, Int>(notification, {"evtName", "p1", "p2"});
    AddSender<"SendEventIntParam3", Int, Int, Int>(notification, {"evtName", "p1", "p2", "p3"});
    AddSender<"SendEventIntParam4", Int, Int, Int, Int>(notification, {"evtName", "p1", "p2", "p3", "p4"});
    AddSender<"SendEventStringParam1", Text>(notification, {"evtName", "p1"});
    AddSender<"SendEventStringParam2", Text, Text>(notification, {"evtName", "p1", "p2"});
    AddSender<"SendEventStringParam3", Text, Text, Text>(notification, {"evtName", "p1", "p2", "p3"});
    AddSender<"SendEventStringParam4", Text, Text, Text, Text>(notification, {"evtName", "p1", "p2", "p3", "p4"});
}

}  // namespace UI
