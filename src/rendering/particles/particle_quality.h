#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Graphics {

/// Thins out the particle effects of a slow device as they are made: fewer particles and births in every emitter,
/// and, if asked, every N-th emitter switched off. The settings are the device's, set by the scripts; a restart
/// begins with the defaults. Main thread.
class ParticleSystemQualityUtils final {
public:
    static void SetParticleQuality(int tier, float scaler, int inactive);
    [[nodiscard]] static bool IsLowQuality() noexcept { return qualityTier == 1; }

    /// Scales every emitter at and below `go`, inactive ones too, in the order of the hierarchy. A `scaler` of 0.1 or
    /// less and an `inactive` of 0 or less stand for the settings. A scale of 1 or more changes nothing.
    static void UpdateParticleSystemQuality(Engine::Handle<Engine::SceneObject> go, float scaler, int inactive);
    static void UpdateParticleSystemQuality(Engine::Handle<Engine::Transform> transform, float scaler, int inactive);
    /// Scales the particle limit, the rates and the bursts of one emitter, keeping at least one of each. A failure is
    /// logged as a warning.
    static void UpdateParticleSystem(Engine::Handle<Engine::ParticleEmitter> par, float scaler);

    /// Kept for the scripts.
    static inline float quality = 1.0f;
    /// The device's tier; 1 is the low one.
    static inline int qualityTier = 1;
    /// Every emitter at this position of a run is switched off; below 1, none is.
    static inline int qualityInactive = -1;
    static inline float qualitySacler = 1.0f;
};

}  // namespace Torvik::Graphics
