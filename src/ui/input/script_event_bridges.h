#pragma once

#include <optional>
#include <string>

#include "base/value.h"
#include "core/events/game_event_manager.h"
#include "core/notifications/notification.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/button.h"

namespace Base {
class TypeRegistry;
}

/// Components that carry happenings of the engine to the scripts' event bus, and one of its events back to a button.
/// Main thread only.
namespace UI {

/// Hands every screen-touch notification to the scripts at once, with its name and values unchanged: the pointer's id
/// and position, and for a move the movement since the last one. It listens from its start until it is destroyed.
class ScreenToucherTransponder final : public Engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Relay(Framework::Noti::INotification& noti);
    void RelayMove(Framework::Noti::INotification& noti);
};

/// Submits its object's button when the scripts send "C_UI_RETURN_BUTTON_CLICK_MSG", as the Enter key would. While
/// `CheckMouseButton` holds, each receiver also sends that event when the right mouse button goes down.
class ReturnButtonReceiver final : public Engine::Component {
public:
    static constexpr std::string_view kReturnEvent = "C_UI_RETURN_BUTTON_CLICK_MSG";

    /// Shared by all receivers for the whole run; false at its start.
    [[nodiscard]] static bool& CheckMouseButton();

    /// The registered handler, kept for its removal.
    GameEventHandler handle;
    /// The button on the same object, found when the receiver is created.
    Engine::Handle<Engine::Ui::Button> btn;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnReturn(const Base::Value::List& arguments);
};

/// What animation events and scripts call to queue a named event on the bus, with up to four integers or texts. A
/// text that is nil stays nil. An animation event carries a single value, so it gives the functions with values a list
/// of the event's name and then those values.
class UIAnimationNotification final : public Engine::Component {
public:
    /// Queues the event with these values in order.
    template <class... Params>
    void Send(const std::optional<std::string>& evtName, const Params&... params) {
        GameEventManager::Instance().SendEvent(evtName, {Base::ToValue(params)...});
    }
};

void RegisterScriptEventBridges(Base::TypeRegistry& types);

}  // namespace UI
