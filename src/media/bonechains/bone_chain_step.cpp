/*
 * Moves one chain's particles by verlet steps and turns its bones to match. The animated pose
 * comes in through `update` and the per-particle settings through `data`; the simulated state
 * stays in `write`, where the gap between position and previous position is the velocity that the
 * next step takes up. A parent's entry must stand before its children's, because each constraint
 * measures from the parent's already corrected position. Rotations are found from the finished
 * positions, and the finite check comes last so that it covers both.
 */
#include "media/bonechains/bone_chain_step.h"

#include <algorithm>
#include <cmath>

namespace Torvik::BoneChains {
namespace {

using Engine::SquaredLength;

/// Component-wise, with 0 wherever the divisor is: a bone under a parent scaled to nothing has no rest offset there.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    Vector3 quotient{};
    for (int axis = 0; axis < 3; ++axis) {
        quotient[axis] = divisor[axis] != 0.0f ? value[axis] / divisor[axis] : 0.0f;
    }
    return quotient;
}

/// The bone's animated offset from its parent bone, in the parent's frame, before the parent's rotation.
Vector3 RestDirection(RestFrame frame, const ParticleUpdate& parent, const ParticleUpdate& bone) {
    const Vector3 local = glm::conjugate(parent.oriRotation) * (bone.oriPosition - parent.oriPosition);
    return frame == RestFrame::ParentLocal ? DivideOrZero(local, parent.oriScale) : local;
}

// Measured in world space from this frame's animated pose, so a bone that the animation stretches
// keeps its new length. Not for the root, whose negative parent index would be used unchecked.
float RestLength(const ChainView& chain, int index) {
    const ParticleData& data = chain.data[index];
    const ParticleUpdate& parent = chain.update[data.parentIndex];
    if (data.endPoint) {
        return glm::length(data.endOffset * parent.oriScale);
    }
    return glm::length(parent.oriPosition - chain.update[index].oriPosition);
}

/// Where the particle would be if its bone kept its animated pose relative to the parent's simulated position.
Vector3 RestPoint(RestFrame frame, const ChainView& chain, int index) {
    const ParticleData& data = chain.data[index];
    const ParticleUpdate& parent = chain.update[data.parentIndex];
    const Vector3 from = chain.write[data.parentIndex].position;
    if (data.endPoint) {
        return from + parent.oriRotation * (data.endOffset * parent.oriScale);
    }
    if (frame == RestFrame::World) {
        return from + (chain.update[index].oriPosition - parent.oriPosition);
    }
    // The scale that RestDirection divided out goes back in: an offset of 4 under a scale of 2 is
    // 2 there and 4 again here.
    return from + parent.oriRotation * (parent.oriScale * RestDirection(frame, parent, chain.update[index]));
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(const ParticleWrite& write) {
    const Quaternion& rotation = write.rotation;
    return IsFinite(write.position) && IsFinite(write.prevPosition) && std::isfinite(rotation.x) &&
           std::isfinite(rotation.y) && std::isfinite(rotation.z) && std::isfinite(rotation.w);
}

}  // namespace

// Filled by position, so the order must match StepParameters; swapping two of the adjacent vectors
// would still compile. `restFrame` keeps its default, ParentLocal.
StepParameters ParametersOf(const RootData& root) {
    return {root.objectMove, root.weight, root.objectScale, root.gravity, root.localGravity, root.force};
}

int CountSteps(float& accumulated, float deltaTime, float updateRate) {
    if (!(updateRate > 0.0f)) {
        return 1;
    }
    const float period = 1.0f / updateRate;
    accumulated += deltaTime;
    // A NaN would fail the loop's test in this and each later frame, and the chain would never
    // step again.
    if (!std::isfinite(accumulated)) {
        accumulated = 0.0f;
        return 0;
    }
    int steps = 0;
    // At a rate of 60, a frame of 0.04 s gives 2 steps and keeps about 0.0067 s, while one of 0.07
    // s stops at 3 and keeps nothing.
    while (accumulated >= period) {
        accumulated -= period;
        if (++steps == 3) {
            accumulated = 0.0f;
            break;
        }
    }
    return steps;
}

void IntegrateParticles(const StepParameters& parameters, const ChainView& chain) {
    if (chain.Count() == 0) {
        return;
    }
    const Vector3 gravity = parameters.gravity;
    const Vector3 down = Engine::Normalized(gravity);
    // The part of this along gravity is taken off below: if the two are equal, no gravity is left,
    // and at a right angle it acts in full. Past that the dot product is negative, and the max
    // keeps it from adding to gravity.
    const Vector3 carried = chain.update[0].oriRotation * parameters.localGravity;
    const Vector3 force =
        (gravity - down * std::max(glm::dot(carried, down), 0.0f) + parameters.force) * parameters.objectScale;
    for (int i = 0; i < chain.Count(); ++i) {
        ParticleWrite& write = chain.write[i];
        const ParticleData& data = chain.data[i];
        if (data.parentIndex < 0) {
            write.prevPosition = write.position;
            write.position = chain.update[0].oriPosition;
            continue;
        }
        const Vector3 velocity = write.position - write.prevPosition;
        // Added to both positions, so it shifts the particle without changing its velocity.
        const Vector3 move = parameters.objectMove * data.inert;
        write.prevPosition = write.position + move;
        write.position += velocity * (1.0f - data.damping) + force + move;
    }
}

float PullTowardsRest(const StepParameters& parameters, const ChainView& chain, int index, bool elastic) {
    const ParticleData& data = chain.data[index];
    const float restLength = RestLength(chain, index);
    // Weight blends from fully stiff to the particle's own value: stiffness 0.2 at weight 0.5
    // gives 0.6, and weight 0 gives 1, which pins the particle to its rest point.
    const float stiffness = 1.0f + (data.stiffness - 1.0f) * Engine::Clamp01(parameters.weight);
    if (!(stiffness > 0.0f || (elastic && data.elasticity > 0.0f))) {
        return restLength;
    }
    Vector3& position = chain.write[index].position;
    const Vector3 rest = RestPoint(parameters.restFrame, chain, index);
    if (elastic) {
        position += (rest - position) * data.elasticity;
    }
    if (stiffness > 0.0f) {
        const Vector3 away = rest - position;
        const float length = glm::length(away);
        // The farthest the particle may stray from its rest point: at stiffness 0.6 and rest
        // length 1 this is 0.8. At stiffness 1 or less it is not negative, so the test below also
        // rules out a division by zero.
        const float longest = restLength * (1.0f - stiffness) * 2.0f;
        if (length > longest) {
            position += away * ((length - longest) / length);
        }
    }
    return restLength;
}

void KeepLength(const ChainView& chain, int index, float restLength) {
    Vector3& position = chain.write[index].position;
    const Vector3 toParent = chain.write[chain.data[index].parentIndex].position - position;
    const float length = glm::length(toParent);
    // A particle right on its parent gives no direction to move in. Otherwise, at length 2 and
    // rest length 1.5, it moves a quarter of the way to the parent.
    if (length > 0.0f) {
        position += toParent * ((length - restLength) / length);
    }
}

void CarryParticles(const StepParameters& parameters, const ChainView& chain) {
    for (int i = 0; i < chain.Count(); ++i) {
        ParticleWrite& write = chain.write[i];
        if (chain.data[i].parentIndex < 0) {
            write.prevPosition = write.position;
            write.position = chain.update[0].oriPosition;
            continue;
        }
        // Both positions take the whole move, whatever the particle's inert, so the velocity waits
        // unchanged for the next real step.
        write.prevPosition += parameters.objectMove;
        write.position += parameters.objectMove;
        KeepLength(chain, i, PullTowardsRest(parameters, chain, i, false));
    }
}

void TurnBones(const StepParameters& parameters, const ChainView& chain) {
    for (int i = 0; i < chain.Count(); ++i) {
        if (!chain.data[i].endPoint) {
            chain.write[i].rotation = chain.update[i].oriRotation;
        }
    }
    // Runs after the loop above, which would otherwise overwrite these turns. Each turn starts
    // from the parent's animated rotation, so turns do not add up down the chain.
    for (int i = 1; i < chain.Count(); ++i) {
        const ParticleData& data = chain.data[i];
        const int parentIndex = data.parentIndex;
        if (chain.data[parentIndex].childCount > 1) {
            continue;
        }
        const ParticleUpdate& parent = chain.update[parentIndex];
        const Vector3 rest =
            data.endPoint ? data.endOffset : RestDirection(parameters.restFrame, parent, chain.update[i]);
        const Vector3 simulated = chain.write[i].position - chain.write[parentIndex].position;
        chain.write[parentIndex].rotation =
            Engine::FromToRotation(parent.oriRotation * rest, simulated) * parent.oriRotation;
    }
}

void SettleIfNotFinite(const ChainView& chain) {
    // One bad value resets the whole chain, since children are placed from their parents and would
    // take it over.
    if (std::all_of(chain.write.begin(), chain.write.end(),
                    [](const ParticleWrite& write) { return IsFinite(write); })) {
        return;
    }
    for (int i = 0; i < chain.Count(); ++i) {
        ParticleWrite& write = chain.write[i];
        const ParticleData& data = chain.data[i];
        if (data.endPoint) {
            const ParticleUpdate& parent = chain.update[data.parentIndex];
            write.position = parent.oriPosition + parent.oriRotation * (data.endOffset * parent.oriScale);
            // TurnBones leaves an end point's rotation alone, so a value that is not finite would
            // otherwise stay and reset the chain every frame.
            write.rotation = Quaternion{0.0f, 0.0f, 0.0f, 0.0f};
        } else {
            write.position = chain.update[i].oriPosition;
            write.rotation = chain.update[i].oriRotation;
        }
        write.prevPosition = write.position;
    }
}

}  // namespace Torvik::BoneChains
