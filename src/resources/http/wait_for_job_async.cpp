/*
 * Keeps the threads of all jobs in one list, apart from the objects that wait for them. `Launch`
 * gives the thread a share of the outcome, so either side may go first; shutdown stops and joins
 * whatever still runs.
 */
#include "resources/http/wait_for_job_async.h"

#include <list>
#include <thread>

#include "base/log.h"
#include "engine/loop/application.h"

namespace Ilvo {
namespace {

/// The threads of all jobs, whoever still waits for them.
class JobThreads {
public:
    static JobThreads& Get() {
        static JobThreads threads;
        return threads;
    }

    ~JobThreads() { StopAll(); }

    void Start(std::function<void(std::stop_token)> work) {
        m_threads.remove_if([](const Thread& thread) { return thread.ended.load(); });
        // List nodes never move, so the thread may keep a reference to its own entry.
        Thread& added = m_threads.emplace_back();
        added.thread = std::jthread([&added, work = std::move(work)](std::stop_token stop) {
            work(stop);
            added.ended = true;
        });
    }

private:
    // `thread` comes last, so it is joined before `ended` goes.
    struct Thread {
        std::atomic<bool> ended = false;
        std::jthread thread;
    };

    JobThreads() { Engine::Application::OnShutDown() += {this, &JobThreads::StopAll}; }

    void StopAll() {
        // Every job is asked to stop before the first join, so they wind down side by side.
        for (Thread& running : m_threads) {
            running.thread.request_stop();
        }
        m_threads.clear();
    }

    std::list<Thread> m_threads;
};

}  // namespace

void WaitForJobAsync::Launch(FuncReturnObject job) {
    JobThreads::Get().Start([outcome = m_outcome, job = std::move(job)](std::stop_token stop) {
        Base::Guarded([&] { outcome->result = job(stop); });
        // Set after the result, even if the job threw: a reader that sees true may read the
        // result.
        outcome->isDone = true;
    });
}

void WaitForJobAsync::Reset() {
    throw std::logic_error("not implemented");
}

bool WaitForJobAsyncEx::Advance() {
    if (m_updateCallback) {
        m_updateCallback();
    }
    if (!isDone()) {
        return true;
    }
    if (m_finishedCallback) {
        m_finishedCallback();
    }
    return false;
}

}  // namespace Ilvo
