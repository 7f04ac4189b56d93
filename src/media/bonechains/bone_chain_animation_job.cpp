/*
 * Gives a chain of bones simulated motion: bones become particles, which are stepped at a fixed
 * rate and written back over the animated pose. Start builds the particle list and, from it, flat
 * arrays; after that StepChain is run either by ProcessAnimation on the pose stream or by
 * LateUpdate, through UpdateBoneChains, on the main thread. The job sees the component's arrays
 * through spans, so InitJobStruct re-points them whenever it replaces the arrays. Update refreshes
 * the collider state that the job reads, and Update or FixedUpdate puts the bones back to rest
 * between frames.
 */
#include "media/bonechains/bone_chain_animation_job.h"

#include <algorithm>
#include <cmath>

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

/// Squared lengths below this count as zero.
constexpr float kNearZero = 9.99999944e-11f;

// Takes a squared length, to spare the root: a vector 0.000001 long has 1e-12 and counts as zero.
bool IsZero(Vector3 vector) {
    return Engine::SquaredLength(vector) < kNearZero;
}

constexpr Quaternion kNoRotation{0.0f, 0.0f, 0.0f, 0.0f};

// Climbs from `from` itself to the top of the hierarchy, so the nearest controller wins; null if
// there is none.
Handle<Engine::AnimationController> FindController(Transform& from) {
    for (Handle<Transform> at = &from; at; at = at->Parent()) {
        if (const auto controller = at->Owner()->GetComponent<Engine::AnimationController>()) {
            return controller;
        }
    }
    return nullptr;
}

// The curve is a multiplier on the value, and a curve without keys leaves the value as it is.
float Shaped(float value, const Engine::Curve& curve, float along) {
    return curve.Keys().empty() ? value : value * curve.Evaluate(along);
}

/// Writes the simulated rotations and positions to the bones: the root is only turned, the last particle only placed.
template <class Place, class Turn>
void WriteBones(std::span<const ParticleData> data, std::span<const ParticleWrite> write, const Place& place,
                const Turn& turn) {
    const int count = static_cast<int>(write.size());
    // Parents come before their children in the list, so a child's position is written after its
    // parent has moved and turned, and is not carried off by it. With four bones, 0 is turned, 1
    // and 2 are placed and turned, and 3 is placed; an end point has no bone to write to.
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
    // One bone missing from the stream calls off the whole evaluation. The check runs ahead of any
    // change to `rootData`, so the last object position and the time left over stay as they were.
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
        // An end point has no bone to read; its entry stays at the default that InitJobStruct gave
        // it.
        if (!particleData[i].endPoint) {
            const Engine::TransformStreamHandle bone = particleHandles[i];
            particleUpdate[i] = {stream.GetPosition(bone), stream.GetRotation(bone), stream.GetLocalScale(bone)};
        }
    }
    // Both the loop that composes matrices and `collide` must use this same test: a collider that
    // fails it gets no new matrix, and `colliderMat` would still hold zeros or an older placement.
    const auto placed = [&](std::size_t k) { return colliderLive[k] != 0 && stream.IsValid(colliderHandles[k]); };
    for (std::size_t k = 0; k < sphereCollider.size(); ++k) {
        if (placed(k)) {
            colliderMat[k] = Engine::Compose(stream.GetPosition(colliderHandles[k]),
                                             stream.GetRotation(colliderHandles[k]), colliderScale[k]);
        }
    }

    const StepParameters parameters{rootData.objectMove,   rootData.weight, rootData.objectScale, rootData.gravity,
                                    rootData.localGravity, rootData.force,  RestFrame::World};
    // The particle is passed by reference, so each collider starts from where the one before it
    // left the particle.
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

// The order matters. The job node must exist before SetupParticles, because InitJobStruct binds
// handles and fills the job's spans only if there is one; `rootData` is copied into the job
// afterwards, because SetupParticles is what fills it. With `m_UseAnimationJob` clear, the graph
// is still built but not run.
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
    // Motion made while the component was off must not count as speed. As long as the particle
    // list is empty, this only records the object's position.
    ResetParticlesPosition();
}

void BoneChainAnimationJobSettings::OnDisable() {
    InitTransforms();
}

void BoneChainAnimationJobSettings::OnDestroy() {
    // The job's spans point into this component's vectors, so the graph is stopped before they go.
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
        // `std::exchange` stands last so that the flag is set only when a warning is really due:
        // the collider was live at the previous look and is now destroyed. One that was merely
        // disabled passes without a word.
        if (!live && m_colliderLive[k] && !collider && !std::exchange(m_toldOfCollider, true)) {
            Base::LogWarning("A collider of the bone chain on \"{}\" has been destroyed, and is left out",
                             GetTransform()->Path());
        }
        m_colliderLive[k] = live;
        // A disabled collider still has its scale refreshed; a destroyed one keeps the last scale,
        // which goes unused.
        if (collider) {
            m_colliderScale[k] = collider->GetTransform()->WorldScale();
        }
    }
    // Puts back the rest pose before the bones are read again. Otherwise a bone that the animation
    // does not drive would keep last frame's simulated pose, and the simulation would take that
    // for the animated one.
    if (m_UpdateMode != UpdateMode::AnimatePhysics && Simulates()) {
        InitTransforms();
    }
}

void BoneChainAnimationJobSettings::FixedUpdate() {
    if (m_UpdateMode == UpdateMode::AnimatePhysics && Simulates()) {
        InitTransforms();
    }
}

void BoneChainAnimationJobSettings::LateUpdate() {
    if (m_UseAnimationJob) {
        return;
    }
    // Called for its side effect: it brings `m_DistantDisabled` up to date, which Simulates reads
    // next.
    if (m_DistantDisable) {
        (void)IsDistantDisabled();
    }
    if (Simulates()) {
        // In unscaled mode the chain goes on moving at its usual speed while game time is slowed
        // or paused.
        UpdateBoneChains(m_UpdateMode == UpdateMode::UnscaledTime ? Engine::Time::UnscaledDelta()
                                                                  : Engine::Time::Delta());
    }
}

void BoneChainAnimationJobSettings::UpdateParameters() {
    if (m_Root) {
        m_LocalGravity = m_Root->DirectionToLocal(m_Gravity);
        for (Particle& particle : m_Particles) {
            particle.m_Damping = m_Damping;
            particle.m_Elasticity = m_Elasticity;
            particle.m_Stiffness = m_Stiffness;
            particle.m_Inert = m_Inert;
            particle.m_Radius = m_Radius;
            // Skipped when all the particles share one spot, as for a root alone, where the
            // division would be by zero.
            if (m_BoneTotalLength > 0.0f) {
                // Runs from 0 at the root to 1 at the end of the longest branch. With bones 0.2
                // and 0.3 long the total is 0.5, and the middle joint lies at 0.2 / 0.5 = 0.4; if
                // the damping curve gives 0.5 there, a damping of 0.1 becomes 0.05.
                const float along = particle.m_BoneLength / m_BoneTotalLength;
                particle.m_Damping = Shaped(particle.m_Damping, m_DampingDistrib, along);
                particle.m_Elasticity = Shaped(particle.m_Elasticity, m_ElasticityDistrib, along);
                particle.m_Stiffness = Shaped(particle.m_Stiffness, m_StiffnessDistrib, along);
                particle.m_Inert = Shaped(particle.m_Inert, m_InertDistrib, along);
                particle.m_Radius = Shaped(particle.m_Radius, m_RadiusDistrib, along);
            }
            // Clamped after the curves, since a curve can carry a value out of range.
            particle.m_Damping = Engine::Clamp01(particle.m_Damping);
            particle.m_Elasticity = Engine::Clamp01(particle.m_Elasticity);
            particle.m_Stiffness = Engine::Clamp01(particle.m_Stiffness);
            particle.m_Inert = Engine::Clamp01(particle.m_Inert);
            particle.m_Radius = std::max(particle.m_Radius, 0.0f);
        }
    }
    // Runs without a root as well; the particle arrays then come out empty.
    InitJobStruct();
}

void BoneChainAnimationJobSettings::SetWeight(float w) {
    if (w == m_Weight) {
        return;
    }
    // Tested against the old weight, so `m_Weight` is assigned only afterwards. Going to 0
    // restores the rest pose, because Simulates then holds back the resets in Update and
    // FixedUpdate.
    if (w == 0.0f) {
        InitTransforms();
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
        // Must be zeroed before AppendParticles, which only ever raises it to the longest branch
        // found.
        m_BoneTotalLength = 0.0f;
        m_ObjectMove = Vector3{};
        AppendParticles(m_Root, -1, 0.0f);
    }
    // Comes before `m_rootData` is filled, as it works out the `m_LocalGravity` copied there.
    UpdateParameters();
    m_rootData = {m_Weight,  m_ObjectScale,  m_UpdateRate,
                  m_Gravity, m_LocalGravity, m_Force,
                  0.0f,      Vector3{},      GetTransform()->Position()};
}

// Walks the hierarchy depth first, adding a bone before its children, so a parent's index is lower
// than those of its children. `boneLength` is passed by value: siblings all start from their
// parent's length and do not add to one another.
void BoneChainAnimationJobSettings::AppendParticles(Handle<Transform> bone, int parentIndex, float boneLength) {
    Particle particle;
    particle.m_Transform = bone;
    particle.m_ParentIndex = parentIndex;
    particle.m_Position = particle.m_PrevPosition = bone->Position();
    particle.m_InitLocalPosition = bone->LocalPosition();
    particle.m_InitLocalRotation = bone->LocalRotation();
    if (parentIndex >= 0) {
        boneLength += glm::distance(m_Particles[parentIndex].m_Transform->Position(), particle.m_Position);
        particle.m_BoneLength = boneLength;
        m_BoneTotalLength = std::max(m_BoneTotalLength, boneLength);
    }
    const int index = static_cast<int>(m_Particles.size());
    m_Particles.push_back(particle);

    const bool endsInAPoint = m_EndLength > 0.0f || !IsZero(m_EndOffset);
    const std::vector<Transform*> children(bone->Children().begin(), bone->Children().end());
    for (Transform* child : children) {
        // An excluded child is left out with everything below it, and an end point can take its
        // place to close the chain there.
        if (std::ranges::find(m_Exclusions, Handle<Transform>(child)) == m_Exclusions.end()) {
            AppendParticles(child, index, boneLength);
        } else if (endsInAPoint) {
            AppendEndPoint(index, boneLength);
        }
    }
    // A leaf bone has no child to show which way it points; the end point supplies one.
    if (children.empty() && endsInAPoint) {
        AppendEndPoint(index, boneLength);
    }
}

// Adds a particle without a bone, held as an offset in its parent bone's space so that
// EndPointPosition can place it again after the bone moves. `m_EndLength` takes precedence, and
// `m_EndOffset` counts only when it is 0 or less.
void BoneChainAnimationJobSettings::AppendEndPoint(int parentIndex, float boneLength) {
    const Transform& parent = *m_Particles[parentIndex].m_Transform;
    Particle particle;
    particle.m_IsEndPoint = true;
    particle.m_ParentIndex = parentIndex;
    if (m_EndLength > 0.0f) {
        // 2P - G is the point as far beyond the parent as the parent is from the grandparent, so
        // `m_EndLength` is here a share of that distance. With unrotated, unscaled bones at
        // heights 1 and 2 the point is at 3, which is 1 in the parent's space; a length of 0.5
        // makes the offset 0.5. Without a grandparent, the offset runs along the parent's own x
        // axis.
        const Handle<Transform> grandparent = parent.Parent();
        particle.m_EndOffset =
            grandparent ? Engine::MapPoint(parent.WorldToLocal(), 2.0f * parent.Position() - grandparent->Position()) *
                              m_EndLength
                        : Vector3(m_EndLength, 0.0f, 0.0f);
    } else {
        // `m_EndOffset` is given in the axes of this component's object, so it goes through world
        // space to reach the parent's.
        particle.m_EndOffset =
            Engine::MapPoint(parent.WorldToLocal(), parent.Position() + GetTransform()->DirectionToWorld(m_EndOffset));
    }
    particle.m_Position = particle.m_PrevPosition = Engine::MapPoint(parent.LocalToWorld(), particle.m_EndOffset);
    boneLength += glm::distance(parent.Position(), particle.m_Position);
    particle.m_BoneLength = boneLength;
    m_BoneTotalLength = std::max(m_BoneTotalLength, boneLength);
    m_Particles.push_back(particle);
}

// Rebuilds the flat arrays from the particles, with or without a job: UpdateBoneChains also uses
// `m_particleData` and the two main-thread arrays, and indexes them by particle.
void BoneChainAnimationJobSettings::InitJobStruct() {
    const std::size_t count = m_Particles.size();
    std::vector<ParticleData> data(count);
    std::vector<ParticleWrite> write(count);
    std::vector<Engine::TransformStreamHandle> handles(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Particle& particle = m_Particles[i];
        const Transform* bone = particle.m_Transform.Get();
        data[i] = {particle.m_ParentIndex,        particle.m_Inert,      particle.m_Damping,
                   particle.m_Stiffness,          particle.m_Elasticity, particle.m_EndOffset,
                   bone ? bone->ChildCount() : 0, particle.m_Radius,     particle.m_IsEndPoint};
        write[i] = {particle.m_Position, particle.m_PrevPosition, bone ? bone->Rotation() : kNoRotation};
        if (m_job && bone) {
            handles[i] = m_animator->BindStreamTransform(particle.m_Transform);
        }
    }
    if (m_job) {
        m_objectHandle = m_animator->BindStreamTransform(GetTransform());
    }

    // This list, the shapes and the handles grow together, so one index k means the same collider
    // in all of them and in the per-collider arrays sized below.
    m_jobColliders.clear();
    std::vector<BoneChainSphereColliderForAnimationJob> colliders;
    std::vector<Engine::TransformSceneHandle> colliderHandles;
    for (const Handle<BoneChainColliderBase>& entry : m_Colliders) {
        // The job takes only this kind of collider. The main-thread path goes through
        // `m_Colliders` itself and calls whatever kind is there.
        const Handle<BoneChainCollider> collider = entry.As<BoneChainCollider>();
        if (!collider) {
            Base::LogWarning("The bone chain on \"{}\" lists a collider that is missing or not a sphere or capsule, "
                             "and leaves it out",
                             GetTransform()->Path());
            continue;
        }
        m_jobColliders.push_back(collider);
        BoneChainSphereColliderForAnimationJob& placed = colliders.emplace_back();
        // Copies the shape as it is now; a later change to the collider's shape reaches the job
        // only when these arrays are built again.
        static_cast<BoneColliderShape&>(placed) = collider->Shape();
        colliderHandles.push_back(m_job ? m_animator->BindSceneTransform(collider->GetTransform())
                                        : Engine::TransformSceneHandle{});
    }
    // Taken before `colliders` is moved from below.
    const std::size_t colliderCount = colliders.size();

    // The job, if it runs, is between evaluations: it is pointed at the new arrays before the old go.
    m_particleData = std::move(data);
    m_particleWrite = std::move(write);
    m_particleHandles = std::move(handles);
    m_particleUpdate.assign(count, ParticleUpdate{});
    m_sphereCollider = std::move(colliders);
    m_colliderHandles = std::move(colliderHandles);
    m_colliderMat.assign(colliderCount, Engine::Matrix4(0.0f));
    m_colliderScale.assign(colliderCount, Vector3(1.0f));
    m_colliderLive.assign(colliderCount, 0);
    for (std::size_t k = 0; k < colliderCount; ++k) {
        m_colliderScale[k] = m_jobColliders[k]->GetTransform()->WorldScale();
        m_colliderLive[k] = m_jobColliders[k]->IsEnabled();
    }
    m_mainUpdate.assign(count, ParticleUpdate{});
    m_mainWrite.assign(count, ParticleWrite{});
    // Every span is set again, as the moves and assignments above may have given any of the
    // vectors new storage.
    if (m_job) {
        BoneChainAnimationJob& job = m_job->job;
        job.objectHandle = m_objectHandle;
        job.particleHandles = m_particleHandles;
        job.particleUpdate = m_particleUpdate;
        job.particleWrite = m_particleWrite;
        job.particleData = m_particleData;
        job.sphereCollider = m_sphereCollider;
        job.colliderHandles = m_colliderHandles;
        job.colliderMat = m_colliderMat;
        job.colliderScale = m_colliderScale;
        job.colliderLive = m_colliderLive;
    }
}

// Expects an end point, whose parent index is always valid. If the parent bone has been destroyed,
// the point stays where it was.
Vector3 BoneChainAnimationJobSettings::EndPointPosition(const Particle& particle) const {
    const Transform* parent = m_Particles[particle.m_ParentIndex].m_Transform.Get();
    return parent ? Engine::MapPoint(parent->LocalToWorld(), particle.m_EndOffset) : particle.m_Position;
}

void BoneChainAnimationJobSettings::ResetParticlesPosition() {
    // Equal current and previous positions leave a particle with no speed. A particle whose bone
    // is gone keeps its old values.
    for (Particle& particle : m_Particles) {
        if (particle.m_IsEndPoint) {
            particle.m_Position = particle.m_PrevPosition = EndPointPosition(particle);
        } else if (particle.m_Transform) {
            particle.m_Position = particle.m_PrevPosition = particle.m_Transform->Position();
        }
    }
    // Otherwise the next UpdateBoneChains would take the whole distance covered meanwhile for one
    // frame's move.
    m_ObjectPrevPosition = GetTransform()->Position();
}

void BoneChainAnimationJobSettings::InitTransforms() {
    // The rest pose is the local pose that AppendParticles recorded; end points have no transform
    // and are passed over.
    for (const Particle& particle : m_Particles) {
        if (Transform* bone = particle.m_Transform.Get()) {
            bone->SetLocalPosition(particle.m_InitLocalPosition);
            bone->SetLocalRotation(particle.m_InitLocalRotation);
        }
    }
}

bool BoneChainAnimationJobSettings::IsDistantDisabled() {
    Handle<Transform> reference = m_ReferenceObject;
    if (!reference) {
        if (const Handle<Engine::Camera> camera = Engine::Camera::Main()) {
            reference = camera->GetTransform();
        }
    }
    // With neither a reference object nor a main camera there is nothing to measure, so the last
    // answer stands.
    if (!reference) {
        return m_DistantDisabled;
    }
    const Vector3 apart = reference->Position() - GetTransform()->Position();
    // Squares are compared, which spares a root: with a distance of 20 the limit is 400, so 21
    // away (441) is off and exactly 20 is still on.
    const bool off = Engine::SquaredLength(apart) > m_DistanceToObject * m_DistanceToObject;
    if (off != m_DistantDisabled) {
        // On coming back into range the particles start from the current pose, not from where they
        // stopped.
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
        // A destroyed bone ends the frame before anything is stepped or written, and that is also
        // why the writes at the end can dereference `m_Transform` unchecked.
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
    // The particles carry the state from frame to frame on this path; `m_mainWrite` is filled from
    // them again next time.
    for (std::size_t i = 0; i < m_Particles.size(); ++i) {
        m_Particles[i].m_Position = m_mainWrite[i].position;
        m_Particles[i].m_PrevPosition = m_mainWrite[i].prevPosition;
    }
    WriteBones(
        m_particleData, m_mainWrite, [&](int i, Vector3 at) { m_Particles[i].m_Transform->SetPosition(at); },
        [&](int i, Quaternion rotation) { m_Particles[i].m_Transform->SetRotation(rotation); });
}

}  // namespace Torvik::AnimJobBoneChains
