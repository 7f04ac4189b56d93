/*
 * Checks small components that act over time: a toggle and a proxy that drive an animation
 * controller, a list that scrolls by itself, an object that hides or destroys itself, and a
 * spinner. Tests set the fields, then step frames of a chosen length by hand, so the expected
 * values follow from adding up the steps. A controller's flag can be read as soon as it is set,
 * but its state is read after a frame.
 */
#include "ui/widgets/anim_helpers.h"

#include <gmock/gmock.h>

#include "engine/animation/state_chart.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "ui/ui_types.h"

namespace UI {
namespace {

using Engine::Create;
using Engine::Handle;
using Engine::SceneObject;
using Engine::StateChart;
using Engine::StepFrame;

/// "Idle" goes to "On" while "isOn" is set; "Pop" stands alone.
Handle<StateChart> Chart() {
    StateChart::Layer layer;
    // "On" has no transition back, so clearing the flag does not return the chart to "Idle", and
    // "Pop" is reached only by playing it directly.
    layer.states = {{.name = "Idle", .transitions = {{.to = "On", .when = {{.parameter = "isOn"}}}}},
                    {.name = "On"},
                    {.name = "Pop"}};
    return Create<StateChart>(std::vector{layer}, StateChart::Parameters{{"isOn", {}}});
}

Handle<Engine::AnimationController> Animated(std::string name) {
    const auto controller = Create<SceneObject>(std::move(name))->AddComponent<Engine::AnimationController>();
    controller->SetChart(Chart());
    return controller;
}

TEST(AnimationToggle, SwitchingSetsTheControllersIsOn) {
    const auto controller = Animated("Switch");
    const auto toggle = controller->Owner()->AddComponent<AnimationToggle>();
    StepFrame(0.1f);
    toggle->Press();
    StepFrame(0.1f);
    EXPECT_TRUE(controller->GetFlag("isOn"));
    EXPECT_EQ(controller->StateName(0), "On");
    toggle->SetIsOn(false);
    // No frame lies between, so the flag has to change within SetIsOn itself. The state is not
    // checked, as the chart has no way out of "On".
    EXPECT_FALSE(controller->GetFlag("isOn"));

    const auto plain = Create<SceneObject>("Plain")->AddComponent<AnimationToggle>();
    StepFrame(0.1f);
    plain->Press();
    EXPECT_TRUE(plain->IsOn()) << "without a controller it is a plain toggle";
}

TEST(UIAnimProxy, PlayHidesTheListedObjectsAndPlaysTheStateOnTheFirstLayer) {
    const Testing::LogCapture log;
    Testing::Lua lua{&RegisterUiTypes};
    const auto controller = Animated("Chest");
    lua.Set("chest", controller->Owner());
    // The second object is destroyed while still listed, so Play has to pass over a dead entry and
    // still hide the living one.
    lua.Run(R"(
        lid, gone = Engine.SceneObject.New("Lid"), Engine.SceneObject.New("Gone")
        proxy = chest:AddComponent(UIAnimProxy)
        proxy.needCloseList = {lid, gone}
        gone:DestroyNow()
        proxy:Play("Pop")
        assert(not lid.active)
    )");
    StepFrame(0.1f);
    EXPECT_EQ(controller->StateName(0), "Pop");
    // With an empty list the lid must stay active. The last object has no controller, and playing
    // on it must do nothing and log no error.
    lua.Run(R"(
        lid:SetActive(true)
        proxy.needCloseList = {}
        proxy:PlayByHash(Engine.StateChart.Hash("Idle"))
        assert(lid.active)
        local bare = Engine.SceneObject.New("Bare"):AddComponent(UIAnimProxy)
        bare:Play("Pop")
    )");
    StepFrame(0.1f);
    EXPECT_EQ(controller->StateName(0), "Idle");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(AutoRoll, APointerNearAnEdgeScrollsTheListEachFrame) {
    const auto canvas = Create<SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
    const auto list = Create<SceneObject>("List");
    list->GetTransform()->SetParent(canvas->GetTransform(), false);
    list->AddComponent<Engine::RectTransform>()->SetSize({100, 100});
    const auto content = Create<SceneObject>("Content");
    content->GetTransform()->SetParent(list->GetTransform(), false);
    const auto contentRect = content->AddComponent<Engine::RectTransform>();
    // The content is 1000 units taller than the list, which leaves a distance to scroll.
    contentRect->SetSize({100, 1100});
    const auto scroll = list->AddComponent<Engine::Ui::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    const auto roll = list->AddComponent<AutoRoll>();
    StepFrame(0.1f);
    // The middle leaves room both ways; at either end, a step could be cut short.
    scroll->SetVerticalNormalizedPosition(0.5f);
    roll->StartRoll();

    // Heights 100 and 200 give the same step of -0.02, so coming closer to the edge does not speed
    // up the roll. At 400 it rests, and at 600 it runs the other way.
    for (const auto& [y, step] : {std::pair{100.0f, -0.02f}, {200.0f, -0.02f}, {400.0f, 0.0f}, {600.0f, 0.02f}}) {
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, {640, y});
        // This frame takes in the touch; the step is measured over the next one alone.
        StepFrame(0.1f);
        const float before = scroll->VerticalNormalizedPosition();
        StepFrame(0.1f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition() - before, step, 1e-4f) << y;
        EXPECT_FLOAT_EQ(roll->speed, step);
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, {640, y});
        StepFrame(0.1f);
    }
    roll->StopRoll();
    // Touches at 100 and 200 scrolled the list, so one at 50 would move it if StopRoll had no
    // effect.
    Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, {640, 50});
    StepFrame(0.1f);
    const float before = scroll->VerticalNormalizedPosition();
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), before);
}

TEST(AutoDisable, EndsItsObjectAfterTheDelayOfEachEnablingButNeverWithNone) {
    const auto make = [](float delay, bool destroy) {
        const auto disable = Create<SceneObject>("Toast")->AddComponent<AutoDisable>();
        disable->delayTime = delay;
        disable->destroy = destroy;
        // Adding the component already enabled it with its default fields. Switching it off and on
        // starts a new delay with the values just set.
        disable->SetEnabled(false);
        disable->SetEnabled(true);
        return disable;
    };
    const auto never = make(0.0f, false);
    const auto hidden = make(0.3f, false);
    const auto destroyed = make(0.3f, true);
    // Kept apart, because the component goes with its object and could not be asked for its owner
    // afterwards.
    const Handle<SceneObject> destroyedObject = destroyed->Owner();
    StepFrame(0.2f);
    EXPECT_TRUE(hidden->Owner()->IsActiveSelf());
    // The two steps add up to 0.4, past the delay of 0.3, while 0.2 was still short of it.
    StepFrame(0.2f);
    EXPECT_FALSE(hidden->Owner()->IsActiveSelf());
    EXPECT_FALSE(destroyedObject);
    for (int frame = 0; frame < 10; ++frame) {
        StepFrame(0.25f);
    }
    EXPECT_TRUE(never->Owner()->IsActiveSelf());

    hidden->Owner()->SetActive(true);
    StepFrame(0.2f);
    EXPECT_TRUE(hidden->Owner()->IsActiveSelf()) << "the delay starts again";

    const auto parent = Create<SceneObject>("Parent");
    const auto child = make(0.0f, false);
    // The delay of 0 rules out the timer, so only the parent's switching off can clear the child's
    // own active flag. That is why the child stays hidden when the parent returns.
    child->onCloseDisable = true;
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->SetActive(false);
    EXPECT_FALSE(child->Owner()->IsActiveSelf());
    parent->SetActive(true);
    EXPECT_FALSE(child->Owner()->IsActiveInHierarchy());
}

TEST(SimpleRotate, SpinsAboutItsAxisAtItsSpeed) {
    const auto spin = Create<SceneObject>("Spinner")->AddComponent<SimpleRotate>();
    spin->speed = 90.0f;
    // An axis of length 2 must not double the turn. At 90 degrees a second a frame of 0.25 adds
    // 22.5, so three frames show 0, 22.5 and 45 while the angle has reached 67.5.
    spin->axis = {0, 0, 2};
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame(0.25f);
    }
    // Each frame shows the angle before its own step.
    EXPECT_FLOAT_EQ(spin->Angle(), 67.5f);
    EXPECT_NEAR(spin->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3f);
    // A zero axis has no direction to normalise, and must give no rotation instead of invalid
    // numbers.
    spin->axis = {};
    StepFrame(0.25f);
    EXPECT_EQ(spin->GetTransform()->LocalRotation(), Engine::kIdentityRotation);
}

}  // namespace
}  // namespace UI
