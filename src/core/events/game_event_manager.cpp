/*
 * Forwards event traffic to the callbacks that the scripts install, and holds events from any
 * thread until the next `Tick`. Without a callback the matching call does nothing.
 */
#include "core/events/game_event_manager.h"

#include "core/logging/log_failure.h"
#include "engine/loop/application.h"

GameEventManager& GameEventManager::Instance() {
    static const auto& instance = *new std::shared_ptr<GameEventManager>(new GameEventManager);
    return *instance;
}

void GameEventManager::ForgetTheRun() {
    GameEventManager& manager = Instance();
    manager.ClearAllCallback();
    // Only the queue needs the lock, since other threads may be sending; the callbacks belong to
    // the main thread.
    const std::lock_guard lock(manager.m_queueMutex);
    manager.m_queue.clear();
}

const bool GameEventManager::s_forgottenAtShutdown =
    (Engine::Application::OnShutDown() += &GameEventManager::ForgetTheRun, true);

void GameEventManager::ClearAllCallback() {
    m_onRegister = nullptr;
    m_onSend = nullptr;
    m_onRemove = nullptr;
    m_onRemoveAll = nullptr;
}

GameEventHandler GameEventManager::RegisterEvent(const std::string& name, GameEventHandler handler) {
    if (!handler) {
        Base::LogError("GameEventManager RegisterEvent : handler is null ... ");
        return nullptr;
    }
    if (m_onRegister) {
        // The empty third argument marks a handler that no script table owns.
        m_onRegister(name, handler, {});
    }
    return handler;
}

void GameEventManager::RemoveEvent(const std::string& name, const GameEventHandler& handler) {
    if (m_onRemove) {
        m_onRemove(name, handler);
    }
}

void GameEventManager::RemoveEventAll(const std::string& name) {
    if (m_onRemoveAll) {
        m_onRemoveAll(name);
    }
}

void GameEventManager::SendEvent(std::optional<std::string> name, Arguments arguments) {
    if (!name) {
        Base::LogWarning("GameEventManager SendEvent : find no eventKey ...");
        return;
    }
    const std::lock_guard lock(m_queueMutex);
    m_queue.push_back({std::move(*name), std::move(arguments)});
}

// Runs the handlers inside the call and lets their failure reach the caller, unlike delivery
// through `Tick`.
void GameEventManager::SendEventImmediately(const std::string& name, const Arguments& arguments) {
    if (m_onSend) {
        m_onSend(name, arguments);
    }
}

void GameEventManager::Tick() {
    std::unique_lock lock(m_queueMutex);
    // Takes the whole queue, so an event sent by a handler waits for the next `Tick` and cannot
    // keep this loop going forever.
    const std::vector<EventParams> due = std::exchange(m_queue, {});
    // Must come before delivery: a handler that calls `SendEvent` locks the same mutex.
    lock.unlock();
    for (const EventParams& event : due) {
        Framework::Log::RunLoggingErrors([&] { SendEventImmediately(event.msg, event.arg); });
    }
}
