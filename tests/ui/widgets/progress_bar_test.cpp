/*
 * Checks how a progress bar shows a new value on its front part at once while its middle part
 * trails behind, for the bar built on images and the group built on sliders. The C++ tests set
 * values with or without the middle, then call TweenMid themselves instead of running frames, so
 * the length of each step is exact. The delay and tween timers live in the bar, so the order of
 * SetValue and TweenMid calls decides the expected trail. The last test makes the same calls from
 * Lua.
 */
#include "ui/widgets/progress_bar.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "ui/ui_types.h"

namespace UI {
namespace {

using Engine::Create;
using Engine::SceneObject;

// Part is the component that shows the fill: ProgressBar is paired with Image, ProgressBarGroup
// with Slider.
template <class Bar, class Part>
Engine::Handle<Bar> MakeBar() {
    const auto object = Create<SceneObject>("Bar");
    const auto bar = object->AddComponent<Bar>();
    bar->front = Create<SceneObject>("Front")->AddComponent<Part>();
    bar->mid = Create<SceneObject>("Mid")->AddComponent<Part>();
    return bar;
}

/// The middle bar after each of that many steps of `seconds`.
template <class Bar, class Read>
std::vector<float> Trail(Bar& bar, Read read, int steps, float seconds) {
    std::vector<float> values;
    for (int i = 0; i < steps; ++i) {
        bar.TweenMid(seconds);
        values.push_back(read());
    }
    return values;
}

// The sizes are compared first because std::equal reads as many expected items as arg holds. The
// tolerance takes up the rounding of repeated float steps.
MATCHER_P(Near, expected, "") {
    return arg.size() == expected.size() && std::equal(arg.begin(), arg.end(), expected.begin(),
                                                       [](float a, float b) { return std::abs(a - b) < 1e-5f; });
}

TEST(ProgressBar, ValuesAreClampedAndTheMiddleWaitsThenFallsAtItsSpeedToExactlyTheValue) {
    const auto bar = MakeBar<ProgressBar, Engine::Ui::Image>();
    for (const auto& [value, stored] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}}) {
        bar->SetValue(value, true);
        EXPECT_EQ(bar->Value(), stored);
        EXPECT_EQ(bar->front->Fill(), stored);
        EXPECT_EQ(bar->mid->Fill(), stored);
    }
    bar->delayTime = 0.5f;
    bar->SetValue(1.0f, true);
    // The middle starts at 1 with 0.5 seconds of delay. The first step leaves 0.25 of it, the
    // second uses it up and moves 0.25 at the default speed of one per second, and the fifth would
    // reach 0 but stops at 0.2.
    bar->SetValue(0.2f, false);
    EXPECT_EQ(bar->front->Fill(), 0.2f);
    const auto mid = [&] { return bar->mid->Fill(); };
    // The step that ends the delay moves the bar.
    EXPECT_THAT(Trail(*bar, mid, 7, 0.25f), Near(std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0.2f, 0.2f, 0.2f}));
    EXPECT_THROW(bar->SetValue(std::nanf(""), false), std::invalid_argument);
    EXPECT_EQ(bar->Value(), 0.2f);

    // The middle also trails upwards: from 0.2 it waits one step, rises to 0.45 and then stops at
    // 0.6 instead of 0.7.
    bar->SetValue(0.6f, false);
    EXPECT_THROW(bar->TweenMid(std::nanf("")), std::invalid_argument);
    EXPECT_EQ(bar->DelayTimer(), 0.5f) << "a refused step changes nothing";
    EXPECT_THAT(Trail(*bar, mid, 3, 0.25f), Near(std::vector<float>{0.2f, 0.45f, 0.6f}));
}

TEST(ProgressBar, TheSameValueWithMidRestartsTheDelayAndLeavesTheMiddleToTrail) {
    const auto bar = MakeBar<ProgressBar, Engine::Ui::Image>();
    bar->delayTime = 0.25f;
    bar->fixedTweenTime = true;
    bar->tweenSpeed = 1.0f;
    bar->SetValue(0.0f, true);
    bar->mid->SetFill(0.5f);
    // A change this small counts as the same value, so the middle is not snapped, but passing true
    // still restarts both timers.
    bar->SetValue(0.00005f, true);
    EXPECT_EQ(bar->mid->Fill(), 0.5f);
    EXPECT_EQ(bar->DelayTimer(), 0.25f);
    EXPECT_EQ(bar->FixedTweenTimer(), 1.0f);
    // Each step shrinks the gap by the share of time that is left.
    const auto mid = [&] { return bar->mid->Fill(); };
    // The gap is multiplied by the seconds left after the step, out of 1: 0.5 × 0.75 = 0.375, then
    // × 0.5 = 0.1875, then × 0.25 = 0.046875, then × 0. It closes on 0 and not on 0.00005, which
    // the tolerance would tell apart.
    EXPECT_THAT(Trail(*bar, mid, 4, 0.25f), Near(std::vector<float>{0.375f, 0.1875f, 0.046875f, 0.0f}));

    bar->SetZero();
    EXPECT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(bar->front->Fill(), 0.0f);
    const float delay = bar->DelayTimer();
    bar->SetValue(0.0f, false);
    EXPECT_EQ(bar->DelayTimer(), delay) << "the same value without withMid changes nothing";
}

TEST(ProgressBar, AFixedTimeOfZeroSnapsTheMiddleEvenInAFrameThatTakesNoTime) {
    const auto bar = MakeBar<ProgressBar, Engine::Ui::Image>();
    const auto group = MakeBar<ProgressBarGroup, Engine::Ui::Slider>();
    bar->fixedTweenTime = group->fixedTweenTime = true;
    // With fixedTweenTime set, tweenSpeed is the duration in seconds. Zero here, together with a
    // step of zero, would make a share of time 0 / 0, so the middle has to land on the value
    // without dividing.
    bar->tweenSpeed = group->tweenSpeed = 0.0f;
    bar->SetValue(1.0f, true);
    group->SetValue(1.0f, true);
    bar->SetValue(0.3f, false);
    group->SetValue(0.3f, false);
    bar->TweenMid(0.0f);
    group->TweenMid(0.0f);
    EXPECT_EQ(bar->mid->Fill(), 0.3f);
    EXPECT_EQ(group->mid->Value(), 0.3f);
}

TEST(ProgressBarGroup, OverAFixedTimeTheMiddleRunsStraightFromThePreviousValue) {
    const auto group = MakeBar<ProgressBarGroup, Engine::Ui::Slider>();
    group->fixedTweenTime = true;
    group->delayTime = 0.5f;
    const auto mid = [&] { return group->mid->Value(); };

    // The first change has no value before it to run from.
    group->SetValue(0.8f, false);
    EXPECT_EQ(group->PrevValue(), -1.0f);
    EXPECT_THAT(Trail(*group, mid, 4, 0.5f), Near(std::vector<float>{0, 0, 0, 0}));

    // The middle is moved off the previous value on purpose: the next change puts it back to 0.8
    // before the delay begins.
    group->mid->SetValue(0.1f);
    group->SetValue(0.3f, false);
    EXPECT_EQ(group->front->Value(), 0.3f);
    EXPECT_EQ(mid(), 0.8f);
    // The second step ends the delay and covers a quarter of the one second, so the middle drops
    // by 0.5 × 0.25 = 0.125 each time. The next Trail goes on from the same timers.
    EXPECT_THAT(Trail(*group, mid, 4, 0.25f), Near(std::vector<float>{0.8f, 0.675f, 0.55f, 0.425f}));
    EXPECT_THAT(Trail(*group, mid, 2, 0.25f), Near(std::vector<float>{0.3f, 0.3f}));

    group->SetValue(0.3f, false);
    EXPECT_EQ(group->PrevValue(), 0.8f) << "the value that it has changes nothing";
    group->fixedTweenTime = false;
    group->SetValue(0.9f, true);
    EXPECT_EQ(mid(), 0.9f);
}

TEST(ProgressBar, AScriptSetsValuesAndStepsTheTrail) {
    const Testing::LogCapture log;
    Testing::Lua lua{&RegisterUiTypes};
    // The first step of 0.1 ends the delay and also moves the middle by 2 × 0.1, to 0.8; the
    // second brings it to 0.6.
    lua.Run(R"(
        local object = Engine.SceneObject.New("Health")
        local bar = object:AddComponent(UI.ProgressBar)
        bar.front = Engine.SceneObject.New("Front"):AddComponent(Engine.Ui.Image)
        bar.mid = Engine.SceneObject.New("Mid"):AddComponent(Engine.Ui.Image)
        bar.tweenSpeed, bar.delayTime = 2, 0.1
        bar:SetValue(1, true)
        bar:SetValue(0.5, false)
        for _ = 1, 2 do bar:TweenMid(0.1) end
        assert(bar.m_value == 0.5 and bar.front.fill == 0.5, bar.m_value)
        assert(math.abs(bar.mid.fill - 0.6) < 1e-5, bar.mid.fill)
    )");
    // In Lua 0/0 gives NaN, so the refusal has to reach the script as an error that it can read.
    EXPECT_THAT(lua.ErrorOf("UI.ProgressBar.SetValue(Engine.SceneObject.New('X'):AddComponent(UI.ProgressBar), 0/0, "
                            "true)"),
                testing::HasSubstr("not NaN"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace UI
