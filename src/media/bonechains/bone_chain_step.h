#pragma once

#include <span>

#include "media/bonechains/bone_chain_records.h"

/// One frame of a bone chain's verlet simulation, over the plain records of one chain. Every function here is pure
/// arithmetic on its arguments: it allocates nothing, touches no scene object, and may run on any thread, one chain to
/// a thread at a time.
namespace Torvik::BoneChains {

/// How a bone's rest offset from its parent is found.
enum class RestFrame {
    /// Through the bone's position in its parent's space, which takes the parent's scale in and out again; the rest
    /// direction of the rotation pass is divided by that scale.
    ParentLocal,
    /// The world offset of the two animated bones as it stands; the rest direction is not divided by the scale.
    World,
};

/// What a step takes besides the arrays. `objectMove` is zeroed after the first step.
struct StepParameters {
    Vector3 objectMove{};
    float weight = 1.0f;
    float objectScale = 1.0f;
    Vector3 gravity{};
    Vector3 localGravity{};
    Vector3 force{};
    RestFrame restFrame = RestFrame::ParentLocal;
};

/// The parameters of a manager's chain, from its root data.
[[nodiscard]] StepParameters ParametersOf(const RootData& root);

/// One chain's arrays, each with one entry per particle.
struct ChainView {
    std::span<const ParticleData> data;
    std::span<const ParticleUpdate> update;
    std::span<ParticleWrite> write;

    [[nodiscard]] int Count() const noexcept { return static_cast<int>(write.size()); }
};

/// The fixed steps of a frame of `deltaTime`: with a rate above 0, whole periods of `accumulated` (which keeps the
/// remainder), at most 3, the remainder dropped when that is reached; else 1. An accumulator that is not finite starts
/// again from 0.
[[nodiscard]] int CountSteps(float& accumulated, float deltaTime, float updateRate);

/// Verlet integration with gravity, force and the object's move; the root goes to its bone.
void IntegrateParticles(const StepParameters& parameters, const ChainView& chain);

/// The elastic pull and the stiffness limit towards the animated pose, for particle `index` (not the root). Gives the
/// particle's rest length.
float PullTowardsRest(const StepParameters& parameters, const ChainView& chain, int index, bool elastic);

/// Puts particle `index` at `restLength` from its parent, unless it sits right on it.
void KeepLength(const ChainView& chain, int index, float restLength);

/// The constraints of one step. `collide(position, particleRadius)` pushes a position out of every collider.
template <class Collide>
void ConstrainParticles(const StepParameters& parameters, const ChainView& chain, const Collide& collide) {
    for (int i = 1; i < chain.Count(); ++i) {
        const float restLength = PullTowardsRest(parameters, chain, i, true);
        collide(chain.write[i].position, chain.data[i].radius * parameters.objectScale);
        KeepLength(chain, i, restLength);
    }
}

/// A frame without a step: the chain moves with its object and keeps its limits, without collisions.
void CarryParticles(const StepParameters& parameters, const ChainView& chain);

/// Turns each bone from its animated rotation so that it points at its simulated child. A bone of two or more child
/// particles, and a leaf bone, keeps its animated rotation.
void TurnBones(const StepParameters& parameters, const ChainView& chain);

/// Back to the animated pose, at rest, where the simulation has left a value that is not finite.
void SettleIfNotFinite(const ChainView& chain);

/// `steps` steps (a carry pass for none), then the rotation pass.
template <class Collide>
void StepChain(StepParameters parameters, int steps, const ChainView& chain, const Collide& collide) {
    if (steps == 0) {
        CarryParticles(parameters, chain);
    }
    for (int step = 0; step < steps; ++step) {
        IntegrateParticles(parameters, chain);
        ConstrainParticles(parameters, chain, collide);
        parameters.objectMove = Vector3{};
    }
    TurnBones(parameters, chain);
    SettleIfNotFinite(chain);
}

}  // namespace Torvik::BoneChains
