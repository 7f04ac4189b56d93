/*
 * Keeps one bone chain's particles and the arrays that its simulation job views, and moves poses
 * between them and the scene's bones. Start builds the particles and registers with the manager.
 * In a running frame, Update or FixedUpdate puts the bones back to rest; the manager then asks
 * NeedUpdate for a time step, has SetupFrameStruct gather the pose, runs the job and calls
 * ApplyParticlesToTransforms. Gathering and writing back both rely on parents standing before
 * their children in m_Particles.
 */
#include "media/bonechains/bone_chain_settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "media/bonechains/bone_chain_manager.h"

namespace Torvik::BoneChains {
namespace {

using Engine::Vector3;

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
bool IsZero(Vector3 vector) {
    return Engine::SquaredLength(vector) < 9.99999944e-11f;
}

/// The value shaped by its curve at `along`, when the curve has keys.
float Shaped(float value, const Engine::Curve& curve, float along) {
    return curve.Keys().empty() ? value : value * curve.Evaluate(along);
}

}  // namespace

// A chain without a root is registered all the same; the manager's PrepareJob passes over it while
// m_Root is empty.
void BoneChainSettings::Start() {
    SetupParticles();
    if (!m_Root) {
        Base::LogWarning("The bone chain on \"{}\" has no root bone, and is not simulated", GetTransform()->Path());
    }
    BoneChainManager::GetInstance().Add2BoneChainList(*this);
    m_registered = true;
}

// Also takes the object's position afresh, so a move made while the component was disabled does
// not enter the next objectMove.
void BoneChainSettings::OnEnable() {
    ResetParticlesPosition();
}

void BoneChainSettings::OnDisable() {
    InitTransforms();
}

// Waits for the scheduled jobs of all chains, not just this one's. Needed before the arrays are
// resized, cleared or rewritten, since a running job may be using them.
void BoneChainSettings::WaitForJobs() {
    if (BoneChainManager* manager = BoneChainManager::Existing()) {
        manager->CompletePendingJobs();
    }
}

// The wait comes first because clearing the vectors would pull memory from under a running job.
// m_registered keeps a chain that was not started from asking to be removed.
void BoneChainSettings::OnDestroy() {
    WaitForJobs();
    m_accumulateTime.clear();
    m_particleData.clear();
    m_particleUpdate.clear();
    m_particleWrite.clear();
    m_sphereCollider.clear();
    m_colliderMat.clear();
    if (BoneChainManager* manager = BoneChainManager::Existing(); manager && m_registered) {
        manager->RemoveBoneChain(*this);
    }
    m_registered = false;
}

// Without this reset, a bone that no animation writes would still hold last frame's simulated
// placement, and SetupFrameStruct would take that for the animated pose.
void BoneChainSettings::Update() {
    if (m_UpdateMode != UpdateMode::AnimatePhysics && m_Weight > 0.0f && !IsSwitchedOff()) {
        InitTransforms();
    }
}

void BoneChainSettings::FixedUpdate() {
    if (m_UpdateMode == UpdateMode::AnimatePhysics && m_Weight > 0.0f && !IsSwitchedOff()) {
        InitTransforms();
    }
}

// Builds the particles from the bones as they stand now, so the current local placements become
// the rest pose.
void BoneChainSettings::SetupParticles() {
    WaitForJobs();
    m_Particles.clear();
    if (!m_Root) {
        return;
    }
    const Transform& own = *GetTransform();
    m_ObjectScale = std::abs(own.WorldScale().x);
    m_ObjectPrevPosition = own.Position();
    // Cleared before the walk, because AppendParticles only ever raises it.
    m_BoneTotalLength = 0.0f;
    AppendParticles(m_Root.Get(), -1, 0.0f);

    const std::size_t count = m_Particles.size();
    m_accumulateTime.assign(1, 0.0f);
    m_particleData.assign(count, {});
    m_particleUpdate.assign(count, {});
    m_particleWrite.assign(count, {});
    // Must follow the resizing above: with differing sizes InitJobStruct returns without filling
    // anything. It also works out m_LocalGravity, which is copied into m_rootData below.
    UpdateParameters();

    m_rootData.objectScale = m_ObjectScale;
    m_rootData.gravity = m_Gravity;
    m_rootData.updateRate = m_UpdateRate;
    m_rootData.localGravity = m_LocalGravity;
    m_rootData.force = m_Force;
    m_rootData.weight = m_Weight;
}

bool BoneChainSettings::IsExcluded(const Transform& bone) const {
    return std::any_of(m_Exclusions.begin(), m_Exclusions.end(),
                       [&](const Handle<Transform>& excluded) { return excluded.Get() == &bone; });
}

// A null bone asks for an end point, which needs a valid parentIndex whose bone exists. The
// particle is pushed before the recursion into its children, and that gives parents the smaller
// index.
void BoneChainSettings::AppendParticles(Transform* bone, int parentIndex, float boneLength) {
    Particle particle;
    particle.m_Transform = bone;
    particle.m_ParentIndex = parentIndex;
    if (bone) {
        particle.m_Position = particle.m_PrevPosition = bone->Position();
        particle.m_InitLocalPosition = bone->LocalPosition();
        particle.m_InitLocalRotation = bone->LocalRotation();
    } else {
        const Transform& parentBone = *m_Particles[parentIndex].m_Transform;
        if (m_EndLength > 0.0f) {
            const Handle<Transform> grandparent = parentBone.Parent();
            // Continues the line from the grandparent through the parent. With no rotation or
            // scale, a parent at y = 5 and a grandparent at y = 3 give a target of y = 7, an
            // offset of 2, and an m_EndLength of 1.5 makes it 3.
            particle.m_EndOffset =
                grandparent
                    ? parentBone.PointToLocal(parentBone.Position() * 2.0f - grandparent->Position()) * m_EndLength
                    : Vector3{m_EndLength, 0.0f, 0.0f};
        } else {
            particle.m_EndOffset =
                parentBone.PointToLocal(parentBone.Position() + GetTransform()->DirectionToWorld(m_EndOffset));
        }
        particle.m_Position = particle.m_PrevPosition = parentBone.PointToWorld(particle.m_EndOffset);
        particle.m_IsEndPoint = true;
    }
    // boneLength arrives as the parent's length and leaves as this particle's, so the children add
    // to it in turn. The root skips this and stays at 0.
    if (parentIndex >= 0) {
        boneLength += glm::distance(m_Particles[parentIndex].m_Transform->Position(), particle.m_Position);
        particle.m_BoneLength = boneLength;
        m_BoneTotalLength = std::max(m_BoneTotalLength, boneLength);
    }
    const int index = static_cast<int>(m_Particles.size());
    m_Particles.push_back(particle);
    if (!bone) {
        return;
    }
    const bool endPoints = m_EndLength > 0.0f || !IsZero(m_EndOffset);
    const std::vector<Transform*> children(bone->Children().begin(), bone->Children().end());
    // Excluding a child cuts off its whole subtree. Its end point, if wanted, hangs from this
    // bone, so a bone with only excluded children is not treated as a leaf below.
    for (Transform* child : children) {
        if (!IsExcluded(*child)) {
            AppendParticles(child, index, boneLength);
        } else if (endPoints) {
            AppendParticles(nullptr, index, boneLength);
        }
    }
    if (children.empty() && endPoints) {
        AppendParticles(nullptr, index, boneLength);
    }
}

// Works from the component's current values, not from the particles' earlier ones, so repeated
// calls do not compound the curves.
void BoneChainSettings::UpdateParameters() {
    if (!m_Root) {
        return;
    }
    m_LocalGravity = m_Root->DirectionToLocal(m_Gravity);
    for (Particle& particle : m_Particles) {
        particle.m_Damping = m_Damping;
        particle.m_Elasticity = m_Elasticity;
        particle.m_Stiffness = m_Stiffness;
        particle.m_Inert = m_Inert;
        particle.m_Radius = m_Radius;
        // A particle 0.5 along a chain of length 2 reads its curves at 0.25. A chain of a single
        // bone has length 0; it skips the curves, which also avoids dividing by zero.
        if (m_BoneTotalLength > 0.0f) {
            const float along = particle.m_BoneLength / m_BoneTotalLength;
            particle.m_Damping = Shaped(particle.m_Damping, m_DampingDistrib, along);
            particle.m_Elasticity = Shaped(particle.m_Elasticity, m_ElasticityDistrib, along);
            particle.m_Stiffness = Shaped(particle.m_Stiffness, m_StiffnessDistrib, along);
            particle.m_Inert = Shaped(particle.m_Inert, m_InertDistrib, along);
            particle.m_Radius = Shaped(particle.m_Radius, m_RadiusDistrib, along);
        }
        // Clamped after shaping, because a curve may carry the product out of range.
        particle.m_Damping = Engine::Clamp01(particle.m_Damping);
        particle.m_Elasticity = Engine::Clamp01(particle.m_Elasticity);
        particle.m_Stiffness = Engine::Clamp01(particle.m_Stiffness);
        particle.m_Inert = Engine::Clamp01(particle.m_Inert);
        particle.m_Radius = std::max(particle.m_Radius, 0.0f);
    }
    InitJobStruct();
}

// Refills the job's arrays from m_Particles, so positions already simulated in m_particleWrite are
// replaced by those held there. It does nothing until SetupParticles has sized the arrays.
void BoneChainSettings::InitJobStruct() {
    if (m_particleData.size() != m_Particles.size() || m_Particles.empty()) {
        return;
    }
    // UpdateParameters can be called at a time when jobs are running, so the wait is repeated here
    // and not left to SetupParticles.
    WaitForJobs();
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        const Particle& particle = m_Particles[i];
        const Transform* bone = particle.m_Transform.Get();
        m_particleData[i] = {particle.m_ParentIndex,        particle.m_Inert,      particle.m_Damping,
                             particle.m_Stiffness,          particle.m_Elasticity, particle.m_EndOffset,
                             bone ? bone->ChildCount() : 0, particle.m_Radius,     particle.m_IsEndPoint};
        m_particleWrite[i] = {particle.m_Position, particle.m_PrevPosition,
                              bone ? bone->Rotation() : Engine::Quaternion{0.0f, 0.0f, 0.0f, 0.0f}};
    }
    BuildColliders();
}

// Fills two pairs of lists that must stay in step: m_sphereCollider with m_colliderSources, and
// colliderUpdateTransform with m_colliderMat.
void BoneChainSettings::BuildColliders() {
    m_sphereCollider.clear();
    m_colliderSources.clear();
    colliderUpdateTransform.clear();
    int missing = 0;
    for (const Handle<AnimJobBoneChains::BoneChainCollider>& collider : m_Colliders) {
        if (!collider) {
            ++missing;
            continue;
        }
        BoneChainSphereColliderJob entry;
        // Copies only the shape part of the entry; the two indices are set below.
        static_cast<AnimJobBoneChains::BoneColliderShape&>(entry) = collider->Shape();
        const Handle<Transform> carrier = collider->GetTransform();
        const auto onBone = std::find_if(m_Particles.begin(), m_Particles.end(),
                                         [&](const Particle& particle) { return particle.m_Transform == carrier; });
        // A collider on one of the chain's bones refers to that particle and needs no matrix. For
        // three colliders, the first on particle 2 and the others elsewhere, the parent indices
        // are 2, 0, 0 and the matrix indices -1, 0, 1.
        if (onBone != m_Particles.end()) {
            entry.m_parentIndex = static_cast<std::int32_t>(onBone - m_Particles.begin());
            entry.m_colliderMatIndex = -1;
        } else {
            entry.m_parentIndex = 0;
            entry.m_colliderMatIndex = static_cast<std::int32_t>(colliderUpdateTransform.size());
            colliderUpdateTransform.push_back(carrier);
        }
        m_sphereCollider.push_back(entry);
        m_colliderSources.push_back(collider);
    }
    // The matrices stay zero until SetupFrameStruct copies in the carriers' placements.
    m_colliderMat.assign(colliderUpdateTransform.size(), Engine::Matrix4(0.0f));
    if (missing > 0) {
        Base::LogWarning("The bone chain on \"{}\" leaves out {} of its {} colliders, which are missing or destroyed",
                         GetTransform()->Path(), missing, m_Colliders.size());
    }
}

// Returns -1 for no frame. The distance check comes before the early return, so a chain that was
// too far away can be switched on again. Writing the weight test as a negated comparison also
// stops a NaN weight.
float BoneChainSettings::NeedUpdate() {
    if (m_DistantDisable) {
        CheckDistance();
    }
    if (!(m_Weight > 0.0f) || IsSwitchedOff()) {
        return -1.0f;
    }
    return m_UpdateMode == UpdateMode::UnscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
}

// Call it once per simulated frame: the object's move is measured from the previous call, so a
// second call would find no move. The chain's earlier job must be finished, as its arrays are
// overwritten.
void BoneChainSettings::SetupFrameStruct() {
    const Vector3 position = GetTransform()->Position();
    m_rootData.objectMove = position - m_ObjectPrevPosition;
    m_ObjectPrevPosition = position;
    // Parents come before their children, so each bone's world rotation is its parent's times its own, and its matrix
    // is worked out from its parent's, which is fresh by then: a walk up the hierarchy for each bone would cost the
    // square of the chain's depth.
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        const Transform* bone = m_Particles[i].m_Transform.Get();
        if (!bone) {
            continue;
        }
        const Engine::Quaternion rotation =
            IsParentBone(i, *bone) ? m_particleUpdate[m_Particles[i].m_ParentIndex].oriRotation * bone->LocalRotation()
                                   : bone->Rotation();
        const Engine::Matrix4& matrix = bone->LocalToWorld();
        Vector3 scale = bone->LocalScale();
        // Turning the matrix back by the rotation leaves the world scale on its diagonal. A bone
        // turned by 90 degrees with world scale (2, 1, 1) gives 2, 1, 1. Without a parent, the
        // local scale already is the world scale.
        if (bone->Parent()) {
            const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(rotation)) * glm::mat3(matrix);
            scale = {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
        }
        m_particleUpdate[i] = {Vector3(matrix[3]), rotation, scale};
    }
    // Rebuilding must come before the matrices are copied, since it resizes and zeroes them. It
    // also drops the dead entry from m_colliderSources, so one destroyed collider causes one
    // rebuild and not one per frame.
    const bool colliderGone =
        std::any_of(m_colliderSources.begin(), m_colliderSources.end(), [](const auto& collider) { return !collider; });
    if (colliderGone) {
        BuildColliders();
    }
    for (std::size_t k = 0; k < colliderUpdateTransform.size(); ++k) {
        if (const Transform* carrier = colliderUpdateTransform[k].Get()) {
            m_colliderMat[k] = carrier->LocalToWorld();
        }
    }
}

// False for the root, and for a bone moved under another parent since the build; callers then read
// the rotation from the scene instead of from the parent particle.
bool BoneChainSettings::IsParentBone(std::size_t index, const Transform& bone) const {
    const int parentIndex = m_Particles[index].m_ParentIndex;
    return parentIndex >= 0 && m_Particles[parentIndex].m_Transform.Get() == bone.Parent().Get();
}

void BoneChainSettings::ApplyParticlesToTransforms() {
    // Comes to 0 once OnDestroy has emptied the job arrays, so nothing is written then.
    const auto count = static_cast<int>(std::min(m_Particles.size(), m_particleWrite.size()));
    if (count == 0) {
        return;
    }
    m_appliedRotation.resize(m_Particles.size());
    for (int i = 0; i < count; ++i) {
        Transform* bone = m_Particles[i].m_Transform.Get();
        if (!bone) {
            continue;
        }
        const Handle<Transform> parent = bone->Parent();
        // Parents are written first, so a parent bone's world rotation is the one that was just given to it.
        const Engine::Quaternion parentRotation = !parent ? Engine::kIdentityRotation
                                                  : IsParentBone(i, *bone)
                                                      ? m_appliedRotation[m_Particles[i].m_ParentIndex]
                                                      : parent->Rotation();
        // The root is turned, and so is each later bone except the last particle's, which keeps
        // its local rotation. With four bones, 0 to 2 are turned and 3 is not; a single bone is
        // turned because it is the root.
        const bool turned = i == 0 || i < count - 1;
        const Engine::Quaternion local =
            turned ? glm::conjugate(parentRotation) * m_particleWrite[i].rotation : bone->LocalRotation();
        Vector3 position = bone->LocalPosition();
        // The root keeps its local position and only receives a rotation.
        if (i > 0) {
            position = m_particleWrite[i].position;
            if (parent) {
                const Engine::Matrix4& toWorld = parent->LocalToWorld();
                // A parent scaled to zero has no inverse, and the mapped point comes out infinite
                // or NaN. Adding the three components lets one test catch either in any of them;
                // PointToLocal is used then.
                const Vector3 mapped = Engine::MapPoint(glm::affineInverse(toWorld), position);
                position = std::isfinite(mapped.x + mapped.y + mapped.z) ? mapped : parent->PointToLocal(position);
            }
        }
        bone->SetLocalPlacement(position, local, bone->LocalScale());
        // Built from the rotation actually written, not from the simulated one, so it also holds
        // for a bone that was not turned. A destroyed bone leaves its slot alone, and its former
        // children fail IsParentBone.
        m_appliedRotation[i] = parentRotation * local;
    }
}

// A refused weight leaves the chain as it was, since the check comes before any change.
void BoneChainSettings::SetWeight(float w) {
    if (!std::isfinite(w)) {
        throw std::invalid_argument(fmt::format(
            "SetWeight: the weight {} of the bone chain on \"{}\" is not a finite number", w, GetTransform()->Path()));
    }
    if (w == m_Weight) {
        return;
    }
    if (w == 0.0f) {
        InitTransforms();
    } else if (m_Weight == 0.0f) {
        // While the weight is 0 no frame is gathered, so m_ObjectPrevPosition grows stale.
        // Renewing it keeps the whole distance moved meanwhile out of the next objectMove.
        ResetParticlesPosition();
    }
    // Both copies must change together: m_Weight decides whether the chain runs, and the one in
    // m_rootData goes to the job.
    m_Weight = w;
    m_rootData.weight = w;
}

// Falls back to the main camera when no reference object is set or left. With neither, the earlier
// on or off state stands.
void BoneChainSettings::CheckDistance() {
    Handle<Transform> reference = m_ReferenceObject;
    if (!reference) {
        if (const Handle<Engine::Camera> camera = Engine::Camera::Main()) {
            reference = camera->GetTransform();
        }
    }
    if (!reference) {
        return;
    }
    const float squared = Engine::SquaredLength(reference->Position() - GetTransform()->Position());
    const bool off = squared > m_DistanceToObject * m_DistanceToObject;
    // Acts only when the state changes. With a limit of 20, a squared distance above 400 switches
    // the chain off, and exactly 400 leaves it on.
    if (off != m_DistantDisabled) {
        if (!off) {
            ResetParticlesPosition();
        }
        m_DistantDisabled = off;
    }
}

// Only for an end point, whose parent index is valid. If the parent bone is gone, the last known
// position is kept.
Vector3 BoneChainSettings::EndPointPosition(const Particle& particle) const {
    const Handle<Transform>& parentBone = m_Particles[particle.m_ParentIndex].m_Transform;
    return parentBone ? parentBone->PointToWorld(particle.m_EndOffset) : particle.m_Position;
}

// Sets the current and previous positions alike, leaving no motion between them. A destroyed
// bone's particle is left as it is.
void BoneChainSettings::ResetParticlesPosition() {
    for (Particle& particle : m_Particles) {
        if (particle.m_IsEndPoint) {
            particle.m_Position = particle.m_PrevPosition = EndPointPosition(particle);
        } else if (particle.m_Transform) {
            particle.m_Position = particle.m_PrevPosition = particle.m_Transform->Position();
        }
    }
    m_ObjectPrevPosition = GetTransform()->Position();
}

// Restores local placement only, with the bone's present scale; destroyed bones and end points
// have no transform and are passed over.
void BoneChainSettings::InitTransforms() {
    for (const Particle& particle : m_Particles) {
        if (Transform* bone = particle.m_Transform.Get()) {
            bone->SetLocalPlacement(particle.m_InitLocalPosition, particle.m_InitLocalRotation, bone->LocalScale());
        }
    }
}

}  // namespace Torvik::BoneChains
