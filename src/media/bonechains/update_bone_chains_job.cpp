#include "media/bonechains/update_bone_chains_job.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "media/bonechains/bone_chain_step.h"

namespace Torvik::BoneChains {
namespace {

using Engine::Matrix4;
using Engine::Quaternion;
using Engine::Vector3;

/// The world poses of the bones from their placements, worked out as the transforms themselves would: each matrix is
/// the parent's times the bone's own, each rotation the parent's times the bone's own.
void PoseBones(const ChainPlacement& chain, std::span<const BonePlacement> placements,
               std::span<const ParticleData> data, std::span<ParticleUpdate> poses, std::span<BoneFrame> frames) {
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const BonePlacement& bone = placements[i];
        if (!bone.bone) {
            continue;
        }
        const int parent = data[i].parentIndex;
        const Matrix4 local = Engine::Compose(bone.position, bone.rotation, bone.scale);
        Vector3 scale = bone.scale;
        if (parent >= 0 || chain.hasParent) {
            const Matrix4& parentToWorld = parent >= 0 ? frames[parent].toWorld : chain.parentToWorld;
            frames[i].toWorld = parentToWorld * local;
            frames[i].rotation = (parent >= 0 ? poses[parent].oriRotation : chain.parentRotation) * bone.rotation;
            const glm::mat3 unrotated =
                glm::mat3_cast(glm::conjugate(frames[i].rotation)) * glm::mat3(frames[i].toWorld);
            scale = {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
        } else {
            frames[i].toWorld = local;
            frames[i].rotation = bone.rotation;
        }
        poses[i] = {Vector3(frames[i].toWorld[3]), frames[i].rotation, scale};
    }
}

/// The placements that give the bones the simulated state, as the chain's write-back works them out from its
/// transforms: the root and every bone but the last get their rotation, every bone but the root its position. False
/// when a parent is scaled to nothing, which leaves the write-back to the main thread.
bool PlaceBones(const ChainPlacement& chain, std::span<BonePlacement> placements, std::span<const ParticleData> data,
                std::span<const ParticleWrite> write, std::span<BoneFrame> frames) {
    const auto count = static_cast<int>(placements.size());
    for (int i = 0; i < count; ++i) {
        BonePlacement& bone = placements[i];
        if (!bone.bone) {
            continue;
        }
        const int parent = data[i].parentIndex;
        const Quaternion parentRotation = parent >= 0       ? frames[parent].rotation
                                          : chain.hasParent ? chain.parentRotation
                                                            : Engine::kIdentityRotation;
        if (i == 0 || i < count - 1) {
            bone.rotation = glm::conjugate(parentRotation) * write[i].rotation;
        }
        if (i > 0) {
            const Vector3 mapped = Engine::MapPoint(glm::affineInverse(frames[parent].toWorld), write[i].position);
            if (!std::isfinite(mapped.x + mapped.y + mapped.z)) {
                return false;
            }
            bone.position = mapped;
        }
        const Matrix4 local = Engine::Compose(bone.position, bone.rotation, bone.scale);
        frames[i].toWorld = parent >= 0       ? frames[parent].toWorld * local
                            : chain.hasParent ? chain.parentToWorld * local
                                              : local;
        frames[i].rotation = parentRotation * bone.rotation;
    }
    return true;
}

}  // namespace

void UpdateBoneChainsJob::Execute() {
    const std::size_t count = particleWrite.size();
    if (accumulateTime.empty() || count == 0 || particleData.size() != count || particleUpdate.size() != count) {
        return;
    }
    const bool placing = chainPlacement.size() == 1 && bonePlacement.size() == count && boneFrame.size() == count;
    if (placing) {
        PoseBones(chainPlacement[0], bonePlacement, particleData, particleUpdate, boneFrame);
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
                if (collider.m_colliderMatIndex < matrices) {
                    collider.Collide(position, radius, colliderMat[collider.m_colliderMatIndex]);
                }
            } else if (collider.m_parentIndex >= 0 && static_cast<std::size_t>(collider.m_parentIndex) < count) {
                if (placedBy != collider.m_parentIndex) {
                    const ParticleUpdate& pose = particleUpdate[collider.m_parentIndex];
                    mat_Transform = Engine::Compose(pose.oriPosition, pose.oriRotation, pose.oriScale);
                    placedBy = collider.m_parentIndex;
                }
                collider.Collide(position, radius, mat_Transform);
            }
        }
    });
    if (placing) {
        chainPlacement[0].placed = PlaceBones(chainPlacement[0], bonePlacement, particleData, particleWrite, boneFrame);
    }
}

}  // namespace Torvik::BoneChains
