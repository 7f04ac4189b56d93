#pragma once

#include <atomic>
#include <memory>

#include "base/delegate.h"
#include "base/value.h"

/// Hands work to the main thread. Any thread may post, without taking a lock; the posts of one thread keep their order.
/// An action's failure is logged as an error and goes no further.
class SynchronizationContext final : public Base::Object {
public:
    /// Never destroyed, since a worker may post while the process ends.
    [[nodiscard]] static SynchronizationContext& Instance();

    SynchronizationContext(const SynchronizationContext&) = delete;
    SynchronizationContext& operator=(const SynchronizationContext&) = delete;

    /// On the main thread runs `action` inside the call; on any other, queues it.
    void Post(Base::Action<> action);
    void Post(Base::Action<const Base::Value&> callback, Base::Value state);
    /// Queues `action` whatever the thread.
    void PostNext(Base::Action<> action);
    /// Calls back at once, on the calling thread, and lets a failure through.
    void Send(const Base::Action<const Base::Value&>& callback, const Base::Value& state) { callback(state); }

    /// Main thread, once a frame. Runs actions until the queue is empty, those posted meanwhile included.
    void Update();

    /// Main thread. Drops, without running them, the actions that an ended run left queued: they belong to objects of
    /// that run. The application's shutdown calls it.
    void EndRun();

private:
    struct Node {
        Base::Action<> action;
        Node* next = nullptr;
    };

    SynchronizationContext() = default;

    [[nodiscard]] std::unique_ptr<Node> TakeOldest();

    /// Newest first. The main thread takes the whole chain at once and turns it round into `m_due`.
    std::atomic<Node*> m_posted = nullptr;
    Node* m_due = nullptr;
};
