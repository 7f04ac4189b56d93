#pragma once

#include "engine/maths/random.h"
#include "engine/particles/particle_emitter.h"

namespace Engine {

/// The mesh that particles leave from, as it is posed now; null unless the shape is a surface that has one.
[[nodiscard]] const Mesh* SurfaceMesh(const ParticleEmitter& emitter);

/// A random place of the emitter's shape and the unit direction in which a particle leaves it, in the object's space.
[[nodiscard]] Ray PickBirthplace(const ParticleEmitter& emitter, const Mesh* surface, Random& random);

}  // namespace Engine
