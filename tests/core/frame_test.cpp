#include "core/dispatch/expansion_pack_main_thread_task.h"
#include "core/dispatch/synchronization_context.h"
#include "core/notifications/noti_center.h"
#include "core/states/state_machine.h"
#include "core/timers/timer_mod.h"
#include "core_fixture.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "support/wait.h"

namespace {

using Framework::SM::StateMachine;
using Framework::Utils::NonEngine::CTuple;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Runner = ExpansionPackMainThreadTask;

/// Runs frames as the launcher and the scripts do: first the dispatch queue, then the timers.
struct Frames : CoreFixture {
    struct Launcher final : Engine::Component {
        void Update() override {
            SynchronizationContext::Instance().Update();
            lua->Run("Timers.Instance:Update()");
        }
        Testing::Lua* lua = nullptr;
    };

    Frames() {
        lua.Run(R"(
            Timers, notes = Framework.Asset.TimerMod, ""
            function note(text) return function() notes = notes .. text end end
        )");
        Engine::Create<Engine::SceneObject>()->AddComponent<Launcher>()->lua = &lua;
    }

    /// What the script noted in that many frames of a quarter of a second, with a "." after each frame.
    std::string Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::StepFrame(0.25f);
            lua.Run("note('.')()");
        }
        return lua.Run<std::string>("local taken = notes notes = '' return taken");
    }

    bool StepUntil(const std::function<bool()>& condition) {
        return Testing::WaitUntil([&] {
            Step(1);
            return condition();
        });
    }
};

TEST_F(Frames, PostsRunAtOnceOnTheMainThreadAndInOrderFromOthers) {
    SynchronizationContext& queue = SynchronizationContext::Instance();
    std::string ran;
    std::jthread([&] {
        queue.Post([&] {
            queue.PostNext([&] { ran += "D"; });
            queue.Post([&] { ran += "B"; });
            throw std::runtime_error("failed");
        });
        queue.Post(nullptr);
        queue.Post([&](const Base::Value& state) { ran += state.AsText(); }, "C");
    }).join();
    queue.Post([&] { ran += "A"; });
    EXPECT_EQ(ran, "A");
    Step(1);
    EXPECT_EQ(ran, "ABCD");
    EXPECT_THAT(log.Errors(), ElementsAre("failed"));
}

Engine::Task FailInTheSecondFrame(std::atomic<int>* steps) {
    ++*steps;
    co_await Engine::NextFrame{};
    *steps += Runner::IsMainThread();
    throw std::runtime_error("failed");
}

TEST_F(Frames, AWorkerWaitsForItsTaskUnlessTheRunnerIsDisabled) {
    host.SkipSleeps();
    Runner::Init();
    std::atomic<int> steps = 0;
    std::atomic<int> stepsSeen = 0;
    const std::jthread worker([&] {
        EXPECT_FALSE(Runner::IsMainThread());
        Runner::RunUntilFinish(FailInTheSecondFrame(&steps));
        stepsSeen = steps.load();
    });
    ASSERT_TRUE(StepUntil([&] { return stepsSeen != 0; }));
    EXPECT_EQ(stepsSeen, 2);
    EXPECT_THROW(Runner::RunUntilFinish([] {}), std::logic_error);

    const auto runner = Engine::SceneObject::Find("ExpansionPackMainThreadTask")->GetComponent<Runner>();
    runner->SetEnabled(false);
    std::jthread([&] { Runner::RunUntilFinish([&] { ++steps; }); }).join();
    Step(1);
    EXPECT_EQ(steps, 2);
    runner->SetEnabled(true);
    Step(1);
    EXPECT_EQ(steps, 3);
}

TEST_F(Frames, TimersDropTheOvershootAndHeedPauseAndScale) {
    lua.Run(R"(
        Timers.SetTimeout(note "!", 0, true)
        Timers.SetTimeInterval(note "never", 0)
        local real = note "r"
        Timers.SetTimeInterval(real, 0.3)
        Timers.SetTimeout(real, 0.1)
        Timers.SetTimeIntervalScaled(note "s", 0.5, false)
        assert(Timers.GetDoubleTimer(9) == "09" and Timers.GetDoubleTimer(10) == "10")
    )");
    EXPECT_EQ(Step(5), "!.rs..rs..");
    lua.Run("Timers.Pause = true");
    EXPECT_EQ(Step(2), "s..");
    lua.Run("Timers.Pause = false");
    Engine::Time::SetScale(0);
    EXPECT_EQ(Step(3), "r..r.");
    EXPECT_THAT(lua.ErrorOf("Timers.SetTimeout(nil, 1)"), HasSubstr("null"));
}

TEST_F(Frames, TimerHandlersMayChangeTheListOrFail) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "ABC.AC."},
        {"Timers.RemoveTimeaction(A)", "ABC.C."},
        {"Timers.RemoveTimeaction(B)", "ABC.AC."},
        {"Timers.RemoveTimeaction(C)", "AB.A."},
        {"Timers.Instance:ClearAllAction()", "AB.."},
        {"Timers.ClearAllCanPaused()", "ABC.C."},
        {"Timers.SetTimeout(note 'N', 0.1)", "ABC.ACN."},
        {"error('failed')", "AB.AC."},
    };
    for (const auto& [whatBDoes, twoFrames] : cases) {
        lua.Run(fmt::format(R"(
            Timers.Instance:ClearAllAction()
            A, C = note "A", note "C"
            function B() note("B")() {} end
            Timers.SetTimeInterval(A, 0.1)
            Timers.SetTimeout(B, 0.1)
            Timers.SetTimeInterval(C, 0.1, false))",
                            whatBDoes));
        EXPECT_EQ(Step(2), twoFrames) << whatBDoes;
    }
}

TEST_F(Frames, ARestartedGameStartsWithNoTimersAndUnpaused) {
    const auto start = [] {
        auto run = std::make_unique<Testing::Lua>(std::initializer_list{&Framework::RegisterCoreTypes});
        run->Run(R"(
            Timers, notes = Framework.Asset.TimerMod, ""
            assert(not Timers.Pause, "paused")
            Timers.SetTimeInterval(function() notes = notes .. "fired" end, 0.1, false)
        )");
        return run;
    };
    // The first run's state is closed with it, as the game's is.
    start()->Run("Timers.Pause = true");
    int nativeCalls = 0;
    Framework::Asset::TimerMod::SetTimeInterval([&] { ++nativeCalls; }, 0.1f, false);
    Engine::Application::Shutdown();

    const auto next = start();
    Engine::StepFrame(0.25f);
    next->Run("Timers.Instance:Update()");
    EXPECT_EQ(next->Run<std::string>("return notes"), "fired");
    EXPECT_EQ(nativeCalls, 0);
}

TEST_F(Frames, ARestartedGameRunsNothingThatTheLastRunLeftQueued) {
    Runner::Init();
    Engine::SceneObject::Find("ExpansionPackMainThreadTask")->GetComponent<Runner>()->SetEnabled(false);
    int ran = 0;
    std::jthread([&] {
        SynchronizationContext::Instance().Post([&] { ++ran; });
        Runner::RunAsync([&] { ++ran; });
        // The runner is disabled, so the worker goes on; once the run ends, the task's flag lets it go too.
        Runner::RunUntilFinish([&] { ++ran; });
    }).join();
    Engine::Application::Shutdown();

    Runner::Init();
    Step(2);
    EXPECT_EQ(ran, 0);
}

TEST_F(Frames, ScriptStatesChangeInOrderAndTheMachineClosesTheirTuple) {
    const auto calls = lua.Run<std::vector<std::string>>(R"(
        local calls, State = {}, {}
        State.__index = State
        local function say(self, text) calls[#calls + 1] = self.Name .. " " .. text end
        function State:Enter(params, from) say(self, ("enter from '%s' %s"):format(from, params and params[1] or "-")) end
        function State:OnEnter() say(self, "entered") end
        function State:Exit(to, params) say(self, ("exit to %s %s"):format(to, params or "-")) end
        function State:Update(seconds) say(self, "update " .. seconds) end
        function State:Dispose() say(self, "dispose") end

        local machine = Framework.SM.StateMachine.New(calls)
        for _, name in ipairs {"A", "B", "C", "B"} do machine:AddState(setmetatable({Name = name}, State)) end
        machine:Update(1)
        machine:ChangeState("A")

        local params = Framework.Utils.NonEngine.CTuple.Create(1, "two")
        machine:ChangeState("unknown", params)
        machine:ChangeState("A", params, false)
        assert(params.isValid and params.length == 2 and params.t1 == 1)
        machine:ChangeState("B", params, true, "bye")
        assert(not params.isValid and machine.currStateName == "B" and machine.owner == calls)

        machine:Update(0.5)
        machine:LateUpdate(0.5)
        machine:RemoveState("B")
        machine:RemoveState("C")
        machine:Dispose()
        return calls
    )");
    EXPECT_THAT(calls, ElementsAre("B dispose", "A enter from '' -", "A entered", "A exit to B bye",
                                   "B enter from 'A' two", "B entered", "B update 0.5", "A dispose", "B dispose"));
}

TEST_F(Frames, ANativeStateIsBuiltFromATupleAndOutlivesItsOwnRemoval) {
    struct Level final : Framework::SM::State {
        Level(StateMachine& machine, const Base::Value& params)
            : State(machine), name(Base::FromValue<CTuple<std::string>>(params).t1()) {}

        std::string Name() const override { return name; }
        void Dispose() override {}
        void Enter(const Base::Value&, const std::string&) override {}
        void Exit(const std::string&, const Base::Value&) override {}
        void OnEnter() override {}
        void Update(float) override {
            m_machine.ChangeState("second");
            m_machine.RemoveState(name);
            EXPECT_EQ(name, "first");
        }
        void FixedTick(FixedPoint::FP) override {}
        void LateUpdate(float) override {}

        std::string name;
    };
    StateMachine machine;
    machine.AddState<Level>(CTuple<std::string>::Create("first"));
    machine.AddState<Level>(CTuple<std::string>::Create("second"));
    const auto again = CTuple<std::string>::Create("first");
    EXPECT_THAT([&] { machine.AddState<Level>(again); }, testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(
                                                             "StateMachine->AddState state already added : first")));
    EXPECT_FALSE(again->isValid());

    machine.ChangeState("first");
    machine.Update(1);
    machine.ChangeState("first");
    EXPECT_EQ(machine.currStateName(), "second");
}

TEST_F(Frames, WorkersDriveNotificationsAndStatesWhileTimersPauseRescaleAndCancel) {
    constexpr int kWorkers = 4;
    constexpr int kResults = 200;
    lua.Run(R"(
        machine, last, entered, beats = Framework.SM.StateMachine.New(), {}, 0, 0
        for worker = 0, 3 do
            machine:AddState {Name = "worker " .. worker, Enter = function(_, result)
                assert(result.t1 == (last[worker] or 0) + 1, "out of order")
                last[worker], entered = result.t1, entered + 1
            end}
        end
        Framework.Noti.NotiCenterProxy.New():AddStaticListener("result", function(n)
            machine:ChangeState("worker " .. n.data1, Framework.Utils.NonEngine.CTuple.Create(n.data2))
        end)

        function beat()
            beats = beats + 1
            Timers.Pause, Engine.Time.scale = true, beats
            Timers.SetTimeout(function() Timers.Pause = false end, 0.5, false, false)
            if beats == 5 then Timers.RemoveTimeaction(beat) end
        end
        Timers.SetTimeIntervalScaled(beat, 1)
    )");
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
        workers.emplace_back([worker] {
            for (int result = 1; result <= kResults; ++result) {
                SynchronizationContext::Instance().Post(
                    [=] { Framework::Noti::NotiCenter::DispatchStatic("result", worker, result); });
            }
        });
    }
    ASSERT_TRUE(
        StepUntil([&] { return !log.Errors().empty() || lua.Run<int>("return entered") == kWorkers * kResults; }));
    Step(40);
    lua.Run("assert(beats == 5 and not Timers.Pause and not Timers.HasAction(beat))");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
