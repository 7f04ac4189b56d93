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

using Engine::Vector3;

void BoneChainSettings::Start() {
    SetupParticles();
    if (!m_Root) {
        Base::LogWarning("The bone chain on \"{}\" has no root bone, and is not simulated", GetTransform()->Path());
    }
    BoneChainManager::GetInstance().Add2BoneChainList(*this);
    m_registered = true;
}

void BoneChainSettings::OnEnable() {
    ResetParticlesPosition();
}

void BoneChainSettings::OnDisable() {
    InitTransforms();
}

void BoneChainSettings::WaitForJobs() {
    if (BoneChainManager* manager = BoneChainManager::Existing()) {
        manager->CompletePendingJobs();
    }
}

void BoneChainSettings::OnDestroy() {
    WaitForJobs();
    m_accumulateTime.clear();
    m_particleData.clear();
    m_particleUpdate.clear();
    m_particleWrite.clear();
    m_sphereCollider.clear();
    m_colliderMat.clear();
    m_chainPlacement.clear();
    m_bonePlacement.clear();
    m_boneFrame.clear();
    if (BoneChainManager* manager = BoneChainManager::Existing(); manager && m_registered) {
        manager->RemoveBoneChain(*this);
    }
    m_registered = false;
}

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

void BoneChainSettings::SetupParticles() {
    WaitForJobs();
    m_Particles.clear();
    if (!m_Root) {
        return;
    }
    const Transform& own = *GetTransform();
    m_ObjectScale = std::abs(own.WorldScale().x);
    m_ObjectPrevPosition = own.Position();
    m_BoneTotalLength = BuildParticles(m_Particles, *m_Root, own, {m_EndLength, m_EndOffset, m_Exclusions});

    const std::size_t count = m_Particles.size();
    m_accumulateTime.assign(1, 0.0f);
    m_particleData.assign(count, {});
    m_particleUpdate.assign(count, {});
    m_particleWrite.assign(count, {});
    m_chainPlacement.assign(1, {});
    m_bonePlacement.assign(count, {});
    m_boneFrame.assign(count, {});
    m_appliedRotation.assign(count, Engine::kIdentityRotation);
    UpdateParameters();

    m_rootData.objectScale = m_ObjectScale;
    m_rootData.gravity = m_Gravity;
    m_rootData.updateRate = m_UpdateRate;
    m_rootData.localGravity = m_LocalGravity;
    m_rootData.force = m_Force;
    m_rootData.weight = m_Weight;
}

void BoneChainSettings::UpdateParameters() {
    if (!m_Root) {
        return;
    }
    m_LocalGravity = m_Root->DirectionToLocal(m_Gravity);
    ShapeParticles(*this, m_Particles, m_BoneTotalLength);
    InitJobStruct();
}

void BoneChainSettings::InitJobStruct() {
    if (m_particleData.size() != m_Particles.size() || m_Particles.empty()) {
        return;
    }
    WaitForJobs();
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        m_particleData[i] = DataOf(m_Particles[i]);
        m_particleWrite[i] = WriteOf(m_Particles[i]);
    }
    BuildColliders();
}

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
        static_cast<AnimJobBoneChains::BoneColliderShape&>(entry) = collider->Shape();
        const Handle<Transform> carrier = collider->GetTransform();
        const auto onBone = std::find_if(m_Particles.begin(), m_Particles.end(),
                                         [&](const Particle& particle) { return particle.m_Transform == carrier; });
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
    m_colliderMat.assign(colliderUpdateTransform.size(), Engine::Matrix4(0.0f));
    if (missing > 0) {
        Base::LogWarning("The bone chain on \"{}\" leaves out {} of its {} colliders, which are missing or destroyed",
                         GetTransform()->Path(), missing, m_Colliders.size());
    }
}

float BoneChainSettings::NeedUpdate() {
    if (m_DistantDisable) {
        CheckDistance();
    }
    if (!(m_Weight > 0.0f) || IsSwitchedOff()) {
        return -1.0f;
    }
    return m_UpdateMode == UpdateMode::UnscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
}

bool BoneChainSettings::GatherFrame(bool posesInJob) {
    const Vector3 position = GetTransform()->Position();
    m_rootData.objectMove = position - m_ObjectPrevPosition;
    m_ObjectPrevPosition = position;
    m_placedInJob = posesInJob && GatherPlacements();
    if (!m_placedInJob) {
        GatherPoses();
    }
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
    return m_placedInJob;
}

bool BoneChainSettings::GatherPlacements() {
    if (m_bonePlacement.size() != m_Particles.size() || m_chainPlacement.size() != 1 || m_Particles.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        const Transform* bone = m_Particles[i].m_Transform.Get();
        if (!bone) {
            m_bonePlacement[i].bone = false;
            continue;
        }
        if (i > 0 && !IsParentBone(i, *bone)) {
            return false;
        }
        m_bonePlacement[i] = {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale(), true};
    }
    ChainPlacement& chain = m_chainPlacement[0];
    chain = {};
    if (const Transform* root = m_Particles[0].m_Transform.Get()) {
        if (const Transform* parent = root->Parent().Get()) {
            chain.parentToWorld = parent->LocalToWorld();
            chain.parentRotation = parent->Rotation();
            chain.hasParent = true;
        }
    }
    return true;
}

void BoneChainSettings::GatherPoses() {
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
        if (bone->Parent()) {
            const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(rotation)) * glm::mat3(matrix);
            scale = {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
        }
        m_particleUpdate[i] = {Vector3(matrix[3]), rotation, scale};
    }
}

void BoneChainSettings::ApplyJobResult() {
    bool placed = m_placedInJob && m_chainPlacement.size() == 1 && m_chainPlacement[0].placed;
    if (placed) {
        // Another chain's write-back may have moved the bone that this chain hangs from since the gather.
        const ChainPlacement& chain = m_chainPlacement[0];
        const Transform* root = m_Particles[0].m_Transform.Get();
        const Transform* parent = root ? root->Parent().Get() : nullptr;
        placed = (parent != nullptr) == chain.hasParent && (!parent || parent->LocalToWorld() == chain.parentToWorld);
    }
    m_placedInJob = false;
    if (!placed) {
        ApplyParticlesToTransforms();
        return;
    }
    for (std::size_t i = 0; i < m_bonePlacement.size(); ++i) {
        const BonePlacement& placement = m_bonePlacement[i];
        if (Transform* bone = m_Particles[i].m_Transform.Get(); bone && placement.bone) {
            bone->SetLocalPlacement(placement.position, placement.rotation, placement.scale);
        }
    }
}

bool BoneChainSettings::IsParentBone(std::size_t index, const Transform& bone) const {
    const int parentIndex = m_Particles[index].m_ParentIndex;
    return parentIndex >= 0 && m_Particles[parentIndex].m_Transform == bone.Parent();
}

void BoneChainSettings::ApplyParticlesToTransforms() {
    const auto count = static_cast<int>(std::min(m_Particles.size(), m_particleWrite.size()));
    if (count == 0) {
        return;
    }
    m_appliedRotation.resize(m_Particles.size(), Engine::kIdentityRotation);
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
        const bool turned = i == 0 || i < count - 1;
        const Engine::Quaternion local =
            turned ? glm::conjugate(parentRotation) * m_particleWrite[i].rotation : bone->LocalRotation();
        Vector3 position = bone->LocalPosition();
        if (i > 0) {
            position = m_particleWrite[i].position;
            if (parent) {
                const Engine::Matrix4& toWorld = parent->LocalToWorld();
                const Vector3 mapped = Engine::MapPoint(glm::affineInverse(toWorld), position);
                position = std::isfinite(mapped.x + mapped.y + mapped.z) ? mapped : parent->PointToLocal(position);
            }
        }
        bone->SetLocalPlacement(position, local, bone->LocalScale());
        m_appliedRotation[i] = parentRotation * local;
    }
}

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
        ResetParticlesPosition();
    }
    m_Weight = w;
    m_rootData.weight = w;
}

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
    const bool off = IsFartherThan(*reference, *GetTransform(), m_DistanceToObject);
    if (off != m_DistantDisabled) {
        if (!off) {
            ResetParticlesPosition();
        }
        m_DistantDisabled = off;
    }
}

void BoneChainSettings::ResetParticlesPosition() {
    ResetParticles(m_Particles);
    m_ObjectPrevPosition = GetTransform()->Position();
}

void BoneChainSettings::InitTransforms() {
    RestoreRestPose(m_Particles);
}

}  // namespace Torvik::BoneChains
