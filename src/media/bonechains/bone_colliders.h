#pragma once

#include <cstdint>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

/// Spheres and capsules that bone chain particles keep out of (or inside). The collision arithmetic is one set of free
/// functions: the collider component, and the flat entries that the chains' steps carry, all call it.
namespace Torvik::AnimJobBoneChains {

using Engine::Matrix4;
using Engine::Vector3;

/// A capsule's axis in the collider's own space.
enum class Direction : std::int32_t { X = 0, Y = 1, Z = 2 };
/// Which side of the shape the particles must keep to.
enum class Bound : std::int32_t { Outside = 0, Inside = 1 };

// Each moves `particle` in place. `particleRadius` widens an outside shape and narrows an inside one; an inside shape
// narrower than the particle sends it to the point that far on the far side of the centre.
void OutsideSphere(Vector3& particle, float particleRadius, Vector3 sphereCenter, float sphereRadius);
void InsideSphere(Vector3& particle, float particleRadius, Vector3 sphereCenter, float sphereRadius);
void OutsideCapsule(Vector3& particle, float particleRadius, Vector3 capsuleP0, Vector3 capsuleP1, float capsuleRadius);
void InsideCapsule(Vector3& particle, float particleRadius, Vector3 capsuleP0, Vector3 capsuleP1, float capsuleRadius);

/// The shape as a collider describes it, in the space of whatever carries it.
struct BoneColliderShape {
    Direction m_Direction = Direction::Y;
    Vector3 m_Center{};
    Bound m_Bound = Bound::Outside;
    float m_Radius = 0.5f;
    /// The whole length, both caps included. Up to twice the radius it is a sphere.
    float m_Height = 0.0f;

    /// Places the shape with `localToWorld`, with a radius of `radius` rather than `m_Radius`, which is only used to
    /// tell how long the capsule's axis is.
    void Collide(Vector3& particle, float particleRadius, const Matrix4& localToWorld, float radius) const;
};

/// A collider as the bone chain manager's jobs carry it. The matrix that places it is the pose of particle
/// `m_parentIndex` when `m_colliderMatIndex` is negative, else entry `m_colliderMatIndex` of the chain's collider
/// matrices. Its radius is not scaled with the matrix.
struct BoneChainSphereColliderJob : BoneColliderShape {
    std::int32_t m_parentIndex = 0;
    std::int32_t m_colliderMatIndex = -1;

    void Collide(Vector3& particle, float particleRadius, const Matrix4& localToWorld) const {
        BoneColliderShape::Collide(particle, particleRadius, localToWorld, m_Radius);
    }
};

/// A collider as an animation job carries it: always placed by a matrix of its own, its radius not scaled.
struct BoneChainSphereColliderForAnimationJob : BoneColliderShape {
    void Collide(Vector3& particle, float particleRadius, const Matrix4& localToWorld) const {
        BoneColliderShape::Collide(particle, particleRadius, localToWorld, m_Radius);
    }
};

/// What a chain's particles collide with. The base collides with nothing.
class BoneChainColliderBase : public Engine::Component {
public:
    /// Main thread. Moves the world position `particle` in place.
    virtual void Collide(Vector3& particle, float particleRadius);

    Direction m_Direction = Direction::Y;
    Vector3 m_Center{};
    Bound m_Bound = Bound::Outside;
};

/// A sphere or a capsule on the transform of its object. Unlike the flat entries, its radius grows with the absolute x
/// of the transform's world scale.
class BoneChainCollider : public BoneChainColliderBase {
public:
    void Collide(Vector3& particle, float particleRadius) override;

    /// The shape with this collider's values, for a flat entry.
    [[nodiscard]] BoneColliderShape Shape() const;

    float m_Radius = 0.5f;
    float m_Height = 0.0f;
};

}  // namespace Torvik::AnimJobBoneChains

namespace Torvik::BoneChains {
using AnimJobBoneChains::BoneChainSphereColliderJob;
}  // namespace Torvik::BoneChains
