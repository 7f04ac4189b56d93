#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>

#include "base/delegate.h"
#include "base/value.h"

namespace Ilvo {

/// Runs a job on a thread of its own, from its constructor on; a task can await a pointer to it. Main thread only.
///
/// The job goes on if this object goes first. The application's shutdown asks it to stop, and waits for it. What it
/// throws is logged, and ends it without a result. It must not hold or call anything of a script's.
class WaitForJobAsync : public Base::Object {
public:
    using FuncReturnObject = std::function<Base::Value(std::stop_token)>;

    /// `job` takes a `std::stop_token` or nothing, and returns a result or nothing.
    template <class Job>
    explicit WaitForJobAsync(Job job) {
        Launch([job = std::move(job)](std::stop_token stop) mutable -> Base::Value {
            const auto run = [&] {
                if constexpr (std::invocable<Job&, std::stop_token>) {
                    return job(stop);
                } else {
                    return job();
                }
            };
            if constexpr (std::is_void_v<decltype(run())>) {
                run();
                return {};
            } else {
                return run();
            }
        });
    }

    [[nodiscard]] bool isDone() const noexcept { return m_outcome->isDone; }
    /// Nil until it is done.
    [[nodiscard]] Base::Value result() const { return isDone() ? m_outcome->result : Base::Value(); }

    /// One poll of the wait: true while the job runs.
    virtual bool Advance() { return !isDone(); }
    /// What `co_await` polls.
    [[nodiscard]] bool IsDone() { return !Advance(); }
    /// Throws: a job runs once.
    virtual void Reset();

private:
    struct Outcome {
        std::atomic<bool> isDone = false;
        Base::Value result;
    };

    void Launch(FuncReturnObject job);

    std::shared_ptr<Outcome> m_outcome = std::make_shared<Outcome>();
};

/// Calls `update` at every poll, the last included, and `finished` at the poll that finds the job done.
class WaitForJobAsyncEx final : public WaitForJobAsync {
public:
    template <class Job>
    WaitForJobAsyncEx(Job job, Base::Action<> update, Base::Action<> finished)
        : WaitForJobAsync(std::move(job)),
          m_updateCallback(std::move(update)),
          m_finishedCallback(std::move(finished)) {}

    bool Advance() override;

private:
    Base::Action<> m_updateCallback;
    Base::Action<> m_finishedCallback;
};

}  // namespace Ilvo
