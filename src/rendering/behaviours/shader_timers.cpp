/*
 * Drives a shader's time value from a component's clock. Update publishes the present value before
 * it moves the clock on, so the first frame shows the clock as OnEnable left it. The subclasses
 * decide where the value goes, and their answer from Publish decides whether the clock runs.
 */
#include "rendering/behaviours/shader_timers.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

float LoopClock(float clock, float duration) {
    if (duration <= 0.0f || clock <= duration) {
        return clock;
    }
    // An infinite clock leaves no remainder to speak of, and counts as whole loops too.
    const float remainder = std::fmod(clock, duration);
    // At whole loops the remainder is 0, and the end is returned instead of the start: with a
    // duration of 2, a clock of 5 gives 1, but 4 gives 2.
    return remainder > 0.0f ? remainder : duration;
}

Engine::Vector4 CurveTimer::GetTimer() {
    if (duration > 0.0f) {
        cur_value = animation_curve.Evaluate(Engine::Clamp(_timer, 0.0f, duration) / duration);
        return Torvik::Graphics::CustomTimeVector(cur_value);
    }
    return Torvik::Graphics::CustomTimeVector(animation_curve.Evaluate(std::max(_timer, 0.0f)));
}

void CurveTimer::OnEnable() {
    if (resetTimeWhenEnable) {
        _timer = -start;
    }
}

void CurveTimer::Update() {
    speed = std::max(speed, 0.0f);
    if (!Publish()) {
        return;
    }
    if (useSystemTime) {
        const double now = Engine::Time::Scaled();
        // The remainder is taken in double, before the narrowing, since a float loses fine steps
        // as the time grows.
        _timer = static_cast<float>(duration > 0.0f ? std::fmod(now, duration) : now);
    } else {
        _timer = LoopClock(_timer + Engine::Time::Delta() * speed, duration);
    }
}

bool UIParticleTimer::Publish() {
    const Engine::Handle<Engine::Renderer> renderer = m_feed.GetRenderer();
    if (renderer && renderer->IsEnabled()) {
        m_feed.Publish(GetTimer());
    }
    // A disabled renderer gets no value but still counts as present, so its clock runs on.
    return renderer != nullptr;
}

void UIImageTimer::Start() {
    m_image = Owner()->GetComponent<Engine::Ui::Image>();
    if (m_image) {
        TakeMaterial();
    }
}

bool UIImageTimer::Publish() {
    if (m_image && m_image->IsEnabled()) {
        // The image may have been given another material since, which needs its switch set too.
        if (m_image->GetMaterial() != m_material) {
            TakeMaterial();
        }
        const Engine::Vector4 time = GetTimer();
        if (m_material) {
            // The canvas reads the material as it draws, so nothing has to be built again.
            m_material->SetVector(Torvik::Graphics::CustomTimeId(), time);
        }
    }
    return m_image != nullptr;
}

void UIImageTimer::TakeMaterial() {
    m_material = m_image->GetMaterial();
    if (m_material) {
        m_material->SetFloat(Torvik::Graphics::EnableCustomTimeId(), 1.0f);
    }
}
