/*
 * Enters the progress bars, tween helpers and animation helpers into the type registry, then has
 * the screen widgets entered as well, so that one call covers the whole set. Each local function
 * handles one group and keeps no state; what they share is the registry passed to them. The string
 * names form the interface to scripts, and the notes beside them are attached to the entry they
 * follow.
 */
#include "ui/widgets/widgets_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "ui/widgets/anim_helpers.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/tween_helpers.h"

namespace UI {
namespace {

using Engine::Component;

void RegisterProgressBars(Base::TypeRegistry& types) {
    // The value and both timers are read-only, so a script changes the value through SetValue or
    // SetZero, which keep the bars in step with it. The meaning of tweenSpeed depends on
    // fixedTweenTime: at 0.5, a fall from 1.0 to 0.6 trails for 0.8 seconds, or for 0.5 seconds
    // with a fixed time, in both cases after the delay.
    types.Class<ProgressBar, Component>("UI.ProgressBar")
        .Doc("A value from 0 to 1 on two filled images: the front at once, the middle trailing after a delay.")
        .Field("front", &ProgressBar::front)
        .Field("mid", &ProgressBar::mid)
        .Field("tweenSpeed", &ProgressBar::tweenSpeed)
        .DocMember("Fill units a second; with fixedTweenTime, the trail's seconds.")
        .Field("delayTime", &ProgressBar::delayTime)
        .Field("fixedTweenTime", &ProgressBar::fixedTweenTime)
        .ReadOnly("m_value", &ProgressBar::Value)
        .DocMember("-1 until it is first set.")
        .ReadOnly("m_delayTimer", &ProgressBar::DelayTimer)
        .ReadOnly("m_fixedTweenTimer", &ProgressBar::FixedTweenTimer)
        .Method("SetValue", &ProgressBar::SetValue)
        .Names({"value", "withMid"})
        .DocMember("Clamped to 0..1. withMid moves the middle bar at once; without it, the middle trails.")
        .Method("SetZero", &ProgressBar::SetZero)
        .Method("TweenMid", &ProgressBar::TweenMid)
        .Names({"deltaTime"})
        .DocMember("Moves the middle bar on by a frame; call it in every frame.");
    // Unlike the image version, this one exposes m_prevValue, the point from which its fixed-time
    // trail starts, and has no SetZero; a script empties it with a SetValue of 0.
    types.Class<ProgressBarGroup, Component>("UI.ProgressBarGroup")
        .Doc("A value from 0 to 1 on two sliders: the front at once, the middle trailing after a delay.")
        .Field("front", &ProgressBarGroup::front)
        .Field("mid", &ProgressBarGroup::mid)
        .Field("tweenSpeed", &ProgressBarGroup::tweenSpeed)
        .DocMember("Fill units a second; with fixedTweenTime, the trail's seconds.")
        .Field("delayTime", &ProgressBarGroup::delayTime)
        .Field("fixedTweenTime", &ProgressBarGroup::fixedTweenTime)
        .ReadOnly("m_prevValue", &ProgressBarGroup::PrevValue)
        .ReadOnly("m_value", &ProgressBarGroup::Value)
        .ReadOnly("m_delayTimer", &ProgressBarGroup::DelayTimer)
        .ReadOnly("m_fixedTweenTimer", &ProgressBarGroup::FixedTweenTimer)
        .Method("SetValue", &ProgressBarGroup::SetValue)
        .Names({"value", "withMid"})
        .Method("TweenMid", &ProgressBarGroup::TweenMid)
        .Names({"deltaTime"});
}

void RegisterTweenHelpers(Base::TypeRegistry& types) {
    // The name has no "UI." prefix although the class lives in that namespace: prefixes are part
    // of the literal and are not derived. TypeText throws when it is given no text.
    types.Class<TweenEx>("TweenEx")
        .Doc("Tweens made from two plain functions, or typed into a text.")
        .Static("To", &TweenEx::To)
        .Names({"getter", "setter", "endValue", "duration"})
        .Static("TypeText", &TweenEx::TypeText)
        .Names({"text", "endValue", "duration", "richEnable", "mode"});
    // PopPanel does not wait for the tweens, so a script that hides the panel after closing it has
    // to let durationClose seconds pass first.
    types.Class<TweenPanelHelper, Component>("TweenPanelHelper")
        .Doc("Opens and closes a panel by restarting its template's tweens with the ids \"open\" and \"close\".")
        .Field("tweenerTarget", &TweenPanelHelper::tweenerTarget)
        .Field("durationClose", &TweenPanelHelper::durationClose)
        .DocMember("Seconds that closing takes: at start, the longest loop of any \"close\" tween.")
        .Method("PopPanel", &TweenPanelHelper::PopPanel)
        .Names({"value"})
        .DocMember("true opens at the end of this frame; false closes at once.");
}

void RegisterAnimHelpers(Base::TypeRegistry& types) {
    // Toggle is named as the base in place of Component, which makes this a toggle for the
    // registry too.
    types.Class<AnimationToggle, Engine::Ui::Toggle>("UI.AnimationToggle")
        .Doc("A toggle that sets the bool \"isOn\" of the animation controller beside it whenever it switches.")
        .Field("toggleAnim", &AnimationToggle::toggleAnim);
    // Both edge distances count up from the bottom of the screen. With 900 and 100, a pointer at
    // 950 scrolls up, one at 50 scrolls down, and one at 500 does neither. A moveSpeed of 0.01
    // takes 100 frames from one end to the other.
    types.Class<AutoRoll, Component>("AutoRoll")
        .Doc("Scrolls the list on its object while the pointer is held near the screen's top or bottom edge.")
        .Field("scroll", &AutoRoll::scroll)
        .Field("speed", &AutoRoll::speed)
        .Field("openAutoRoll", &AutoRoll::openAutoRoll)
        .Field("moveSpeed", &AutoRoll::moveSpeed)
        .DocMember("The share of the scroll range moved in each frame.")
        .Field("topEdgeDistance", &AutoRoll::topEdgeDistance)
        .DocMember("Pixels from the screen's bottom; at or above it the list scrolls up.")
        .Field("bottomEdgeDistance", &AutoRoll::bottomEdgeDistance)
        .DocMember("At or below it the list scrolls down.")
        .Method("StartRoll", &AutoRoll::StartRoll)
        .Method("StopRoll", &AutoRoll::StopRoll);
    // Play and PlayByHash reach the same state when the hash was made from the same name.
    types.Class<UIAnimProxy, Component>("UIAnimProxy")
        .Doc("Plays a state of the animation controller beside it, after hiding the objects in needCloseList.")
        .Field("needCloseList", &UIAnimProxy::needCloseList)
        .Method("Play", &UIAnimProxy::Play)
        .Names({"stateName"})
        .DocMember("On the first layer, from the state's start.")
        .Method("PlayByHash", &UIAnimProxy::PlayByHash)
        .Names({"hash"})
        .DocMember("The hash is Engine.StateChart.Hash of the state's name.");
    // The time left cannot be set through _timer, which is read-only; delayTime is the setting to
    // change.
    types.Class<AutoDisable, Component>("AutoDisable")
        .Doc("Deactivates or destroys its object a while after each enabling.")
        .Field("delayTime", &AutoDisable::delayTime)
        .DocMember("Seconds of scaled time; 0 never ends it.")
        .Field("destroy", &AutoDisable::destroy)
        .Field("onCloseDisable", &AutoDisable::onCloseDisable)
        .DocMember("Being disabled by a parent deactivates the object itself too.")
        .ReadOnly("_timer", &AutoDisable::Timer);
    // A speed of 90 makes a full turn in 4 seconds of scaled time.
    types.Class<SimpleRotate, Component>("SimpleRotate")
        .Doc("Spins its object about an axis at a steady speed.")
        .Field("speed", &SimpleRotate::speed)
        .DocMember("Degrees a second of scaled time.")
        .Field("axis", &SimpleRotate::axis)
        .ReadOnly("_angle", &SimpleRotate::Angle);
}

}  // namespace

// The entry point for the whole set of widgets. A new group has to be called from here, or its
// types stay unknown to the registry.
void RegisterWidgetsTypes(Base::TypeRegistry& types) {
    RegisterProgressBars(types);
    RegisterTweenHelpers(types);
    RegisterAnimHelpers(types);
    RegisterScreenWidgetsTypes(types);
}

}  // namespace UI
