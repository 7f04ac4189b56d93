/*
 * Passes actions to the main thread through a lock-free chain of nodes. Posting threads push onto
 * `m_posted`; the main thread moves that chain into `m_due`, which it alone touches, and runs or
 * drops it from there.
 */
#include "core/dispatch/synchronization_context.h"

#include "core/logging/log_failure.h"
#include "engine/loop/application.h"

namespace {

// Subscribed as the program starts, on its main thread, since the first to post may be a worker.
const bool kEndsWithTheRun = (
    Engine::Application::OnShutDown() += [] { SynchronizationContext::Instance().EndRun(); }, true);

}  // namespace

SynchronizationContext& SynchronizationContext::Instance() {
    static const auto& instance = *new std::shared_ptr<SynchronizationContext>(new SynchronizationContext);
    return *instance;
}

void SynchronizationContext::Post(Base::Action<> action) {
    if (Base::IsMainThread()) {
        Framework::Log::RunLoggingErrors(action);
    } else {
        PostNext(std::move(action));
    }
}

void SynchronizationContext::Post(Base::Action<const Base::Value&> callback, Base::Value state) {
    Post([callback = std::move(callback), state = std::move(state)] { callback(state); });
}

void SynchronizationContext::PostNext(Base::Action<> action) {
    auto* node = new Node{std::move(action), m_posted.load(std::memory_order_relaxed)};
    // A failed exchange writes the current head into `node->next`, so the retry needs no new load.
    // Release makes the node's contents visible to the acquire in `TakeOldest`.
    while (!m_posted.compare_exchange_weak(node->next, node, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

void SynchronizationContext::Update() {
    while (const std::unique_ptr<Node> node = TakeOldest()) {
        if (node->action) {
            Framework::Log::RunLoggingErrors(node->action);
        }
    }
}

void SynchronizationContext::EndRun() {
    // An action's captures may post again as they go.
    while (TakeOldest()) {
    }
}

std::unique_ptr<SynchronizationContext::Node> SynchronizationContext::TakeOldest() {
    // Refills only when `m_due` is used up; otherwise newer posts would get ahead of older ones.
    if (!m_due) {
        // Turns the chain round: posts A, B, C arrive as C, B, A and leave as A, B, C.
        for (Node* node = m_posted.exchange(nullptr, std::memory_order_acquire); node;) {
            Node* older = std::exchange(node->next, m_due);
            m_due = std::exchange(node, older);
        }
    }
    return std::unique_ptr<Node>(m_due ? std::exchange(m_due, m_due->next) : nullptr);
}
