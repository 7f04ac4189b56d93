#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/value.h"

using GameEventHandler = Base::Action<const Base::Value::List&>;

/// The event bus between native code and the scripts. The scripts keep the handlers; this keeps only the four callbacks
/// through which it reaches them, and a queue. Main thread only, but for `Instance` and `SendEvent`.
class GameEventManager final : public Base::Object {
public:
    using Arguments = Base::Value::List;
    /// The event's name, the handler, and the script table that owns the handler (nil for a native one).
    using RegisterCallback = Base::Action<const std::string&, const GameEventHandler&, const Base::Value&>;
    using SendCallback = Base::Action<const std::string&, const Arguments&>;
    using RemoveCallback = Base::Action<const std::string&, const GameEventHandler&>;
    using RemoveAllCallback = Base::Action<const std::string&>;

    /// Never destroyed, since a worker may send while the process ends.
    [[nodiscard]] static GameEventManager& Instance();

    // The scripts call these when they start. Each replaces the previous callback.
    void RegisterHandlerEvent(RegisterCallback callback) { m_onRegister = std::move(callback); }
    void RegisterSendHandlerEvent(SendCallback callback) { m_onSend = std::move(callback); }
    void RegisterRemoveHandlerEvent(RemoveCallback callback) { m_onRemove = std::move(callback); }
    void RegisterRemoveHandlerEventAll(RemoveAllCallback callback) { m_onRemoveAll = std::move(callback); }
    void ClearAllCallback();

    /// Returns the handler: keep it, and hand that very one to `RemoveEvent`. An empty handler is logged as an error.
    GameEventHandler RegisterEvent(const std::string& name, GameEventHandler handler);
    void RemoveEvent(const std::string& name, const GameEventHandler& handler);
    void RemoveEventAll(const std::string& name);
    void Clear() {}

    /// Any thread. Queues the event for the next `Tick`; one without a name is dropped with a warning.
    void SendEvent(std::optional<std::string> name, Arguments arguments = {});
    void SendEventImmediately(const std::string& name, const Arguments& arguments = {});

    /// Delivers, in order, the events queued before this call. A failure is logged and the next event follows. While
    /// the scripts have installed no send callback, the events are dropped.
    void Tick();

    /// How the scripts call a native handler that they hold.
    void RunGameEventHandler(const GameEventHandler& handler, const Arguments& arguments) { handler(arguments); }

private:
    struct EventParams {
        std::string msg;
        Arguments arg;
    };

    GameEventManager() = default;

    /// At the application's shutdown. The callbacks reach the scripts of the run that ended, and the queued events are
    /// for them: a restart begins with neither.
    static void ForgetTheRun();
    static const bool s_forgottenAtShutdown;

    std::mutex m_queueMutex;
    std::vector<EventParams> m_queue;
    RegisterCallback m_onRegister;
    SendCallback m_onSend;
    RemoveCallback m_onRemove;
    RemoveAllCallback m_onRemoveAll;
};

/// Notification names for the scripts' use.
namespace Gameplay::GP_Notis {

inline constexpr std::string_view GAME_ENTER_STATE = "GAME_ENTER_STATE";
inline constexpr std::string_view GAME_EXIT_STATE = "GAME_EXIT_STATE";

}  // namespace Gameplay::GP_Notis
