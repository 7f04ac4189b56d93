#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "base/delegate.h"

namespace Base {

/// An ordered list of handlers. Any thread may subscribe, unsubscribe and raise.
///
/// A raise calls the handlers that were there when it began, oldest first, whatever they do to the event meanwhile
/// (destroying it included), and allocates nothing. A handler that throws ends the raise.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(const Event& other) { Replace(other.Snapshot()); }
    Event& operator=(const Event& other) {
        Replace(other.Snapshot());
        return *this;
    }

    /// Appends, also when an equal handler is there already. An empty handler is ignored.
    void operator+=(Handler handler) {
        if (handler.GetTarget()) {
            Edit([&](List& list) {
                // Whether a target lives can be asked on the main thread only, so the expired go when it subscribes.
                if (IsMainThread()) {
                    std::erase_if(list, [](const Handler& listed) { return !listed; });
                }
                list.push_back(std::move(handler));
            });
        }
    }

    /// Removes the newest equal handler, if any.
    void operator-=(const Handler& handler) {
        Edit([&](List& list) {
            const auto found = std::find(list.rbegin(), list.rend(), handler);
            if (found != list.rend()) {
                list.erase(std::next(found).base());
            }
        });
    }

    void Clear() { Replace(nullptr); }
    [[nodiscard]] std::size_t Count() const noexcept { return m_count.load(std::memory_order_relaxed); }
    [[nodiscard]] bool Empty() const noexcept { return Count() == 0; }

    void operator()(Args... args) const {
        if (Empty()) {
            return;
        }
        if (const auto handlers = Snapshot()) {
            for (const Handler& handler : *handlers) {
                handler.GetTarget()->Call(args...);
            }
        }
    }

    /// The handlers as they are now, or null; for callers that raise in a way of their own.
    [[nodiscard]] std::shared_ptr<const std::vector<Handler>> Snapshot() const {
        const std::lock_guard lock(m_mutex);
        return m_handlers;
    }

private:
    using List = std::vector<Handler>;

    // In both, the old list goes after the lock is released: a handler's destructor may come back to this event.
    template <class Change>
    void Edit(Change change) {
        std::shared_ptr<const List> old;
        const std::lock_guard lock(m_mutex);
        auto list = m_handlers ? std::make_shared<List>(*m_handlers) : std::make_shared<List>();
        change(*list);
        m_count = list->size();
        old = std::exchange(m_handlers, std::move(list));
    }

    void Replace(std::shared_ptr<const List> list) {
        const std::lock_guard lock(m_mutex);
        m_count = list ? list->size() : 0;
        m_handlers.swap(list);
    }

    mutable std::mutex m_mutex;
    std::shared_ptr<const List> m_handlers;
    std::atomic<std::size_t> m_count = 0;
};

}  // namespace Base
