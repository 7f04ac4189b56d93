/*
 * Counts scaled game time and destroys the object once its time is up.
 */
#include "media/effects/remains.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

Base::Delegate<float()>& Framework::Sfx::TotalTimeScaleSource() {
    // Never deleted, so it stays usable while other statics are destroyed.
    static auto& source = *new Base::Delegate<float()>;
    return source;
}

void AutoDestroy::Update() {
    // Checked before the step, so the last step is still simulated and destruction follows one
    // update later.
    if (!HasSubject() || _timer >= remainTime) {
        Engine::Destroy(Owner());
        return;
    }
    const auto& timeScale = Framework::Sfx::TotalTimeScaleSource();
    const float step = Engine::Time::Delta() * speed * (timeScale ? timeScale() : 1.0f);
    _timer += step;
    Advance(step);
}
