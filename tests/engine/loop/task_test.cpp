/*
 * Runs coroutine tasks and the frame loop on stepped or simulated time and checks on which frame
 * things happen. A task leaves its trace in the actor's steps or in a shared counter while Step
 * moves the clock on in quarter seconds. The loop tests hang an action on the Present phase that
 * quits at a chosen frame, then compare the frame count with the game's and the host's clocks. The
 * frame count runs on between tests, so frames are counted from a noted start.
 */
#include "engine/loop/task.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

struct Operation {
    // Nothing signals the waiting task: the answer changes by itself once the frame count reaches
    // doneAt.
    [[nodiscard]] bool IsDone() const { return Time::FrameCount() >= doneAt; }
    std::int64_t doneAt;
};

struct Actor : Component {
    void Note(const char* step) { steps += fmt::format("{}@{} ", step, Time::FrameCount() - born); }

    Task Inner() {
        Note("inner");
        co_await NextFrame{};
        co_await EndOfFrame{};
        Note("end");
    }

    Task Outer() {
        // The parent goes on in the same frame in which the child ends, so both "end" and "outer"
        // are noted at frame 1.
        co_await Inner();
        Note("outer");
        co_await Seconds{0.5f};
        Note("waited");
        const auto operation = std::make_shared<Operation>(born + 7);
        co_await operation;
        Note("done");
    }

    Task Fail() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    Task CatchThenFail() {
        try {
            co_await Fail();
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        co_await Fail();
    }

    // The counter is taken by value, so the coroutine holds a reference to it for as long as it
    // exists, and use_count tells the caller when it has been dropped.
    Task Repeat(std::shared_ptr<int> count, bool selfDestruct = false) {
        while (true) {
            // The increment comes first so that it happens on each pass, whatever selfDestruct
            // says. On the second pass the task destroys its own object while still running, so it
            // must not touch the actor between there and the co_await.
            if (++*count == 2 && selfDestruct) {
                DestroyNow(Owner());
            }
            co_await NextFrame{};
        }
    }

    std::string steps;
    /// The clock goes on from one run to the next.
    std::int64_t born = Time::FrameCount();
};

Handle<Actor> MakeActor() {
    return Create<SceneObject>()->AddComponent<Actor>();
}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        StepFrame(0.25f);
    }
}

TEST(Task, ResumesWhenWhatItAwaitsHasCome) {
    const auto actor = MakeActor();
    Time::SetScale(0.5f);
    const auto run = actor->StartTask(actor->Outer());
    Step(7);

    // At scale 0.5 a step of 0.25 lasts 0.125 game seconds, so the half second begun on frame 1
    // takes four frames and ends on frame 5. "inner@0" shows that StartTask runs the body at once,
    // up to its first wait.
    EXPECT_EQ(actor->steps, "inner@0 end@1 outer@1 waited@5 done@7 ");
    EXPECT_TRUE(run->IsDone());
}

TEST(Task, FailureGoesToTheParentAndThenToTheLog) {
    Testing::LogCapture log;
    const auto actor = MakeActor();
    const auto run = actor->StartTask(actor->CatchThenFail());
    // Frame 1 brings the failure that is caught, frame 2 the one that is not; a task that ends by
    // failing still counts as done.
    Step(3);

    EXPECT_EQ(actor->steps, "caught@1 ");
    EXPECT_TRUE(run->IsDone());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("boom"));
}

TEST(Task, IsDroppedWithItsRunnerOrItsObject) {
    const std::function<void(Actor&, std::shared_ptr<int>)> endings[] = {
        [](Actor& actor, auto count) { actor.StartTask(actor.Repeat(count, true)); },
        [](Actor& actor, auto count) { MakeActor()->StartTask(actor.Repeat(count, true)); },
        [](Actor& actor, auto count) {
            actor.StartTask(actor.Repeat(count));
            // Disabling the component leaves the task running, so the next step still brings the
            // count to 2; it is the inactive object that stops it.
            actor.SetEnabled(false);
            Step(1);
            actor.Owner()->SetActive(false);
        },
    };
    for (const auto& ending : endings) {
        const auto count = std::make_shared<int>(0);
        ending(*MakeActor(), count);
        Step(3);
        EXPECT_EQ(*count, 2);
        EXPECT_EQ(count.use_count(), 1);
    }
}

TEST(FrameLoop, KeepsToTheTargetRateUntilQuit) {
    Testing::TestHost& host = Testing::TestHost::Install();
    Application::SetTargetFrameRate(20);
    const Base::Action<> quitAtTheEleventh = [first = Time::FrameCount()] {
        if (Time::FrameCount() == first + 11) {
            Application::Quit(3);
        }
    };
    OnPhase(Phase::Present) += quitAtTheEleventh;
    RunFrames();
    OnPhase(Phase::Present) -= quitAtTheEleventh;

    EXPECT_EQ(Application::ExitCode(), 3);
    // Eleven frames have ten gaps of 1/20 second between them, hence 0.5.
    EXPECT_NEAR(host.Now(), 0.5, 1e-6);
    EXPECT_NEAR(Time::Delta(), 0.05, 1e-6);
}

TEST(FrameLoop, FixedFramesFollowOneAnotherAndEachLastsItsStepHoweverLongItTakes) {
    Testing::TestHost& host = Testing::TestHost::Install();
    // A busy machine: each frame takes a second of the host's clock.
    const Base::Action<> slowly = [&host] { host.Advance(1.0); };
    OnPhase(Phase::Present) += slowly;
    const double start = Time::Unscaled();
    const std::int64_t first = Time::FrameCount();
    // Ten steps of 0.05 make 0.5 seconds of game time, though the host's clock moves on by ten
    // seconds.
    RunFixedFrames(0.05f, 10);
    EXPECT_EQ(Time::FrameCount(), first + 10);
    EXPECT_NEAR(Time::Unscaled() - start, 0.5, 1e-6);
    EXPECT_NEAR(Time::Delta(), 0.05, 1e-6);

    // This first is the count after the ten frames above, so the quit falls on frame 14 of the
    // outer one. With no number of frames given, the run goes on until Quit.
    const Base::Action<> quitAtTheFourth = [first = Time::FrameCount()] {
        if (Time::FrameCount() == first + 4) {
            Application::Quit(2);
        }
    };
    OnPhase(Phase::Present) += quitAtTheFourth;
    RunFixedFrames(0.05f);
    OnPhase(Phase::Present) -= quitAtTheFourth;
    OnPhase(Phase::Present) -= slowly;
    EXPECT_EQ(Application::ExitCode(), 2);
    EXPECT_EQ(Time::FrameCount(), first + 14);
    EXPECT_THAT(host.Sleeps(), testing::IsEmpty());
    for (const float seconds : {0.0f, -0.1f, Time::kMaxDelta * 2, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(RunFixedFrames(seconds, 1), std::out_of_range) << seconds;
    }
}

TEST(FrameLoop, ARestartedGameRunsAtTheUsualSpeedAndStep) {
    Time::SetScale(0);
    Time::SetFixedDelta(0.5f);
    Application::Shutdown();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedDelta(), 0.02f);
}

}  // namespace
}  // namespace Engine
