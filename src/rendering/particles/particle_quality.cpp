/*
 * Lowers the particle limit, rates and burst counts of the emitters below an object by a factor,
 * and switches some emitters off at a regular interval. UpdateParticleSystemQuality takes the
 * factor and interval from the caller or, when they are too small, from static settings, then
 * walks the hierarchy. UpdateParticleSystem changes one emitter in place. The settings return to
 * their defaults when the application shuts down.
 */
#include "rendering/particles/particle_quality.h"

#include <limits>
#include <stdexcept>

#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/particles/effect_renderers.h"
#include "rendering/behaviours/particle_behaviours.h"
#include "rendering/particles/particle_canvas.h"

namespace Torvik::Graphics {
namespace {

using Quality = ParticleSystemQualityUtils;

// A restart begins with the settings of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        Quality::quality = 1.0f;
        Quality::qualityTier = 1;
        Quality::qualityInactive = -1;
        Quality::qualitySacler = 1.0f;
    },
    true);

/// At least one, and no more than an int holds; the fraction is dropped.
int ScaledCount(int count, float scaler) {
    const float scaled = static_cast<float>(count) * scaler;
    // The negated test also sends NaN to 1. With a scaler of 0.25, a count of 10 gives 2.5 and so
    // 2, while 3 gives 0.75 and so 1.
    if (!(scaled >= 1.0f)) {
        return 1;
    }
    if (!(scaled < static_cast<float>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(scaled);
}

}  // namespace

void ParticleSystemQualityUtils::SetParticleQuality(int tier, float scaler, int inactive) {
    qualityTier = tier;
    qualitySacler = scaler;
    qualityInactive = inactive;
}

void ParticleSystemQualityUtils::UpdateParticleSystemQuality(Engine::Handle<Engine::Transform> transform, float scaler,
                                                             int inactive) {
    UpdateParticleSystemQuality(transform ? transform->Owner() : nullptr, scaler, inactive);
}

void ParticleSystemQualityUtils::UpdateParticleSystemQuality(Engine::Handle<Engine::SceneObject> go, float scaler,
                                                             int inactive) {
    (void)kResetAtShutdown;
    const float scale = static_cast<double>(scaler) <= 0.1 ? qualitySacler : scaler;
    const int interval = inactive <= 0 ? qualityInactive : inactive;
    // With a scale of 1 or more no emitter is switched off either, whatever the interval.
    if (!go || !(scale < 1.0f)) {
        return;
    }
    int counter = 0;
    for (const auto& system : go->GetComponents<Engine::ParticleEmitter>(Engine::SceneObject::Search::AllChildren)) {
        // With an interval of 3 the first two emitters are scaled, the third is switched off and
        // the count starts again. An interval of -1 never matches, since counter + 1 is at least
        // 1.
        if (counter + 1 != interval) {
            UpdateParticleSystem(system, scale);
            ++counter;
        } else if (system->Owner()->GetComponent<ParticleForceShow>()) {
            // The counter keeps its value here, so the next emitter without this component is
            // switched off instead.
            UpdateParticleSystem(system, scale);
        } else {
            if (const auto renderer = system->Owner()->GetComponent<Engine::ParticleRenderer>()) {
                renderer->SetEnabled(false);
            }
            // Inside a UI effect a canvas draws the particles while the renderer is off, so the
            // effect must drop the emitter too.
            if (const auto effect =
                    system->Owner()->GetComponent<UIParitcleEffect>(Engine::SceneObject::Search::AllParents)) {
                effect->DisableParticle(system);
            }
            counter = 0;
        }
    }
}

void ParticleSystemQualityUtils::UpdateParticleSystem(Engine::Handle<Engine::ParticleEmitter> par, float scaler) {
    try {
        if (!par) {
            throw std::invalid_argument("there is no particle system");
        }
        // The old values are overwritten, so repeated calls add up: a limit of 100 scaled twice by
        // 0.5 ends at 25.
        par->maxParticles = ScaledCount(par->maxParticles, scaler);
        par->rate *= scaler;
        par->ratePerUnit *= scaler;
        for (Engine::Burst& burst : par->bursts) {
            burst.count = ScaledCount(burst.count, scaler);
        }
    } catch (const std::exception& failure) {
        Base::LogWarning("UpdateParticleSystem failed {}", failure.what());
    }
}

}  // namespace Torvik::Graphics
