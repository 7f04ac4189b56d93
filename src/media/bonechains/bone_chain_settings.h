#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "media/bonechains/bone_chain_records.h"
#include "media/bonechains/bone_colliders.h"

namespace Torvik::BoneChains {

using Engine::Handle;
using Engine::Transform;

/// One swinging chain of bones (hair, a tail, a strip of cloth) under `m_Root`, simulated by the bone chain manager's
/// jobs after each frame's animation. It builds its particles from the bones when it starts, and restores the bones'
/// rest pose before each frame's animation, so that bones that the animation does not drive start from there.
///
/// Main thread. Its arrays are read by its job on a worker between the manager's scheduling and completion, within
/// the manager's late update, when nothing else runs.
class BoneChainSettings final : public Engine::Component {
public:
    enum class UpdateMode : std::int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

    /// One simulated point: a bone, or an end point placed after a leaf bone.
    struct Particle {
        /// Null for an end point.
        Handle<Transform> m_Transform;
        std::int32_t m_ParentIndex = -1;
        float m_Damping = 0.0f;
        float m_Elasticity = 0.0f;
        float m_Stiffness = 0.0f;
        float m_Inert = 0.0f;
        float m_Radius = 0.0f;
        /// Along the chain from the root to here.
        float m_BoneLength = 0.0f;
        Engine::Vector3 m_Position{};
        Engine::Vector3 m_PrevPosition{};
        /// An end point's place in its parent bone's space.
        Engine::Vector3 m_EndOffset{};
        Engine::Vector3 m_InitLocalPosition{};
        Engine::Quaternion m_InitLocalRotation = Engine::kIdentityRotation;
        bool m_IsEndPoint = false;
    };

    /// Shapes the per-particle values from the curves again and, while the chain runs, rebuilds its job data.
    void UpdateParameters();
    /// 0 holds the animated pose and stops simulating; rising from 0 starts again from the pose.
    void SetWeight(float w);

    // For the manager, between its jobs.
    /// The time step of this frame, or -1 when the chain is not simulated this frame.
    [[nodiscard]] float NeedUpdate();
    /// Gathers the object's move, the animated pose and the colliders' matrices.
    void SetupFrameStruct();
    void ApplyParticlesToTransforms();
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
    void AppendParticles(Transform* bone, int parentIndex, float boneLength);
    void InitJobStruct();
    /// Rebuilds the colliders' entries, transforms and matrices together, from the colliders that still exist.
    void BuildColliders();
    void ResetParticlesPosition();
    void InitTransforms();
    void CheckDistance();
    [[nodiscard]] bool IsSwitchedOff() const noexcept { return m_DistantDisable && m_DistantDisabled; }
    [[nodiscard]] bool IsExcluded(const Transform& bone) const;
    [[nodiscard]] Engine::Vector3 EndPointPosition(const Particle& particle) const;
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
};

}  // namespace Torvik::BoneChains
