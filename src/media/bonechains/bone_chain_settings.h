#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "media/bonechains/bone_chain_particles.h"
#include "media/bonechains/bone_chain_records.h"
#include "media/bonechains/bone_colliders.h"

namespace Torvik::BoneChains {

/// One swinging chain of bones (hair, a tail, a strip of cloth) under `m_Root`, simulated by the bone chain manager's
/// jobs after each frame's animation. It builds its particles from the bones when it starts, and restores the bones'
/// rest pose before each frame's animation, so that bones that the animation does not drive start from there.
///
/// Main thread. Its arrays are read by its job on a worker between the manager's scheduling and completion, within
/// the manager's late update, when nothing else runs.
class BoneChainSettings final : public Engine::Component {
public:
    enum class UpdateMode : std::int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

    using Particle = ChainParticle;

    /// Shapes the per-particle values from the curves again and, while the chain runs, rebuilds its job data.
    void UpdateParameters();
    /// 0 holds the animated pose and stops simulating; rising from 0 starts again from the pose.
    void SetWeight(float w);

    // For the manager, between its jobs.
    /// The time step of this frame, or -1 when the chain is not simulated this frame.
    [[nodiscard]] float NeedUpdate();
    /// Gathers the object's move, the animated pose and the colliders' matrices.
    void SetupFrameStruct() { GatherFrame(false); }
    /// As `SetupFrameStruct`, but with `posesInJob` it may gather only the bones' placements under their parents and
    /// leave the poses to the chain's job, which then also works out what the bones are to be given. It does so when
    /// every bone still hangs under its parent particle's bone. True when it did.
    bool GatherFrame(bool posesInJob);
    void ApplyParticlesToTransforms();
    /// The write-back after the job of the frame's `GatherFrame`: sets the placements that the job worked out, or, when
    /// it worked out none or the root bone's parent has moved since, writes the simulated state from the transforms.
    void ApplyJobResult();
    [[nodiscard]] bool HasParticles() const noexcept { return !m_particleWrite.empty(); }

    [[nodiscard]] const std::vector<Particle>& Particles() const noexcept { return m_Particles; }
    [[nodiscard]] float Weight() const noexcept { return m_Weight; }
    [[nodiscard]] bool IsDistantDisabled() const noexcept { return m_DistantDisabled; }

    Handle<Transform> m_Root;
    float m_UpdateRate = 60.0f;
    UpdateMode m_UpdateMode = UpdateMode::Normal;
    float m_Damping = 0.1f;
    Engine::Curve m_DampingDistrib;
    float m_Elasticity = 0.1f;
    Engine::Curve m_ElasticityDistrib;
    float m_Stiffness = 0.1f;
    Engine::Curve m_StiffnessDistrib;
    float m_Inert = 0.0f;
    Engine::Curve m_InertDistrib;
    float m_Radius = 0.0f;
    Engine::Curve m_RadiusDistrib;
    float m_EndLength = 0.0f;
    Engine::Vector3 m_EndOffset{};
    Engine::Vector3 m_Gravity{};
    Engine::Vector3 m_Force{};
    std::vector<Handle<AnimJobBoneChains::BoneChainCollider>> m_Colliders;
    std::vector<Handle<Transform>> m_Exclusions;
    bool m_DistantDisable = false;
    Handle<Transform> m_ReferenceObject;
    float m_DistanceToObject = 20.0f;

    // The job data, which the manager's job views.
    std::vector<float> m_accumulateTime;
    RootData m_rootData;
    std::vector<ParticleData> m_particleData;
    std::vector<ParticleUpdate> m_particleUpdate;
    std::vector<ParticleWrite> m_particleWrite;
    std::vector<BoneChainSphereColliderJob> m_sphereCollider;
    std::vector<Engine::Matrix4> m_colliderMat;
    std::vector<Handle<Transform>> colliderUpdateTransform;
    // The bones' placements, for a job that does the bones' arithmetic too (see `GatherFrame`).
    std::vector<ChainPlacement> m_chainPlacement;
    std::vector<BonePlacement> m_bonePlacement;
    std::vector<BoneFrame> m_boneFrame;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    /// Before the arrays change: a job that the scripts started early may still view them.
    static void WaitForJobs();
    void SetupParticles();
    void InitJobStruct();
    /// Rebuilds the colliders' entries, transforms and matrices together, from the colliders that still exist.
    void BuildColliders();
    /// The bones' placements and where the chain hangs; false when a bone no longer hangs under its parent particle's.
    bool GatherPlacements();
    void GatherPoses();
    void ResetParticlesPosition();
    void InitTransforms();
    void CheckDistance();
    [[nodiscard]] bool IsSwitchedOff() const noexcept { return m_DistantDisable && m_DistantDisabled; }
    /// Whether the bone's parent transform is its parent particle's.
    [[nodiscard]] bool IsParentBone(std::size_t index, const Transform& bone) const;

    Engine::Vector3 m_LocalGravity{};
    Engine::Vector3 m_ObjectPrevPosition{};
    float m_BoneTotalLength = 0.0f;
    float m_ObjectScale = 1.0f;
    float m_Weight = 1.0f;
    bool m_DistantDisabled = false;
    std::vector<Particle> m_Particles;
    /// The component behind each entry of `m_sphereCollider`.
    std::vector<Handle<AnimJobBoneChains::BoneChainCollider>> m_colliderSources;
    /// The world rotation that each bone was given by the last write-back.
    std::vector<Engine::Quaternion> m_appliedRotation;
    bool m_registered = false;
    /// Whether this frame's job works out the poses and the placements.
    bool m_placedInJob = false;
};

}  // namespace Torvik::BoneChains
