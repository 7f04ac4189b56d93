#pragma once

#include <vector>

#include "base/delegate.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"

namespace Framework::Sfx {

/// How fast the game runs, 0 while it is paused. The game object sets it; while it is empty or expired, 1 is taken.
[[nodiscard]] Base::Delegate<float()>& TotalTimeScaleSource();

}  // namespace Framework::Sfx

/// On an effect's template: what stays behind in the world for `remainTime` when the effect stops. Of the emitters,
/// that is only those in world space without trails. What sits on the effect's root object cannot leave it.
class ParticleRemainer final : public Engine::Component {
public:
    float remainTime = 0.5f;
    std::vector<Engine::Handle<Engine::ParticleEmitter>> particles;
    std::vector<Engine::Handle<Engine::Trail>> trails;
};

/// Destroys its object after `remainTime` seconds of game time, or as soon as what it looks after is missing.
class AutoDestroy : public Engine::Component {
public:
    float remainTime = 0.0f;
    float speed = 0.0f;

protected:
    [[nodiscard]] virtual bool HasSubject() const = 0;
    virtual void Advance(float /*seconds*/) {}

private:
    void Update() final;

    float _timer = 0.0f;
};

/// Also keeps the particles moving, at the game's speed.
class AutoDestroyParticle final : public AutoDestroy {
public:
    Engine::Handle<Engine::ParticleEmitter> particle;

private:
    [[nodiscard]] bool HasSubject() const override { return particle != nullptr; }
    void Advance(float seconds) override { particle->Simulate(seconds); }
};

/// The trail fades by its own settings.
class AutoDestroyTrail final : public AutoDestroy {
public:
    Engine::Handle<Engine::Trail> trail;

private:
    [[nodiscard]] bool HasSubject() const override { return trail != nullptr; }
};
