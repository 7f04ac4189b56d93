#pragma once

#include <cstdint>

#include "engine/maths/maths.h"

/// The plain records that pass between a bone chain's component and the step that simulates it, on the main thread
/// or on a worker. Positions and rotations are in world space unless a field says otherwise.
namespace Torvik::BoneChains {

using Engine::Quaternion;
using Engine::Vector3;

/// What a chain's step takes for the whole chain.
struct RootData {
    /// How far the chain's own object moved since the previous frame. It enters the frame's first step only.
    Vector3 objectMove{};
    /// The blend of simulation and animation, clamped to 0..1 where it is used: 0 holds the animated pose.
    float weight = 1.0f;
    /// The absolute x of the object's world scale when the chain was built.
    float objectScale = 1.0f;
    /// Steps a second; 0 or less is one step a frame.
    float updateRate = 60.0f;
    Vector3 gravity{};
    /// The gravity in the root bone's frame when the chain was built.
    Vector3 localGravity{};
    Vector3 force{};
};

/// A particle's constant parameters, its factors already shaped by their curves and clamped to 0..1.
struct ParticleData {
    /// -1 for the root; any other parent has a smaller index.
    std::int32_t parentIndex = -1;
    float inert = 0.0f;
    float damping = 0.0f;
    float stiffness = 0.0f;
    float elasticity = 0.0f;
    /// An end point's place in its parent bone's local space.
    Vector3 endOffset{};
    /// The child transforms of the particle's bone; 0 for an end point.
    std::int32_t childCount = 0;
    /// Before the object's scale.
    float radius = 0.0f;
    /// A point placed after a leaf bone, with no bone of its own. Told apart by this and never by its offset, which
    /// may come out zero.
    bool endPoint = false;
};

/// The animated pose of a particle's bone this frame. An end point's stays zero.
struct ParticleUpdate {
    Vector3 oriPosition{};
    Quaternion oriRotation{0.0f, 0.0f, 0.0f, 0.0f};
    /// The bone's world scale (its local scale on an animation stream).
    Vector3 oriScale{};
};

/// A particle's simulated state, and the rotation that its bone gets.
struct ParticleWrite {
    Vector3 position{};
    Vector3 prevPosition{};
    Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Torvik::BoneChains
