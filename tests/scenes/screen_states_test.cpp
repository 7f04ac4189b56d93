/*
 * Checks how a screen's states are entered and left, how loosely typed arguments become numbers
 * and flags, and when a touch hits a collider. A recording state writes its entries and exits into
 * a list shared through its controller, so the first test can compare the whole order of calls as
 * well as the state left running. The list also shows a change made from inside an entry nested
 * within the change that caused it.
 */
#include "scenes/screen_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"
#include "support/test_screen.h"

namespace Gameplay {
namespace {

using Base::Value;

struct Recorder {
    std::vector<std::string> calls;
    // Filled in by the test before a state can run, because a state with a redirect uses it
    // without a null check.
    ScreenStateMachine<class RecordedState>* machine = nullptr;
};

class RecordedState final : public ScreenState<Recorder> {
public:
    RecordedState(Recorder& recorder, int type, int redirect = 0)
        : ScreenState(recorder), m_type(type), m_redirect(redirect) {}
    int type() const override { return m_type; }
    void OnEnter(int previous, const StateArguments& /*objs*/) override {
        controller().calls.push_back(fmt::format("enter {} from {}", m_type, previous));
        // The entry is recorded before the redirect, so the nested change's exit follows it in the
        // list. Zero means no redirect and so cannot be a target.
        if (m_redirect != 0) {
            controller().machine->ChangeState(m_redirect, {});
        }
    }
    void OnExit(int next) override { controller().calls.push_back(fmt::format("exit {} to {}", m_type, next)); }

private:
    int m_type;
    int m_redirect;
};

TEST(ScreenStates, AnUnknownTypeChangesNothingAndAStateMayLeaveFromItsOwnEntry) {
    Testing::LogCapture log;
    Recorder recorder;
    ScreenStateMachine<RecordedState> machine("Tester");
    recorder.machine = &machine;
    machine.Add(std::make_unique<RecordedState>(recorder, 1));
    machine.Add(std::make_unique<RecordedState>(recorder, 2, 1));

    machine.ChangeState(1, {});
    machine.ChangeState(7, {});
    EXPECT_EQ(log.Count("Tester.ChangeState: there is no state of type 7"), 1);
    EXPECT_EQ(machine.CurrentType(), 1) << "the running state goes on, not exited";
    machine.ChangeState(2, {});
    EXPECT_EQ(machine.CurrentType(), 1);
    // The refused change to 7 leaves no trace here. State 2 redirects to 1 during its own entry,
    // so it is exited before the outer ChangeState returns.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"enter 1 from 0", "exit 1 to 2", "enter 2 from 1",
                                                        "exit 2 to 1", "enter 1 from 2"}));
}

TEST(ScreenStates, ArgumentsTakeAnyScriptNumber) {
    const StateArguments arguments{Value(3), Value(2.5), Value(3.5), Value("4"), Value(), Value(true), Value(1e12)};
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text, an empty value, a
    // boolean and 1e12, which is beyond a 32-bit int, give nothing.
    const std::optional<int> expected[] = {3, 2, 4, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        EXPECT_EQ(StateArgument::Integer(arguments, index), expected[index]) << "item " << index;
    }
    EXPECT_EQ(StateArgument::Integer(arguments, 20, -1), -1) << "past the end";
    EXPECT_EQ(StateArgument::Flag(arguments, 5), true);
    // Item 0 is the number 3, which counts as true, while the text "4" in item 3 is no flag at
    // all.
    EXPECT_EQ(StateArgument::Flag(arguments, 0), true);
    EXPECT_EQ(StateArgument::Flag(arguments, 3), std::nullopt);
}

TEST(ScreenStates, ATouchCountsWhereTheMainCamerasRayMeetsTheCollider) {
    Testing::TestScreen screen;
    const auto cameraObject = Engine::Create<Engine::SceneObject>("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    const auto box = Engine::Create<Engine::SceneObject>("Box")->AddComponent<Engine::BoxCollider>();
    box->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});

    const Engine::Vector2 middle{32.0f, 32.0f};
    EXPECT_TRUE(TouchHitsCollider(box, middle));
    EXPECT_FALSE(TouchHitsCollider(box, {1.0f, 1.0f}));
    // The box stands 10 units along the camera's axis, so a reach of 5 ends before its near face.
    EXPECT_FALSE(TouchHitsCollider(box, middle, 5.0f)) << "too far";
    EXPECT_TRUE(TouchHitsCollider(nullptr, {1.0f, 1.0f})) << "without a collider, every touch";
}

}  // namespace
}  // namespace Gameplay
