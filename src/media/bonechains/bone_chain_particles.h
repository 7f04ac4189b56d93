#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/curve.h"
#include "engine/scene/transform.h"
#include "media/bonechains/bone_chain_records.h"

/// The particles of a bone chain, as both chain components build and keep them on the main thread: one per bone under
/// the root, depth first, and an end point after each leaf or left-out bone when the chain asks for end points.
namespace Torvik::BoneChains {

using Engine::Handle;
using Engine::Transform;

/// One simulated point: a bone, or an end point placed after a leaf bone.
struct ChainParticle {
    /// Null for an end point, and for a bone that has been destroyed since.
    Handle<Transform> m_Transform;
    std::int32_t m_ParentIndex = -1;
    float m_Damping = 0.0f;
    float m_Elasticity = 0.0f;
    float m_Stiffness = 0.0f;
    float m_Inert = 0.0f;
    float m_Radius = 0.0f;
    /// Along the chain from the root to here.
    float m_BoneLength = 0.0f;
    Vector3 m_Position{};
    Vector3 m_PrevPosition{};
    /// An end point's place in its parent bone's space.
    Vector3 m_EndOffset{};
    Vector3 m_InitLocalPosition{};
    Quaternion m_InitLocalRotation = Engine::kIdentityRotation;
    /// Told apart by this, since a bone may be destroyed and an end point's offset may come out zero.
    bool m_IsEndPoint = false;
};

/// Where a chain's end points go.
struct EndPoints {
    /// Above 0: the last bone continued by this many times its own length.
    float length = 0.0f;
    /// Otherwise, when not zero: this offset in the directions of the chain's own object.
    Vector3 offset{};
    std::span<const Handle<Transform>> exclusions;
};

/// Squared lengths below this count as zero.
inline constexpr float kNearZero = 9.99999944e-11f;

[[nodiscard]] inline bool IsNearZero(Vector3 vector) {
    return Engine::SquaredLength(vector) < kNearZero;
}

/// The particles of the bones under `root`, placed as they stand. `own` is the chain's object. Gives the longest
/// length from the root to a particle.
[[nodiscard]] float BuildParticles(std::vector<ChainParticle>& particles, Transform& root, const Transform& own,
                                   const EndPoints& ends);

/// The value shaped by its curve at `along`, when the curve has keys.
[[nodiscard]] float Shaped(float value, const Engine::Curve& curve, float along);

/// Gives every particle the chain's damping, elasticity, stiffness, inertia and radius, each shaped by its curve along
/// the chain (when `boneTotalLength` is above 0) and kept to 0..1, the radius to 0 or more.
template <class Chain>
void ShapeParticles(const Chain& chain, std::span<ChainParticle> particles, float boneTotalLength) {
    for (ChainParticle& particle : particles) {
        const float along = boneTotalLength > 0.0f ? particle.m_BoneLength / boneTotalLength : 0.0f;
        const auto shape = [&](float value, const Engine::Curve& curve) {
            return boneTotalLength > 0.0f ? Shaped(value, curve, along) : value;
        };
        particle.m_Damping = Engine::Clamp01(shape(chain.m_Damping, chain.m_DampingDistrib));
        particle.m_Elasticity = Engine::Clamp01(shape(chain.m_Elasticity, chain.m_ElasticityDistrib));
        particle.m_Stiffness = Engine::Clamp01(shape(chain.m_Stiffness, chain.m_StiffnessDistrib));
        particle.m_Inert = Engine::Clamp01(shape(chain.m_Inert, chain.m_InertDistrib));
        particle.m_Radius = std::max(shape(chain.m_Radius, chain.m_RadiusDistrib), 0.0f);
    }
}

/// A particle's constant parameters for the step.
[[nodiscard]] ParticleData DataOf(const ChainParticle& particle);
/// A particle's state as the step starts from it; an end point's rotation is all zero.
[[nodiscard]] ParticleWrite WriteOf(const ChainParticle& particle);

/// Every particle back on its bone, or on its parent bone's offset; the simulation starts again from there.
void ResetParticles(std::span<ChainParticle> particles);
/// Every bone that still exists back to the local placement that it had when the chain was built.
void RestoreRestPose(std::span<const ChainParticle> particles);

/// Whether `reference` is farther than `distance` from `own`.
[[nodiscard]] bool IsFartherThan(const Transform& reference, const Transform& own, float distance);

}  // namespace Torvik::BoneChains
