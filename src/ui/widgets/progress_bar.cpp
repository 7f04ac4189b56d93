/*
 * Moves a front bar to a new value at once and lets a middle bar trail after it. `SetValue` stores
 * the target and arms the timers; `TweenMid`, called with each time step, waits out the delay and
 * then moves the middle bar. `tweenSpeed` is a speed in the plain mode and a duration with
 * `fixedTweenTime`.
 */
#include "ui/widgets/progress_bar.h"

#include <cmath>
#include <stdexcept>

namespace UI {
namespace {

float ClampedValue(float value) {
    if (std::isnan(value)) {
        throw std::invalid_argument("a progress bar's value must be a number, not NaN");
    }
    return Engine::Clamp01(value);
}

/// A step that is not a number would leave the middle bar, and every later step, at NaN.
void CheckStep(float deltaTime) {
    if (std::isnan(deltaTime)) {
        throw std::invalid_argument("a progress bar's time step must be a number, not NaN");
    }
}

}  // namespace

// Lands exactly on the target once it is within one step, which lets the equality test in
// `TweenMid` end the trail. With speed 0.2 and a step of 0.1 s, 0.50 goes to 0.48 on the way to 0.
float TrailAtSpeed(float current, float target, float speed, float deltaTime) {
    const float step = speed * deltaTime;
    if (std::abs(current - target) <= step) {
        return target;
    }
    return current < target ? current + step : current - step;
}

float TrailOverTime(float from, float target, float remaining, float duration) {
    // A duration of 0 would make 0/0 of a frame that takes no time.
    if (!(duration > 0.0f)) {
        return target;
    }
    // Clamping makes an overrun timer give the target itself. From 1.0 to 0.4 with 1 of 2 seconds
    // left gives 0.4 + 0.6 * 0.5 = 0.7.
    return target + (from - target) * Engine::Clamp01(remaining / duration);
}

void ProgressBar::SetValue(float value, bool withMid) {
    value = ClampedValue(value);
    // Compared with the last value taken, so small changes add up: after 0.5, 0.50005 is ignored
    // but 0.5002 is taken.
    if (std::abs(value - m_value) >= 0.0001f) {
        m_value = value;
        front->SetFill(value);
        if (withMid) {
            mid->SetFill(value);
            return;
        }
    } else if (!withMid) {
        return;
    }
    RestartTimers();
}

void ProgressBar::SetZero() {
    m_value = 0.0f;
    front->SetFill(0.0f);
    mid->SetFill(0.0f);
}

void ProgressBar::TweenMid(float deltaTime) {
    CheckStep(deltaTime);
    m_delayTimer -= deltaTime;
    if (m_delayTimer > 0.0f) {
        return;
    }
    const float current = mid->Fill();
    if (current == m_value) {
        return;
    }
    if (!fixedTweenTime) {
        mid->SetFill(TrailAtSpeed(current, m_value, tweenSpeed, deltaTime));
        return;
    }
    m_fixedTweenTimer -= deltaTime;
    mid->SetFill(TrailOverTime(current, m_value, m_fixedTweenTimer, tweenSpeed));
}

void ProgressBar::RestartTimers() {
    m_delayTimer = delayTime;
    if (fixedTweenTime) {
        m_fixedTweenTimer = tweenSpeed;
    }
}

void ProgressBarGroup::SetValue(float value, bool withMid) {
    value = ClampedValue(value);
    if (value == m_value) {
        return;
    }
    m_prevValue = m_value;
    m_value = value;
    front->SetValue(value);
    if (withMid) {
        mid->SetValue(value);
        return;
    }
    m_delayTimer = delayTime;
    if (fixedTweenTime) {
        // The middle bar is put back at the previous target, the point from which `TweenMid`
        // measures. After 1.0, 0.8 and 0.5 the trail starts from 0.8.
        mid->SetValue(m_prevValue);
        m_fixedTweenTimer = tweenSpeed;
    }
}

void ProgressBarGroup::TweenMid(float deltaTime) {
    CheckStep(deltaTime);
    m_delayTimer -= deltaTime;
    if (m_delayTimer > 0.0f) {
        return;
    }
    const float current = mid->Value();
    if (current == m_value) {
        return;
    }
    if (!fixedTweenTime) {
        mid->SetValue(TrailAtSpeed(current, m_value, tweenSpeed, deltaTime));
        return;
    }
    m_fixedTweenTimer -= deltaTime;
    // A negative `m_prevValue` leaves the middle bar where it is.
    if (m_prevValue >= 0.0f) {
        mid->SetValue(TrailOverTime(m_prevValue, m_value, m_fixedTweenTimer, tweenSpeed));
    }
}

}  // namespace UI
