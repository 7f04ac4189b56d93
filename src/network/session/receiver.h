#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/delegate.h"
#include "network/buffer/buffer.h"

namespace Torvik::Network {

class Session;

/// What the receivers of one session hold for their listeners, against the session's limits. Shared by the session and
/// its receivers, which may outlive it. Any thread.
///
/// Each side keeps a running total of its own, so that neither writes where the other does: the network thread counts
/// what it queued, and the main thread what it handed on, once a delivery.
class QueueAccount {
public:
    /// Far beyond what a game lets wait, yet small beside a phone's memory.
    static constexpr std::int64_t kDefaultMaxBytes = std::int64_t{64} << 20;
    static constexpr std::int64_t kDefaultMaxFrames = 100'000;

    /// The network thread's, one frame at a time. Counts one more message of `bytes`, or throws `SessionException`,
    /// naming the limit and `receiver`, if that would take the session past a limit.
    void Charge(std::int64_t bytes, const Base::Object& receiver);
    /// The main thread's, for messages that went to the listeners.
    void Refund(std::int64_t frames, std::int64_t bytes);

    /// Both at least 1.
    std::atomic<std::int64_t> maxBytes = kDefaultMaxBytes;
    std::atomic<std::int64_t> maxFrames = kDefaultMaxFrames;

private:
    struct alignas(64) Totals {
        std::atomic<std::int64_t> frames = 0;
        std::atomic<std::int64_t> bytes = 0;
    };

    Totals m_charged;
    Totals m_refunded;
};

/// Takes frames on the network thread and hands them on from the main one.
class Receiver : public Base::Object {
public:
    /// Main thread, once a frame.
    virtual void Update() = 0;

    /// Tells whether it took the frame.
    bool Receive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) {
        m_offeredLength = length;
        return OnReceive(id, length, body, compressed);
    }

protected:
    /// Must not read from a frame that it declines. What it throws ends the session's receiving.
    virtual bool OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) = 0;

    /// Counts a message that waits for the listeners against its session's limits, and throws if it would pass one.
    /// A message counts the bytes of its texts, or of its frame's body if that is more. Gives what it counted.
    std::int64_t Hold(std::int64_t textBytes) {
        const std::int64_t bytes = std::max<std::int64_t>(textBytes, m_offeredLength);
        if (m_account) {
            m_account->Charge(bytes, *this);
        }
        return bytes;
    }
    /// Messages that `Hold` counted have gone to the listeners.
    void Release(std::int64_t frames, std::int64_t bytes) {
        if (m_account && frames > 0) {
            m_account->Refund(frames, bytes);
        }
    }

private:
    friend Session;

    /// Null outside a session.
    std::shared_ptr<QueueAccount> m_account;
    /// The body length of the frame being offered. The network thread's.
    int m_offeredLength = 0;
};

/// A receiver that turns each frame into these values. They wait until there is a listener, as many as the session's
/// limits allow.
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
        Delivery delivery(*this);
        // Held, since a listener may replace the list; the list it replaced never changes, so its delegates can be
        // called straight through their targets.
        std::shared_ptr<const Listeners> listeners = m_listeners;
        while (!m_listeners->empty()) {
            std::optional<Entry> entry = Dequeue(delivery);
            if (!entry) {
                return;
            }
            if (listeners != m_listeners) {
                listeners = m_listeners;
            }
            for (const Listener& listener : *listeners) {
                std::apply([&](const Values&... values) { listener.GetTarget()->Call(values...); }, *entry);
            }
            std::apply([&](Values&... values) { (Recycle(values), ...); }, *entry);
        }
    }

protected:
    /// Throws, and queues nothing, if the message would take the session past its limits.
    void Enqueue(Values... values) {
        const std::int64_t bytes = Hold((std::int64_t{0} + ... + TextBytes(values)));
        const std::lock_guard lock(m_queueLock);
        m_queue.push_back({Entry(std::move(values)...), bytes});
    }

    /// Network thread. An empty text with the storage of one that a delivered message held, so that the texts are
    /// not made on one thread and freed on the other, mostly out of cache.
    std::string SpareText() {
        if (m_spareTaken.empty()) {
            const std::lock_guard lock(m_queueLock);
            m_spareTaken.swap(m_spareGiven);
        }
        if (m_spareTaken.empty()) {
            return {};
        }
        std::string text = std::move(m_spareTaken.back());
        m_spareTaken.pop_back();
        return text;
    }

private:
    using Entry = std::tuple<Values...>;
    using Listeners = std::vector<Listener>;

    /// What each list of spare texts may hold.
    static constexpr std::size_t kMaxSpareBytes = std::size_t{1} << 20;

    struct Held {
        Entry entry;
        std::int64_t bytes;
    };

    /// What one update has taken from the queue, released to the session's account at its end.
    struct Delivery {
        explicit Delivery(TypedReceiver& receiver) : receiver(receiver) {}
        Delivery(const Delivery&) = delete;
        ~Delivery() { receiver.Release(frames, bytes); }

        TypedReceiver& receiver;
        std::int64_t frames = 0;
        std::int64_t bytes = 0;
    };

    template <class Value>
    static std::int64_t TextBytes(const Value& value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            return static_cast<std::int64_t>(value.size());
        } else {
            return 0;
        }
    }

    template <class Value>
    void Recycle(Value& value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            if (m_returnedBytes + value.capacity() <= kMaxSpareBytes) {
                m_returnedBytes += value.capacity();
                value.clear();
                m_returned.push_back(std::move(value));
            }
        }
    }

    /// A copy, since a delivery may be walking the list.
    Listeners& EditListeners() {
        m_listeners = std::make_shared<Listeners>(*m_listeners);
        return *m_listeners;
    }

    std::optional<Entry> Dequeue(Delivery& delivery) {
        // Taking over the whole queue at once keeps the two threads from fighting for the lock over each message.
        if (m_due.empty()) {
            const std::lock_guard lock(m_queueLock);
            m_due.swap(m_queue);
            if (m_spareGiven.empty() && !m_returned.empty()) {
                m_spareGiven.swap(m_returned);
                m_returnedBytes = 0;
            }
        }
        if (m_due.empty()) {
            return std::nullopt;
        }
        std::optional<Entry> entry = std::move(m_due.front().entry);
        ++delivery.frames;
        delivery.bytes += m_due.front().bytes;
        m_due.pop_front();
        return entry;
    }

    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    /// The main thread's share of the queue: older than all of `m_queue`.
    std::deque<Held> m_due;
    std::mutex m_queueLock;
    std::deque<Held> m_queue;
    /// Texts of delivered messages: the main thread's, those handed over under the lock, and the network thread's.
    std::vector<std::string> m_returned;
    std::size_t m_returnedBytes = 0;
    std::vector<std::string> m_spareGiven;
    std::vector<std::string> m_spareTaken;
};

}  // namespace Torvik::Network
