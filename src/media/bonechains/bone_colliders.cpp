/*
 * Pushes a particle out of a sphere or capsule, or keeps it within one, by moving it to the
 * nearest point of the surface. The public functions fold the particle's radius into the shape's,
 * so the helpers treat the particle as a point against one combined distance. A shape's Collide
 * maps its local centre or axis ends with a matrix and picks one of the four functions. A particle
 * that already satisfies the bound is left untouched.
 */
#include "media/bonechains/bone_colliders.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace Torvik::AnimJobBoneChains {
namespace {

using Engine::SquaredLength;

/// Puts `particle` at distance `distance` from `center`, along `offset`, its offset from there.
void PlaceAt(Vector3& particle, Vector3 center, Vector3 offset, float distance) {
    // Divides by the offset's length, so the offset must not be zero; the test in Sphere sees to
    // that before calling.
    particle = center + offset * (distance / std::sqrt(SquaredLength(offset)));
}

/// The sphere's test and its move, for a particle whose offset from the centre is `offset`.
void Sphere(Vector3& particle, Vector3 center, Vector3 offset, float distance, bool inside) {
    const float squared = SquaredLength(offset);
    // Comparing squares saves a square root for particles that need no move. A particle exactly at
    // the centre has no direction to be pushed in, so an outside shape leaves it there.
    if (inside ? squared > distance * distance : squared > 0.0f && squared < distance * distance) {
        PlaceAt(particle, center, offset, distance);
    }
}

// Projects the particle on the axis to choose between the two end caps and the straight side. With
// p0 at the origin, p1 at (0, 2, 0), distance 0.5 and a particle at (0.3, 1, 0), `along` is 2 of
// 4, the offset from the axis is (0.3, 0, 0), and the particle moves to x = 0.5.
void Capsule(Vector3& particle, Vector3 p0, Vector3 p1, float distance, bool inside) {
    const Vector3 axis = p1 - p0;
    const Vector3 offset = particle - p0;
    const float along = glm::dot(offset, axis);
    const float axisSquared = SquaredLength(axis);
    // An axis of no length gives 0 here, so such a capsule acts as a sphere at p0.
    if (along <= 0.0f) {
        Sphere(particle, p0, offset, distance, inside);
    } else if (along >= axisSquared) {
        Sphere(particle, p1, particle - p1, distance, inside);
    } else if (axisSquared > 0.0f) {
        const Vector3 fromAxis = offset - axis * (along / axisSquared);
        const float squared = SquaredLength(fromAxis);
        if (inside ? squared > distance * distance : squared > 0.0f && squared < distance * distance) {
            const float length = std::sqrt(squared);
            particle += fromAxis * ((distance - length) / length);
        }
    }
}

}  // namespace

void OutsideSphere(Vector3& particle, float particleRadius, Vector3 sphereCenter, float sphereRadius) {
    Sphere(particle, sphereCenter, particle - sphereCenter, sphereRadius + particleRadius, false);
}

void InsideSphere(Vector3& particle, float particleRadius, Vector3 sphereCenter, float sphereRadius) {
    Sphere(particle, sphereCenter, particle - sphereCenter, sphereRadius - particleRadius, true);
}

void OutsideCapsule(Vector3& particle, float particleRadius, Vector3 capsuleP0, Vector3 capsuleP1,
                    float capsuleRadius) {
    Capsule(particle, capsuleP0, capsuleP1, capsuleRadius + particleRadius, false);
}

void InsideCapsule(Vector3& particle, float particleRadius, Vector3 capsuleP0, Vector3 capsuleP1, float capsuleRadius) {
    Capsule(particle, capsuleP0, capsuleP1, capsuleRadius - particleRadius, true);
}

void BoneColliderShape::Collide(Vector3& particle, float particleRadius, const Matrix4& localToWorld,
                                float radius) const {
    const bool inside = m_Bound == Bound::Inside;
    // Half the axis without the caps: a height of 2 and a radius of 0.5 give 0.5, so the ends lie
    // 0.5 from the centre and the caps reach 1.
    const float half = m_Height * 0.5f - m_Radius;
    if (half <= 0.0f) {
        const Vector3 center = Engine::MapPoint(localToWorld, m_Center);
        (inside ? InsideSphere : OutsideSphere)(particle, particleRadius, center, radius);
        return;
    }
    Vector3 p0 = m_Center;
    Vector3 p1 = m_Center;
    // A direction outside X, Y and Z leaves both ends at the centre, which collides as a sphere.
    if (const auto axis = static_cast<int>(m_Direction); axis >= 0 && axis <= 2) {
        p0[axis] -= half;
        p1[axis] += half;
    }
    p0 = Engine::MapPoint(localToWorld, p0);
    p1 = Engine::MapPoint(localToWorld, p1);
    (inside ? InsideCapsule : OutsideCapsule)(particle, particleRadius, p0, p1, radius);
}

void BoneChainColliderBase::Collide(Vector3& /*particle*/, float /*particleRadius*/) {}

BoneColliderShape BoneChainCollider::Shape() const {
    // The values are matched to the fields by position. Radius and height are both floats, so
    // swapping them would still compile.
    return {m_Direction, m_Center, m_Bound, m_Radius, m_Height};
}

void BoneChainCollider::Collide(Vector3& particle, float particleRadius) {
    const Engine::Transform& transform = *GetTransform();
    // The absolute value keeps a mirrored object from getting a negative radius.
    Shape().Collide(particle, particleRadius, transform.LocalToWorld(), m_Radius * std::abs(transform.WorldScale().x));
}

}  // namespace Torvik::AnimJobBoneChains
