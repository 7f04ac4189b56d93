/*
 * Runs coroutines across frames. Each `co_await` records in the promise's `m_wait` what must come
 * before the task goes on; `Task::Advance` tests that and resumes. A nested task lives inside the
 * wait of the one awaiting it, so advancing or destroying the outer task reaches the whole chain.
 * `TaskRun` ties a task to an owner, and `AdvanceAll` steps the started runs twice a frame, once
 * for each moment.
 */
#include "engine/loop/task.h"

#include <stdexcept>
#include <vector>

#include "base/log.h"
#include "engine/loop/time.h"

namespace Engine {
namespace {

/// In the order in which they were started. Never destroyed: a task's locals may use any static.
std::vector<std::shared_ptr<TaskRun>>& Runs() {
    static auto& runs = *new std::vector<std::shared_ptr<TaskRun>>;
    return runs;
}

}  // namespace

Task::~Task() {
    if (m_frame) {
        m_frame.destroy();
    }
}

bool Task::Advance(Moment moment) {
    if (!m_frame || m_frame.done()) {
        return true;
    }
    promise_type& promise = m_frame.promise();
    // Checked again after `MayResume`, because a nested task or a condition run there may destroy
    // the entity that the coroutine would then use. A default id means that the task follows no
    // entity.
    const auto orphaned = [&] { return promise.m_entity != Base::EntityId{} && !Base::Entity::Find(promise.m_entity); };
    if (!orphaned() && promise.MayResume(moment) && !orphaned()) {
        promise.m_wait = {};
        m_frame.resume();
    }
    if (m_frame.done() && promise.m_failure) {
        std::rethrow_exception(std::exchange(promise.m_failure, {}));
    }
    return m_frame.done() || orphaned();
}

bool Task::promise_type::MayResume(Moment moment) {
    if (m_wait.nested.m_frame) {
        return AdvanceNested(moment);
    }
    // `Seconds{0.5}` awaited in frame 10 at scaled time 2.0 resumes at the first `Update` moment
    // with frame 11 or later and time 2.5 or more. The condition comes last, so it is not asked
    // before the rest holds.
    return moment == m_wait.moment && Time::FrameCount() >= m_wait.frame &&
           (!m_wait.clock || m_wait.clock() >= m_wait.time) && (!m_wait.isDone || m_wait.isDone());
}

bool Task::promise_type::AdvanceNested(Moment moment) {
    try {
        return m_wait.nested.Advance(moment);
    } catch (const std::exception&) {
        m_failure = std::current_exception();
        // A failure counts as ended, so that the outer task resumes and `await_resume` throws it
        // at the `co_await`, where the task can catch it.
        return true;
    }
}

void Task::promise_type::Suspension::await_resume() const {
    // Needed when the await was ready at once, since `Advance` has then not cleared the wait; this
    // also destroys the finished nested task.
    promise->m_wait = {};
    if (promise->m_failure) {
        std::rethrow_exception(std::exchange(promise->m_failure, {}));
    }
}

auto Task::promise_type::await_transform(NextFrame) -> Suspension {
    m_wait.frame = Time::FrameCount() + 1;
    return {this, false};
}

auto Task::promise_type::await_transform(EndOfFrame) -> Suspension {
    // The frame stays 0, so a wait begun during `Update` ends in the same frame. One begun in the
    // end-of-frame pass lasts until the next frame's.
    m_wait.moment = Moment::EndOfFrame;
    return {this, false};
}

auto Task::promise_type::await_transform(Seconds wait) -> Suspension {
    m_wait.clock = &Time::Scaled;
    m_wait.time = Time::Scaled() + wait.seconds;
    return await_transform(NextFrame{});
}

auto Task::promise_type::await_transform(RealSeconds wait) -> Suspension {
    m_wait.clock = &Time::Real;
    m_wait.time = Time::Real() + wait.seconds;
    return await_transform(NextFrame{});
}

auto Task::promise_type::await_transform(const Until& wait) -> Suspension {
    if (wait.isDone()) {
        return {this, true};
    }
    m_wait.isDone = wait.isDone;
    return await_transform(NextFrame{});
}

auto Task::promise_type::await_transform(Task&& nested) -> Suspension {
    m_wait.nested = std::move(nested);
    return {this, AdvanceNested(Moment::Update)};
}

void TaskRun::Start(Handle<EngineObject> owner) {
    if (std::exchange(m_started, true)) {
        throw std::logic_error("the task has been started already");
    }
    m_owner = owner;
    // Listed before the first step, so that `StopAllOf` called from within that step finds it.
    Runs().push_back(Base::Share(this));
    Advance(Task::Moment::Update);
}

Task TaskRun::Take() {
    if (std::exchange(m_started, true)) {
        throw std::logic_error("the task has been started already");
    }
    m_done = true;
    return std::move(m_task);
}

void TaskRun::Stop() {
    m_done = true;
    // A running coroutine cannot destroy its own frame. `Advance` sees `m_done` once it has
    // suspended and calls `Stop` again.
    if (!m_running) {
        m_task = {};
    }
}

void TaskRun::Advance(Task::Moment moment) {
    if (m_done || m_running) {
        return;
    }
    // Stays true if the owner is gone or the step throws, so both end the run.
    bool ended = true;
    if (m_owner) {
        m_running = true;
        Base::Guarded([&] { ended = m_task.Advance(moment); });
        m_running = false;
    }
    if (ended || m_done) {
        Stop();
    }
}

void TaskRun::StopAllOf(Handle<EngineObject> owner) {
    // By index, with the size read anew: dropping a task runs destructors, which may start others
    // and grow the list.
    for (std::size_t i = 0; i < Runs().size(); ++i) {
        if (Runs()[i]->m_owner == owner) {
            Runs()[i]->Stop();
        }
    }
}

void TaskRun::AdvanceAll(Task::Moment moment) {
    auto& runs = Runs();
    // The count is taken first, so tasks started during this pass, which had their first step in
    // `Start`, wait for the next one. Stopped runs are erased only afterwards, to keep the indices
    // valid.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        runs[i]->Advance(moment);
    }
    std::erase_if(runs, [](const auto& run) { return run->m_done; });
}

}  // namespace Engine
