/*
 * Drives frames: one runner measures time by the host's clock and the other passes a constant
 * length, and both go through `StepFrame`. A frame advances the clock first, so that what follows
 * works with the new times, then interleaves phase events with component callbacks and task
 * passes. The runners look at the exit code between frames, so a quit lets the current frame
 * finish.
 */
#include "engine/loop/frame_loop.h"

#include <array>
#include <stdexcept>

#include "base/log.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/messages.h"

namespace Engine {
namespace {

void Run(Phase phase) {
    Base::RaiseGuarded(OnPhase(phase));
}

}  // namespace

Base::Event<>& OnPhase(Phase phase) {
    // `Present` must stay the last phase, since it sets the size: `at` would throw for one placed
    // after it.
    static auto& events = *new std::array<Base::Event<>, static_cast<std::size_t>(Phase::Present) + 1>;
    return events.at(static_cast<std::size_t>(phase));
}

void StepFrame(float seconds) {
    static bool inFrame = false;
    if (std::exchange(inFrame, true)) {
        throw std::logic_error("a frame cannot run inside another");
    }
    ComponentSchedule& components = ComponentSchedule::Instance();

    Time::Advance(seconds);
    Run(Phase::Window);
    Run(Phase::Input);
    Run(Phase::Loading);
    DeliverMessages();
    // With a step of 0.02 and fixed time level with scaled time, a frame of 0.05 at scale 1 runs
    // two steps; the 0.01 left over counts towards the next frame. The call that returns false
    // also makes `Time::Delta` give the frame's length again for `Update`.
    while (Time::NextFixedStep()) {
        components.FixedUpdate();
    }
    components.StartNew();
    components.Update();
    TaskRun::AdvanceAll(Task::Moment::Update);
    Run(Phase::Animation);
    Run(Phase::AnimationJobs);
    // Components that `Update` or a task has just added get their `Start` before `LateUpdate`.
    components.StartNew();
    components.LateUpdate();
    Run(Phase::Simulation);
    Run(Phase::Canvases);
    Run(Phase::Cameras);
    Run(Phase::BeginGui);
    components.Gui();
    Run(Phase::EndGui);
    TaskRun::AdvanceAll(Task::Moment::EndOfFrame);
    Run(Phase::Present);
    CollectDestroyed();

    inFrame = false;
}

void RunFrames(std::optional<std::int64_t> limit) {
    const auto interval = [] { return 1.0 / Application::TargetFrameRate(); };
    // One interval back, so that the first frame need not sleep and lasts about one interval
    // instead of zero.
    double previous = Time::Real() - interval();
    for (std::int64_t frames = 0; !Application::ExitCode() && frames != limit; ++frames) {
        if (const double early = previous + interval() - Time::Real(); early > 0.0) {
            CurrentHost().Sleep(early);
        }
        const double now = Time::Real();
        StepFrame(static_cast<float>(now - std::exchange(previous, now)));
    }
}

void RunFixedFrames(float seconds, std::optional<std::int64_t> limit) {
    // Written as a negated range so that NaN is refused too. Above `kMaxDelta` the clock would cut
    // scaled time short.
    if (!(seconds > 0.0f && seconds <= Time::kMaxDelta)) {
        throw std::out_of_range(fmt::format("a fixed frame must last more than 0 and at most {} seconds, not {}",
                                            Time::kMaxDelta, seconds));
    }
    for (std::int64_t frames = 0; !Application::ExitCode() && frames != limit; ++frames) {
        StepFrame(seconds);
    }
}

}  // namespace Engine
