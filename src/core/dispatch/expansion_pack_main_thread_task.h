#pragma once

#include <atomic>
#include <memory>

#include "base/delegate.h"
#include "engine/scene/component.h"

/// Starts, on the main thread and in order, the tasks that the expansion packs' threads queue. Every function but
/// `Init` may be called from any thread.
class ExpansionPackMainThreadTask final : public Engine::Component {
public:
    class FinishFlag {
    public:
        [[nodiscard]] bool IsFinished() const noexcept { return m_isFinished; }
        void SetFinished() noexcept { m_isFinished = true; }

    private:
        std::atomic<bool> m_isFinished = false;
    };

    /// Makes the persistent object that runs the queue. Main thread.
    static void Init();
    /// Whether this is the thread that called `Init`.
    [[nodiscard]] static bool IsMainThread();

    static void RunAsync(Base::Action<> action);
    static void RunAsync(Engine::Task routine);

    /// Queues the work and blocks until it has ended, failed or been dropped. While the runner is disabled it returns
    /// without waiting, and the work may still run later. Throws on the main thread, which would wait for itself.
    static void RunUntilFinish(Base::Action<> action);
    static void RunUntilFinish(Engine::Task routine);

    static Engine::Task MakeCoroutineFromAction(Base::Action<> action);
    /// Sets `flag` when `routine` ends or fails, or when the result is dropped before that.
    static Engine::Task WrapCoroutineWithFinishFlag(Engine::Task routine, std::shared_ptr<FinishFlag> flag);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
