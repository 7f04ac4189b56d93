/*
 * Runs queued loads during the frame's loading phase. Begin appends to the queue, Serve completes
 * operations from its front, and Result does the work once, whether Serve or an impatient caller
 * asks first.
 */
#include "engine/assets/load_operation.h"

#include <deque>

#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"

namespace Engine {
namespace {

/// Once loads have taken this much of a frame, the rest wait for the next.
constexpr double kSecondsPerFrame = 0.008;

using Queue = std::deque<std::shared_ptr<LoadOperation>>;

// The clock is read after each load, so at least one is served however long it takes. With loads
// of 5 ms, two run: the second ends at 10 ms, past the limit of 8.
void Serve(Queue& queue) {
    const double deadline = Time::Real() + kSecondsPerFrame;
    // What these loads begin in turn is left for the next frame.
    for (std::size_t due = queue.size(); due > 0 && !queue.empty(); --due) {
        const std::shared_ptr<LoadOperation> operation = std::move(queue.front());
        queue.pop_front();
        operation->Result();
        if (Time::Real() > deadline) {
            break;
        }
    }
}

Queue& Pending() {
    static Queue& pending = []() -> Queue& {
        auto* queue = new Queue;
        OnPhase(Phase::Loading) += [queue] { Serve(*queue); };
        Application::OnShutDown() += [queue] { queue->clear(); };
        return *queue;
    }();
    return pending;
}

}  // namespace

std::shared_ptr<LoadOperation> LoadOperation::Begin(Work work) {
    return Pending().emplace_back(new LoadOperation(std::move(work)));
}

Handle<EngineObject> LoadOperation::Result() {
    // The work is taken out before it runs, so a call to Result from inside it returns null
    // instead of starting it again.
    if (const Work work = std::exchange(m_work, nullptr)) {
        Base::Guarded([&] { m_result = work(); });
        // Set before the event is raised, so that an action added by a listener is called at once.
        m_done = true;
        Base::RaiseGuarded(m_onDone, *this);
        m_onDone.Clear();
    }
    return m_result;
}

void LoadOperation::WhenDone(Base::Action<LoadOperation&> action) {
    if (!m_done) {
        m_onDone += std::move(action);
    } else if (action) {
        action(*this);
    }
}

}  // namespace Engine
