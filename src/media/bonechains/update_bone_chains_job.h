#pragma once

#include <span>

#include "media/bonechains/bone_chain_records.h"
#include "media/bonechains/bone_colliders.h"

namespace Torvik::BoneChains {

/// One chain's frame, as the bone chain manager schedules it: a value record whose views stay valid until the job has
/// been completed, since the chain replaces its arrays only while none of its jobs is scheduled. It touches nothing
/// but its own fields and what they view.
struct UpdateBoneChainsJob {
    float deltaTime = 0.0f;
    RootData rootData;
    /// One entry: the time that the fixed steps have not used yet.
    std::span<float> accumulateTime;
    std::span<ParticleWrite> particleWrite;
    std::span<const ParticleData> particleData;
    std::span<const ParticleUpdate> particleUpdate;
    std::span<const BoneChainSphereColliderJob> sphereCollider;
    /// The colliders that do not sit on a bone of the chain, by their `m_colliderMatIndex`.
    std::span<const Engine::Matrix4> colliderMat;
    /// Places the colliders that sit on the chain's own bones.
    Engine::Matrix4 mat_Transform{0.0f};

    void Execute();
};

}  // namespace Torvik::BoneChains
