#pragma once

#include <optional>
#include <utility>

#include "base/log.h"

/// Events that exist from their first use. One that was never used differs from one that has no listeners: callers
/// ask `has_value` for that.
namespace UI {

template <class Event>
Event& UseEvent(std::optional<Event>& event) {
    return event ? *event : event.emplace();
}

/// Leaves `call` the only listener, or none for an empty one.
template <class Event, class Call>
void ReplaceListeners(std::optional<Event>& event, Call call) {
    if (event) {
        event->Clear();
    }
    if (call) {
        UseEvent(event) += std::move(call);
    }
}

/// One listener's failure is logged and does not stop the others.
template <class Event, class... Args>
void RaiseIfUsed(const std::optional<Event>& event, Args&&... args) {
    if (event) {
        Base::RaiseGuarded(*event, std::forward<Args>(args)...);
    }
}

}  // namespace UI
