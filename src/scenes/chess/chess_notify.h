#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/delegate.h"
#include "base/object.h"
#include "base/value.h"

namespace Torvik::Experimental::Chess {

/// The chess scene's own messages, for the map and the player.
enum class e_NotifyMessage_Type : std::int32_t {
    ChessMapBeforeLoad = 0,
    ChessMapAfterLoad = 1,
    ChessMapBeforeClose = 2,
    ChessMapAfterClose = 3,
    ChessPlayerMove = 4,
    ChessPlayerJump = 5,
};

/// A message of the chess scene: its key and its payload, both any value. Made afresh for each dispatch.
class Notification final : public Base::Object {
public:
    Notification(Base::Value type, Base::Value data) : notiType(std::move(type)), notiData(std::move(data)) {}
    static std::shared_ptr<Notification> Create(Base::Value type, Base::Value data) {
        return std::make_shared<Notification>(std::move(type), std::move(data));
    }

    Base::Value notiType;
    Base::Value notiData;
};

/// The chess scene's publish-subscribe registry, apart from the framework's. Keys match when they are of the same
/// kind and equal, so the message 4 and the text "4" are different keys, as are 4 and 4.5. A listener is one object's
/// method, or one script function, and is listed once a key. Main thread only; a listener must not add or remove
/// listeners of the key being dispatched.
class NotiCenter {
public:
    using Listener = Base::Action<const std::shared_ptr<Notification>&>;

    /// Appends the listener to the key's list, unless it is there already.
    static void AddListener(const Base::Value& notiName, const Listener& action);
    /// Nothing when the key or the listener is not there.
    static void RemoveListener(const Base::Value& notiName, const Listener& action);
    /// Calls the key's listeners in the order they were added.
    static void Dispatch(const std::shared_ptr<Notification>& noti);
    static void Dispatch(const Base::Value& notiName, const Base::Value& notiData);
    /// The values as a list payload.
    static void Dispatch(const Base::Value& notiName, std::span<const Base::Value> notiData);

    /// How many listeners the key has.
    [[nodiscard]] static std::size_t ListenerCount(const Base::Value& notiName);
};

}  // namespace Torvik::Experimental::Chess
