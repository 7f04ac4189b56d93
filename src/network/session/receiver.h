#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "base/delegate.h"
#include "network/buffer/buffer.h"

namespace Torvik::Network {

/// Takes frames on the network thread and hands them on from the main one.
class Receiver : public Base::Object {
public:
    /// Main thread, once a frame.
    virtual void Update() = 0;

    /// Tells whether it took the frame.
    bool Receive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) {
        return OnReceive(id, length, body, compressed);
    }

protected:
    /// Must not read from a frame that it declines. What it throws ends the session's receiving.
    virtual bool OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) = 0;
};

/// A receiver that turns each frame into these values. They wait, however many, until there is a listener.
template <class... Values>
class TypedReceiver : public Receiver {
public:
    using Listener = Base::Action<const Values&...>;

    /// Main thread, like `Unlisten`. Either may be called by a listener, and counts from the next message.
    void Listen(Listener listener) {
        if (listener) {
            EditListeners().push_back(std::move(listener));
        }
    }

    /// Removes the oldest equal listener, if any.
    void Unlisten(const Listener& listener) {
        Listeners& listeners = EditListeners();
        if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) {
            listeners.erase(found);
        }
    }

    void UnlistenAll() { EditListeners().clear(); }

    /// A listener that throws ends the delivery; the later messages stay queued.
    void Update() final {
        while (!m_listeners->empty()) {
            const std::optional<Entry> entry = Dequeue();
            if (!entry) {
                return;
            }
            const std::shared_ptr<const Listeners> listeners = m_listeners;
            for (const Listener& listener : *listeners) {
                std::apply(listener, *entry);
            }
        }
    }

protected:
    void Enqueue(Values... values) {
        const std::lock_guard lock(m_queueLock);
        m_queue.emplace_back(std::move(values)...);
    }

private:
    using Entry = std::tuple<Values...>;
    using Listeners = std::vector<Listener>;

    /// A copy, since a delivery may be walking the list.
    Listeners& EditListeners() {
        m_listeners = std::make_shared<Listeners>(*m_listeners);
        return *m_listeners;
    }

    std::optional<Entry> Dequeue() {
        // Taking over the whole queue at once keeps the two threads from fighting for the lock over each message.
        if (m_due.empty()) {
            const std::lock_guard lock(m_queueLock);
            m_due.swap(m_queue);
        }
        if (m_due.empty()) {
            return std::nullopt;
        }
        std::optional<Entry> entry = std::move(m_due.front());
        m_due.pop_front();
        return entry;
    }

    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    /// The main thread's share of the queue: older than all of `m_queue`.
    std::deque<Entry> m_due;
    std::mutex m_queueLock;
    std::deque<Entry> m_queue;
};

}  // namespace Torvik::Network
