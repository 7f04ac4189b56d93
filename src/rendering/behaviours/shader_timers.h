#pragma once

#include "engine/maths/curve.h"
#include "engine/ui/widgets/image.h"
#include "media/effects/material_custom_timer.h"

/// Brings a clock that has run past a positive `duration` back into (0, duration].
[[nodiscard]] float LoopClock(float clock, float duration);

/// A shader's own clock, which may wait, loop and follow a curve. Each frame it is published and then moved on.
class CurveTimer : public Engine::Component {
public:
    /// What "_CustomTime" is to hold now.
    Engine::Vector4 GetTimer();

    /// A reset puts the clock this far below 0, where it counts as 0.
    float start = 0.0f;
    /// A negative one becomes 0 in the next frame.
    float speed = 1.0f;
    /// If positive, the clock loops, and the curve is read from 0 to 1.
    float duration = 0.0f;
    bool resetTimeWhenEnable = true;
    Engine::Curve animation_curve = Engine::Curve::Line(0.0f, 0.0f, 1.0f, 1.0f);
    /// Takes the clock from the scaled time since start-up.
    bool useSystemTime = false;
    /// What the curve gave last; kept only with a duration.
    float cur_value = 0.0f;

protected:
    /// Hands `GetTimer` on, if what shows it is enabled. False when that is gone, which halts the clock.
    virtual bool Publish() = 0;

private:
    void OnEnable() final;
    void Update() final;

    float _timer = 0.0f;
};

/// For the renderer on its object.
class UIParticleTimer final : public CurveTimer {
private:
    void Start() override { m_feed.Attach(*this); }
    bool Publish() override;

    Torvik::Graphics::CustomTimeFeed m_feed;
};

/// For the image on its object. It writes to the image's material itself, so whatever shares that shares the clock.
class UIImageTimer final : public CurveTimer {
private:
    void Start() override;
    bool Publish() override;

    void TakeMaterial();

    Engine::Handle<Engine::Ui::Image> m_image;
    Engine::Handle<Engine::Material> m_material;
};
