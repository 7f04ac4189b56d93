/*
 * Carries tasks from any thread to the main thread through one locked queue. Callers append to it,
 * and the component's `Update` takes the tasks out oldest first and starts them. A caller that
 * wants to wait shares a flag with its task, which a guard sets once the task has ended or been
 * dropped. Enabling and disabling the component switches `stopped`, which releases those who wait.
 */
#include "core/dispatch/expansion_pack_main_thread_task.h"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/host/host.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace {

using FinishFlag = ExpansionPackMainThreadTask::FinishFlag;

// A waiting thread looks at its flag once per interval, so it may go on about 20 ms after the work
// has ended.
constexpr double kPollSeconds = 0.02;

// The mutex guards only the queue. The other two fields are atomic because they are read without
// it.
struct Runner {
    std::atomic<std::thread::id> mainThread;
    std::atomic<bool> stopped = false;
    std::mutex mutex;
    std::deque<Engine::Task> queue;
};

/// Never destroyed, since a worker may queue while the process ends.
Runner& TheRunner() {
    static auto& runner = *new Runner;
    return runner;
}

// The lock is released before the caller starts or drops the task, so a task may itself call
// `RunAsync` without deadlocking.
std::optional<Engine::Task> TakeOldest() {
    Runner& runner = TheRunner();
    const std::lock_guard lock(runner.mutex);
    if (runner.queue.empty()) {
        return std::nullopt;
    }
    Engine::Task oldest = std::move(runner.queue.front());
    runner.queue.pop_front();
    return oldest;
}

// The tasks belong to the run that queued them. Dropping one sets its flag, so that a waiting worker goes on.
const bool kEmptiedAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        while (TakeOldest()) {
        }
    },
    true);

/// Sets the flag when its last holder lets go of it.
struct FinishGuard {
    explicit FinishGuard(std::shared_ptr<FinishFlag> guarded) : flag(std::move(guarded)) {}
    // A move empties the source's pointer, so the guard that was moved from sets nothing.
    FinishGuard(FinishGuard&&) = default;
    ~FinishGuard() {
        if (flag) {
            flag->SetFinished();
        }
    }

    std::shared_ptr<FinishFlag> flag;
};

/// As a parameter the guard covers a task that never starts; as a local, the moment at which it ends.
Engine::Task RunGuarded(Engine::Task routine, FinishGuard guard) {
    // A coroutine's parameters live as long as its frame, but its locals end with the body, also
    // when an exception leaves it. The flag is thus set even if the finished frame is kept.
    const FinishGuard running = std::move(guard);
    co_await std::move(routine);
}

}  // namespace

void ExpansionPackMainThreadTask::Init() {
    // Until this has run, the stored id matches no thread and `IsMainThread` is false everywhere.
    TheRunner().mainThread = std::this_thread::get_id();
    Engine::Create<Engine::SceneObject>("ExpansionPackMainThreadTask", Engine::Scene::Persistent())
        ->AddComponent<ExpansionPackMainThreadTask>();
}

bool ExpansionPackMainThreadTask::IsMainThread() {
    return TheRunner().mainThread.load() == std::this_thread::get_id();
}

void ExpansionPackMainThreadTask::RunAsync(Base::Action<> action) {
    RunAsync(MakeCoroutineFromAction(std::move(action)));
}

void ExpansionPackMainThreadTask::RunAsync(Engine::Task routine) {
    const std::lock_guard lock(TheRunner().mutex);
    TheRunner().queue.push_back(std::move(routine));
}

void ExpansionPackMainThreadTask::RunUntilFinish(Base::Action<> action) {
    RunUntilFinish(MakeCoroutineFromAction(std::move(action)));
}

void ExpansionPackMainThreadTask::RunUntilFinish(Engine::Task routine) {
    // With the runner stopped the loop below does not wait, so the call is let through even on the
    // main thread.
    if (Base::IsMainThread() && !TheRunner().stopped) {
        throw std::logic_error("RunUntilFinish on the main thread would wait for itself");
    }
    const auto flag = std::make_shared<FinishFlag>();
    RunAsync(WrapCoroutineWithFinishFlag(std::move(routine), flag));
    // Also watches `stopped`, since a disabled runner may never start the task that would set the
    // flag.
    while (!flag->IsFinished() && !TheRunner().stopped) {
        Engine::CurrentHost().Sleep(kPollSeconds);
    }
}

Engine::Task ExpansionPackMainThreadTask::MakeCoroutineFromAction(Base::Action<> action) {
    action();
    co_return;
}

Engine::Task ExpansionPackMainThreadTask::WrapCoroutineWithFinishFlag(Engine::Task routine,
                                                                      std::shared_ptr<FinishFlag> flag) {
    return RunGuarded(std::move(routine), FinishGuard(std::move(flag)));
}

void ExpansionPackMainThreadTask::OnEnable() {
    TheRunner().stopped = false;
}

void ExpansionPackMainThreadTask::OnDisable() {
    TheRunner().stopped = true;
}

void ExpansionPackMainThreadTask::Update() {
    // `IsRunning` is asked before each take, so once it turns false the rest stays queued. Tasks
    // queued meanwhile are started in the same call.
    while (std::optional<Engine::Task> routine = IsRunning() ? TakeOldest() : std::nullopt) {
        StartTask(std::move(*routine));
    }
}
