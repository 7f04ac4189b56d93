#include "ui/input/script_event_bridges.h"

#include <array>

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

}  // namespace

void ScreenToucherTransponder::Start() {
    for (const std::string_view name : kTouchNotis) {
        NotiCenter::AddStaticListener(name, {this, &ScreenToucherTransponder::Relay});
    }
    NotiCenter::AddStaticListener(Notis::SCREEN_TOUCH_MOVE, {this, &ScreenToucherTransponder::RelayMove});
}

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
    SendToScripts(noti, 3);
}

bool& ReturnButtonReceiver::CheckMouseButton() {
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
        GameEventManager::Instance().SendEvent(std::string(kReturnEvent));
    }
}

void ReturnButtonReceiver::OnDestroy() {
    if (handle) {
        GameEventManager::Instance().RemoveEvent(std::string(kReturnEvent), std::exchange(handle, {}));
    }
}

void ReturnButtonReceiver::OnReturn(const Base::Value::List& /*arguments*/) {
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
    using Self = UIAnimationNotification;
    using Text = std::optional<std::string>;
    types.Class<Self, Engine::Component>("UI.UIAnimationNotification")
        .Doc("Queues a named event on the scripts' bus, with up to four integers or texts, for animation events.")
        .Method("SendEvent", &Self::Send<>)
        .Names({"evtName"})
        .Method("SendEventIntParam1", &Self::Send<std::int32_t>)
        .Names({"evtName", "p1"})
        .Method("SendEventIntParam2", &Self::Send<std::int32_t, std::int32_t>)
        .Names({"evtName", "p1", "p2"})
        .Method("SendEventIntParam3", &Self::Send<std::int32_t, std::int32_t, std::int32_t>)
        .Names({"evtName", "p1", "p2", "p3"})
        .Method("SendEventIntParam4", &Self::Send<std::int32_t, std::int32_t, std::int32_t, std::int32_t>)
        .Names({"evtName", "p1", "p2", "p3", "p4"})
        .Method("SendEventStringParam1", &Self::Send<Text>)
        .Names({"evtName", "p1"})
        .Method("SendEventStringParam2", &Self::Send<Text, Text>)
        .Names({"evtName", "p1", "p2"})
        .Method("SendEventStringParam3", &Self::Send<Text, Text, Text>)
        .Names({"evtName", "p1", "p2", "p3"})
        .Method("SendEventStringParam4", &Self::Send<Text, Text, Text, Text>)
        .Names({"evtName", "p1", "p2", "p3", "p4"});
}

}  // namespace UI
