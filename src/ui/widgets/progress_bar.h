#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"

namespace UI {

/// The middle bar after a step of `deltaTime` seconds at `speed` fill units a second: it lands exactly on `target`
/// rather than pass it.
[[nodiscard]] float TrailAtSpeed(float current, float target, float speed, float deltaTime);

/// The middle bar with `remaining` of `duration` seconds to go: `target` plus that share of the gap from `from`. At the
/// target once the time has run out, and at once when the duration is not positive.
[[nodiscard]] float TrailOverTime(float from, float target, float remaining, float duration);

/// A value from 0 to 1 on two filled images: `front` shows it at once, `mid` trails behind after `delayTime`, either at
/// `tweenSpeed` fill units a second or, with `fixedTweenTime`, over `tweenSpeed` seconds. The owner calls `TweenMid`
/// in every frame. Main thread only.
class ProgressBar final : public Engine::Component {
public:
    /// Clamped to 0..1; a value that is not a number is refused. A change of less than 0.0001 only restarts the delay,
    /// and only with `withMid`. Otherwise `withMid` moves the middle bar at once; without it, the trail starts over.
    void SetValue(float value, bool withMid);
    /// Empties the value and both bars.
    void SetZero();
    /// Moves the middle bar on by a frame of `deltaTime` seconds; a step that is not a number is refused.
    void TweenMid(float deltaTime);

    [[nodiscard]] float Value() const noexcept { return m_value; }
    [[nodiscard]] float DelayTimer() const noexcept { return m_delayTimer; }
    [[nodiscard]] float FixedTweenTimer() const noexcept { return m_fixedTweenTimer; }

    Engine::Handle<Engine::Ui::Image> front;
    Engine::Handle<Engine::Ui::Image> mid;
    /// Fill units a second, or the trail's seconds with `fixedTweenTime`.
    float tweenSpeed = 1.0f;
    float delayTime = 0.0f;
    bool fixedTweenTime = false;

private:
    void RestartTimers();

    /// -1 until it is first set.
    float m_value = -1.0f;
    float m_delayTimer = 0.0f;
    float m_fixedTweenTimer = 0.0f;
};

/// The same on two sliders, with this difference: over a fixed time the middle slider runs in a straight line from
/// the value before the last change, and it keeps still until a value has been set twice.
class ProgressBarGroup final : public Engine::Component {
public:
    /// Clamped to 0..1; the value that it already has changes nothing.
    void SetValue(float value, bool withMid);
    void TweenMid(float deltaTime);

    [[nodiscard]] float Value() const noexcept { return m_value; }
    [[nodiscard]] float PrevValue() const noexcept { return m_prevValue; }
    [[nodiscard]] float DelayTimer() const noexcept { return m_delayTimer; }
    [[nodiscard]] float FixedTweenTimer() const noexcept { return m_fixedTweenTimer; }

    Engine::Handle<Engine::Ui::Slider> front;
    Engine::Handle<Engine::Ui::Slider> mid;
    float tweenSpeed = 1.0f;
    float delayTime = 0.0f;
    bool fixedTweenTime = false;

private:
    float m_prevValue = -1.0f;
    float m_value = -1.0f;
    float m_delayTimer = 0.0f;
    float m_fixedTweenTimer = 0.0f;
};

}  // namespace UI
