#include "media/bonechains/bone_chain_animation_job.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/pose_graph.h"
#include "engine/graphics/camera.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "media/bonechains/bone_chain_step.h"

namespace Torvik::AnimJobBoneChains {
namespace {

using BoneChains::ChainView;
using BoneChains::RestFrame;
using BoneChains::StepParameters;
using Engine::Handle;
using Engine::Transform;

constexpr Quaternion kNoRotation{0.0f, 0.0f, 0.0f, 0.0f};

Handle<Engine::AnimationController> FindController(Transform& from) {
    for (Handle<Transform> at = &from; at; at = at->Parent()) {
        if (const auto controller = at->Owner()->GetComponent<Engine::AnimationController>()) {
            return controller;
        }
    }
    return nullptr;
}

/// Writes the simulated rotations and positions to the bones: the root is only turned, the last particle only placed.
template <class Place, class Turn>
void WriteBones(std::span<const ParticleData> data, std::span<const ParticleWrite> write, const Place& place,
                const Turn& turn) {
    const int count = static_cast<int>(write.size());
    for (int i = 0; i < count; ++i) {
        if (data[i].endPoint) {
            continue;
        }
        if (i > 0) {
            place(i, write[i].position);
        }
        if (i == 0 || i < count - 1) {
            turn(i, write[i].rotation);
        }
    }
}

}  // namespace

void BoneChainAnimationJob::ProcessAnimation(Engine::PoseStream& stream) {
    const int count = static_cast<int>(particleWrite.size());
    if (count == 0 || !stream.IsValid(objectHandle)) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!particleData[i].endPoint && !stream.IsValid(particleHandles[i])) {
            return;
        }
    }
    const Vector3 position = stream.GetPosition(objectHandle);
    rootData.objectMove = position - rootData.objectPrevPosition;
    rootData.objectPrevPosition = position;
    const int steps = BoneChains::CountSteps(rootData.accumulateTime, stream.DeltaTime(), rootData.updateRate);

    for (int i = 0; i < count; ++i) {
        if (!particleData[i].endPoint) {
            const Engine::TransformStreamHandle bone = particleHandles[i];
            particleUpdate[i] = {stream.GetPosition(bone), stream.GetRotation(bone), stream.GetLocalScale(bone)};
        }
    }
    const auto placed = [&](std::size_t k) { return colliderLive[k] != 0 && stream.IsValid(colliderHandles[k]); };
    for (std::size_t k = 0; k < sphereCollider.size(); ++k) {
        if (placed(k)) {
            colliderMat[k] = Engine::Compose(stream.GetPosition(colliderHandles[k]),
                                             stream.GetRotation(colliderHandles[k]), colliderScale[k]);
        }
    }

    const StepParameters parameters{rootData.objectMove,   rootData.weight, rootData.objectScale, rootData.gravity,
                                    rootData.localGravity, rootData.force,  RestFrame::World};
    const auto collide = [&](Vector3& particle, float radius) {
        for (std::size_t k = 0; k < sphereCollider.size(); ++k) {
            if (placed(k)) {
                sphereCollider[k].Collide(particle, radius, colliderMat[k]);
            }
        }
    };
    BoneChains::StepChain(parameters, steps, ChainView{particleData, particleUpdate, particleWrite}, collide);
    if (steps > 0) {
        rootData.objectMove = Vector3{};
    }

    WriteBones(
        particleData, particleWrite, [&](int i, Vector3 at) { stream.SetPosition(particleHandles[i], at); },
        [&](int i, Quaternion rotation) { stream.SetRotation(particleHandles[i], rotation); });
}

BoneChainAnimationJobSettings::BoneChainAnimationJobSettings() = default;
BoneChainAnimationJobSettings::~BoneChainAnimationJobSettings() = default;

void BoneChainAnimationJobSettings::Start() {
    m_animator = FindController(*GetTransform());
    if (m_Root && m_animator && m_Root->IsInside(*m_animator->GetTransform())) {
        m_job = std::make_shared<Engine::PoseJobNode<BoneChainAnimationJob>>(BoneChainAnimationJob{});
    }
    SetupParticles();
    const std::string path = GetTransform()->Path();
    if (!m_Root) {
        Base::LogWarning("The bone chain on \"{}\" has no root bone, and is left out", path);
        return;
    }
    if (!m_job) {
        Base::LogWarning("The bone chain on \"{}\" has no animation controller above its root bone, and runs no "
                         "animation job",
                         path);
        return;
    }
    m_job->job.rootData = m_rootData;
    m_graph = std::make_shared<Engine::PoseGraph>(m_animator, Owner()->Name() + "BoneChainAnimationJob");
    m_graph->root = m_job;
    if (m_UseAnimationJob) {
        m_animator->Run(m_graph);
    }
}

void BoneChainAnimationJobSettings::OnEnable() {
    ResetParticlesPosition();
}

void BoneChainAnimationJobSettings::OnDisable() {
    BoneChains::RestoreRestPose(m_Particles);
}

void BoneChainAnimationJobSettings::OnDestroy() {
    if (m_graph && m_animator) {
        m_animator->Stop(*m_graph);
    }
    m_graph.reset();
    m_job.reset();
}

void BoneChainAnimationJobSettings::Update() {
    for (std::size_t k = 0; k < m_jobColliders.size(); ++k) {
        const BoneChainCollider* collider = m_jobColliders[k].Get();
        const bool live = collider && collider->IsEnabled();
        if (!live && m_colliderLive[k] && !collider && !std::exchange(m_toldOfCollider, true)) {
            Base::LogWarning("A collider of the bone chain on \"{}\" has been destroyed, and is left out",
                             GetTransform()->Path());
        }
        m_colliderLive[k] = live;
        if (collider) {
            m_colliderScale[k] = collider->GetTransform()->WorldScale();
        }
    }
    if (m_UpdateMode != UpdateMode::AnimatePhysics && Simulates()) {
        BoneChains::RestoreRestPose(m_Particles);
    }
}

void BoneChainAnimationJobSettings::FixedUpdate() {
    if (m_UpdateMode == UpdateMode::AnimatePhysics && Simulates()) {
        BoneChains::RestoreRestPose(m_Particles);
    }
}

void BoneChainAnimationJobSettings::LateUpdate() {
    if (m_UseAnimationJob) {
        return;
    }
    if (m_DistantDisable) {
        (void)IsDistantDisabled();
    }
    if (Simulates()) {
        UpdateBoneChains(m_UpdateMode == UpdateMode::UnscaledTime ? Engine::Time::UnscaledDelta()
                                                                  : Engine::Time::Delta());
    }
}

void BoneChainAnimationJobSettings::UpdateParameters() {
    if (m_Root) {
        m_LocalGravity = m_Root->DirectionToLocal(m_Gravity);
        BoneChains::ShapeParticles(*this, m_Particles, m_BoneTotalLength);
    }
    InitJobStruct();
}

void BoneChainAnimationJobSettings::SetWeight(float w) {
    if (!std::isfinite(w)) {
        throw std::invalid_argument(fmt::format(
            "SetWeight: the weight {} of the bone chain on \"{}\" is not a finite number", w, GetTransform()->Path()));
    }
    if (w == m_Weight) {
        return;
    }
    if (w == 0.0f) {
        BoneChains::RestoreRestPose(m_Particles);
    } else if (m_Weight == 0.0f) {
        ResetParticlesPosition();
    }
    m_Weight = w;
    m_rootData.weight = w;
}

void BoneChainAnimationJobSettings::SetupParticles() {
    m_Particles.clear();
    if (m_Root) {
        const Handle<Transform> own = GetTransform();
        m_ObjectScale = std::abs(own->WorldScale().x);
        m_ObjectPrevPosition = own->Position();
        m_ObjectMove = Vector3{};
        m_BoneTotalLength =
            BoneChains::BuildParticles(m_Particles, *m_Root, *own, {m_EndLength, m_EndOffset, m_Exclusions});
    }
    UpdateParameters();
    m_rootData = {m_Weight,  m_ObjectScale,  m_UpdateRate,
                  m_Gravity, m_LocalGravity, m_Force,
                  0.0f,      Vector3{},      GetTransform()->Position()};
}

void BoneChainAnimationJobSettings::InitJobStruct() {
    const std::size_t count = m_Particles.size();
    std::vector<ParticleData> data(count);
    std::vector<ParticleUpdate> update(count);
    std::vector<ParticleWrite> write(count);
    std::vector<Engine::TransformStreamHandle> handles(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Particle& particle = m_Particles[i];
        data[i] = BoneChains::DataOf(particle);
        write[i] = BoneChains::WriteOf(particle);
        if (m_job && particle.m_Transform) {
            handles[i] = m_animator->BindStreamTransform(particle.m_Transform);
        }
    }
    const Engine::TransformStreamHandle objectHandle =
        m_job ? m_animator->BindStreamTransform(GetTransform()) : Engine::TransformStreamHandle{};

    std::vector<Handle<BoneChainCollider>> sources;
    std::vector<BoneChainSphereColliderForAnimationJob> colliders;
    std::vector<Engine::TransformSceneHandle> colliderHandles;
    for (const Handle<BoneChainColliderBase>& entry : m_Colliders) {
        const Handle<BoneChainCollider> collider = entry.As<BoneChainCollider>();
        if (!collider) {
            Base::LogWarning("The bone chain on \"{}\" lists a collider that is missing or not a sphere or capsule, "
                             "and leaves it out",
                             GetTransform()->Path());
            continue;
        }
        sources.push_back(collider);
        static_cast<BoneColliderShape&>(colliders.emplace_back()) = collider->Shape();
        colliderHandles.push_back(m_job ? m_animator->BindSceneTransform(collider->GetTransform())
                                        : Engine::TransformSceneHandle{});
    }
    const std::size_t colliderCount = colliders.size();
    std::vector<Engine::Matrix4> colliderMat(colliderCount, Engine::Matrix4(0.0f));
    std::vector<Vector3> colliderScale(colliderCount);
    std::vector<std::uint8_t> colliderLive(colliderCount);
    for (std::size_t k = 0; k < colliderCount; ++k) {
        colliderScale[k] = sources[k]->GetTransform()->WorldScale();
        colliderLive[k] = sources[k]->IsEnabled();
    }

    // The job is between evaluations here. It is pointed at the new arrays first; moving them in keeps their storage,
    // and only then do the old arrays go. Its root data stays as it is.
    if (m_job) {
        BoneChainAnimationJob& job = m_job->job;
        job.objectHandle = objectHandle;
        job.particleHandles = handles;
        job.particleUpdate = update;
        job.particleWrite = write;
        job.particleData = data;
        job.sphereCollider = colliders;
        job.colliderHandles = colliderHandles;
        job.colliderMat = colliderMat;
        job.colliderScale = colliderScale;
        job.colliderLive = colliderLive;
    }
    m_objectHandle = objectHandle;
    m_particleData = std::move(data);
    m_particleUpdate = std::move(update);
    m_particleWrite = std::move(write);
    m_particleHandles = std::move(handles);
    m_jobColliders = std::move(sources);
    m_sphereCollider = std::move(colliders);
    m_colliderHandles = std::move(colliderHandles);
    m_colliderMat = std::move(colliderMat);
    m_colliderScale = std::move(colliderScale);
    m_colliderLive = std::move(colliderLive);
    m_mainUpdate.assign(count, ParticleUpdate{});
    m_mainWrite.assign(count, ParticleWrite{});
}

void BoneChainAnimationJobSettings::ResetParticlesPosition() {
    BoneChains::ResetParticles(m_Particles);
    m_ObjectPrevPosition = GetTransform()->Position();
}

bool BoneChainAnimationJobSettings::IsDistantDisabled() {
    Handle<Transform> reference = m_ReferenceObject;
    if (!reference) {
        if (const Handle<Engine::Camera> camera = Engine::Camera::Main()) {
            reference = camera->GetTransform();
        }
    }
    if (!reference) {
        return m_DistantDisabled;
    }
    const bool off = BoneChains::IsFartherThan(*reference, *GetTransform(), m_DistanceToObject);
    if (off != m_DistantDisabled) {
        if (!off) {
            ResetParticlesPosition();
        }
        m_DistantDisabled = off;
    }
    return m_DistantDisabled;
}

bool BoneChainAnimationJobSettings::Simulates() {
    return m_Weight > 0.0f && !(m_DistantDisable && m_DistantDisabled);
}

void BoneChainAnimationJobSettings::UpdateBoneChains(float seconds) {
    if (!m_Root || m_Particles.empty()) {
        return;
    }
    const Handle<Transform> own = GetTransform();
    m_ObjectScale = std::abs(own->WorldScale().x);
    m_ObjectMove = own->Position() - m_ObjectPrevPosition;
    m_ObjectPrevPosition = own->Position();
    const int steps = BoneChains::CountSteps(m_Time, seconds, m_UpdateRate);

    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        const Particle& particle = m_Particles[i];
        const Transform* bone = particle.m_Transform.Get();
        if (!particle.m_IsEndPoint && !bone) {
            return;
        }
        m_mainUpdate[i] =
            bone ? ParticleUpdate{bone->Position(), bone->Rotation(), bone->WorldScale()} : ParticleUpdate{};
        m_mainWrite[i] = {particle.m_Position, particle.m_PrevPosition, kNoRotation};
    }
    const StepParameters parameters{m_ObjectMove,   m_Weight, m_ObjectScale,         m_Gravity,
                                    m_LocalGravity, m_Force,  RestFrame::ParentLocal};
    const auto collide = [&](Vector3& particle, float radius) {
        for (const Handle<BoneChainColliderBase>& entry : m_Colliders) {
            if (BoneChainColliderBase* collider = entry.Get(); collider && collider->IsEnabled()) {
                collider->Collide(particle, radius);
            }
        }
    };
    BoneChains::StepChain(parameters, steps, ChainView{m_particleData, m_mainUpdate, m_mainWrite}, collide);
    if (steps > 0) {
        m_ObjectMove = Vector3{};
    }
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        m_Particles[i].m_Position = m_mainWrite[i].position;
        m_Particles[i].m_PrevPosition = m_mainWrite[i].prevPosition;
    }
    WriteBones(
        m_particleData, m_mainWrite, [&](int i, Vector3 at) { m_Particles[i].m_Transform->SetPosition(at); },
        [&](int i, Quaternion rotation) { m_Particles[i].m_Transform->SetRotation(rotation); });
}

}  // namespace Torvik::AnimJobBoneChains
