#pragma once

#include "engine/maths/random.h"
#include "engine/particles/particle_emitter.h"

namespace Engine {

/// A random place of the emitter's shape and the unit direction in which a particle leaves it, in the object's space.
[[nodiscard]] Ray PickBirthplace(const ParticleEmitter& emitter, Random& random);

}  // namespace Engine
