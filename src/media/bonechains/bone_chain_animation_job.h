#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/pose_stream.h"
#include "engine/maths/curve.h"
#include "media/bonechains/bone_chain_records.h"
#include "media/bonechains/bone_colliders.h"

namespace Engine {
class AnimationController;
class PoseGraph;
}  // namespace Engine

namespace Torvik::AnimJobBoneChains {

using BoneChains::ParticleData;
using BoneChains::ParticleUpdate;
using BoneChains::ParticleWrite;
using Engine::Quaternion;

/// What the animation job keeps of the whole chain from one evaluation to the next.
struct RootData {
    float weight = 1.0f;
    float objectScale = 1.0f;
    float updateRate = 60.0f;
    Vector3 gravity{};
    Vector3 localGravity{};
    Vector3 force{};
    /// The time that the fixed steps have not used yet.
    float accumulateTime = 0.0f;
    Vector3 objectMove{};
    /// Where the chain's object stood in the stream at the last evaluation.
    Vector3 objectPrevPosition{};
};

/// A chain's simulation inside its controller's evaluation: reads the animated bones from the pose stream, steps the
/// chain and writes the bones back into the stream. It views its chain's arrays, which the chain replaces only between
/// evaluations, and keeps its `rootData` (weight, time left over, last object position) across them.
struct BoneChainAnimationJob {
    RootData rootData;
    Engine::TransformStreamHandle objectHandle;
    /// One per particle; an end point's is never used.
    std::span<const Engine::TransformStreamHandle> particleHandles;
    std::span<ParticleUpdate> particleUpdate;
    std::span<ParticleWrite> particleWrite;
    std::span<const ParticleData> particleData;
    std::span<const BoneChainSphereColliderForAnimationJob> sphereCollider;
    std::span<const Engine::TransformSceneHandle> colliderHandles;
    std::span<Engine::Matrix4> colliderMat;
    /// The colliders' world scales, and whether each collider still lives, as the main thread saw them this frame.
    std::span<const Vector3> colliderScale;
    std::span<const std::uint8_t> colliderLive;

    void ProcessRootMotion(Engine::PoseStream&) {}
    void ProcessAnimation(Engine::PoseStream& stream);
};

/// A bone chain that simulates itself inside its animation controller's evaluation, as a job on the pose stream, or,
/// with `m_UseAnimationJob` clear, on the main thread after the frame's animation. It needs an animation controller on
/// its object or above it for the job; without one, or without a root, it builds no graph and says so once.
///
/// The job keeps the weight that it started with: `SetWeight` reaches only the main-thread path.
class BoneChainAnimationJobSettings final : public Engine::Component {
public:
    enum class UpdateMode : std::int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

    /// One simulated point: a bone, or an end point placed after a leaf bone.
    struct Particle {
        Engine::Handle<Engine::Transform> m_Transform;
        /// An end point has no bone; told apart by this, since a bone may be destroyed.
        bool m_IsEndPoint = false;
        std::int32_t m_ParentIndex = -1;
        float m_Damping = 0.0f;
        float m_Elasticity = 0.0f;
        float m_Stiffness = 0.0f;
        float m_Inert = 0.0f;
        float m_Radius = 0.0f;
        /// Along the chain from the root.
        float m_BoneLength = 0.0f;
        Vector3 m_Position{};
        Vector3 m_PrevPosition{};
        Vector3 m_EndOffset{};
        Vector3 m_InitLocalPosition{};
        Quaternion m_InitLocalRotation = Engine::kIdentityRotation;
    };

    BoneChainAnimationJobSettings();
    ~BoneChainAnimationJobSettings() override;

    /// Derives each particle's parameters from the values and their curves, and rebuilds the job's arrays from the
    /// particles. A running job is pointed at the new arrays and keeps its own root data.
    void UpdateParameters();
    /// The blend of simulation over animation. 0 puts the bones back to rest and holds the main-thread path; coming
    /// back from 0 starts the particles afresh.
    void SetWeight(float w);

    [[nodiscard]] int ParticleCount() const noexcept { return static_cast<int>(m_Particles.size()); }
    /// Whether the job's graph was built.
    [[nodiscard]] bool HasGraph() const noexcept { return m_graph != nullptr; }

    Engine::Handle<Engine::Transform> m_Root;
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
    Vector3 m_EndOffset{};
    Vector3 m_Gravity{};
    Vector3 m_Force{};
    std::vector<Engine::Handle<BoneChainColliderBase>> m_Colliders;
    std::vector<Engine::Handle<Engine::Transform>> m_Exclusions;
    bool m_DistantDisable = false;
    Engine::Handle<Engine::Transform> m_ReferenceObject;
    float m_DistanceToObject = 20.0f;
    bool m_UseAnimationJob = true;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetupParticles();
    void AppendParticles(Engine::Handle<Engine::Transform> bone, int parentIndex, float boneLength);
    void AppendEndPoint(int parentIndex, float boneLength);
    void InitJobStruct();
    /// Where an end point sits: its parent bone's transform of its offset.
    [[nodiscard]] Vector3 EndPointPosition(const Particle& particle) const;
    void ResetParticlesPosition();
    void InitTransforms();
    /// Runs the distance test; true when the chain is switched off by distance.
    [[nodiscard]] bool IsDistantDisabled();
    [[nodiscard]] bool Simulates();
    void UpdateBoneChains(float seconds);

    Vector3 m_LocalGravity{};
    Vector3 m_ObjectMove{};
    Vector3 m_ObjectPrevPosition{};
    float m_BoneTotalLength = 0.0f;
    float m_ObjectScale = 1.0f;
    float m_Time = 0.0f;
    float m_Weight = 1.0f;
    bool m_DistantDisabled = false;
    std::vector<Particle> m_Particles;

    // The job's arrays.
    std::vector<ParticleData> m_particleData;
    std::vector<ParticleUpdate> m_particleUpdate;
    std::vector<ParticleWrite> m_particleWrite;
    std::vector<Engine::TransformStreamHandle> m_particleHandles;
    Engine::TransformStreamHandle m_objectHandle;
    std::vector<BoneChainSphereColliderForAnimationJob> m_sphereCollider;
    std::vector<Engine::TransformSceneHandle> m_colliderHandles;
    std::vector<Engine::Matrix4> m_colliderMat;
    std::vector<Vector3> m_colliderScale;
    std::vector<std::uint8_t> m_colliderLive;
    /// The collider components behind the job's entries.
    std::vector<Engine::Handle<BoneChainCollider>> m_jobColliders;
    RootData m_rootData;

    // The main-thread path's own arrays, filled from the particles each frame.
    std::vector<ParticleUpdate> m_mainUpdate;
    std::vector<ParticleWrite> m_mainWrite;

    Engine::Handle<Engine::AnimationController> m_animator;
    std::shared_ptr<Engine::PoseJobNode<BoneChainAnimationJob>> m_job;
    std::shared_ptr<Engine::PoseGraph> m_graph;
    /// Whether a missing collider has been reported.
    bool m_toldOfCollider = false;
};

}  // namespace Torvik::AnimJobBoneChains
