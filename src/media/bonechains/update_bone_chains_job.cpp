/*
 * Advances one chain by the fixed steps due this frame, giving StepChain a callback that runs a
 * position through the colliders in list order, so that each one works on the result of those
 * before it.
 */
#include "media/bonechains/update_bone_chains_job.h"

#include "media/bonechains/bone_chain_step.h"

namespace Torvik::BoneChains {

void UpdateBoneChainsJob::Execute() {
    const std::size_t count = particleWrite.size();
    // The three particle arrays are parallel, one index for one particle, so a mismatch in size
    // ends the job before the stored time is touched.
    if (accumulateTime.empty() || count == 0 || particleData.size() != count || particleUpdate.size() != count) {
        return;
    }
    const int steps = CountSteps(accumulateTime[0], deltaTime, rootData.updateRate);
    mat_Transform = Engine::Matrix4(0.0f);
    const ChainView chain{particleData, particleUpdate, particleWrite};
    const int matrices = static_cast<int>(colliderMat.size());
    // The poses stay as they are for the whole job, so the scratch matrix is made again only for another bone.
    int placedBy = -1;
    StepChain(ParametersOf(rootData), steps, chain, [&](Engine::Vector3& position, float radius) {
        for (const BoneChainSphereColliderJob& collider : sphereCollider) {
            if (collider.m_colliderMatIndex >= 0) {
                // A collider whose matrix index is past the end is skipped, and so is one whose
                // parent index names no particle.
                if (collider.m_colliderMatIndex < matrices) {
                    collider.Collide(position, radius, colliderMat[collider.m_colliderMatIndex]);
                }
            } else if (collider.m_parentIndex >= 0 && static_cast<std::size_t>(collider.m_parentIndex) < count) {
                // Neighbouring colliders on the same bone share one composed matrix; grouping them
                // by bone saves work.
                if (placedBy != collider.m_parentIndex) {
                    const ParticleUpdate& pose = particleUpdate[collider.m_parentIndex];
                    mat_Transform = Engine::Compose(pose.oriPosition, pose.oriRotation, pose.oriScale);
                    placedBy = collider.m_parentIndex;
                }
                collider.Collide(position, radius, mat_Transform);
            }
        }
    });
}

}  // namespace Torvik::BoneChains
