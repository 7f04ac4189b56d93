/*
 * Measures, blends, clamps and projects directions and rotations, with no state kept between
 * calls. Yaws end in `Heading`, pitches in `Pitch` and banks in `Bank`; the variants that take a
 * space first carry their input into it with a conjugate, which undoes a rotation only for a unit
 * quaternion. The clamps share `KeptShare`, which turns an angle and a weight into the fraction of
 * the angle to keep. `Blend` stands in front of the interpolations, so that these see no weight at
 * or beyond an end.
 */
#include "core/maths/vector_tools.h"

#include <cmath>

namespace Gameplay {
namespace {

using Engine::Clamp01;
using Engine::kForward;
using Engine::kIdentityRotation;
using Engine::kUp;
using Engine::LookRotation;
using Engine::Normalized;
using Engine::Project;
using Engine::Quaternion;
using Engine::Vector3;
using glm::conjugate;
using glm::dot;

constexpr float kDegreesPerRadian = 57.29578f;
constexpr Vector3 kZero{0.0f};

// Zero straight ahead and 90 for a pure `across`. Only the ratio and the signs count, so the input
// needs no unit length.
float Heading(float across, float ahead) {
    return std::atan2(across, ahead) * kDegreesPerRadian;
}

/// Not a number for a `direction` that rises by more than 1.
float Pitch(Vector3 direction) {
    return -std::asin(direction.y) * kDegreesPerRadian;
}

// Builds a frame that looks along `spaceUp` with `forward` as its up, then reads the yaw of `up`
// in it. Whatever part of `up` runs along `forward` falls on the axis that yaw ignores.
float Bank(Vector3 spaceUp, Vector3 forward, Vector3 up) {
    return CVector3Tools::GetYaw(conjugate(LookRotation(spaceUp, forward)) * up);
}

// Naming `T` at the call fixes the type of `interpolate`, which picks the right overload when its
// address is taken.
template <class T>
T Blend(T from, T to, float weight, T (*interpolate)(T, T, float)) {
    return weight <= 0 ? from : weight >= 1 ? to : interpolate(from, to, weight);
}

Vector3 TurnVector(Vector3 from, Vector3 to, float t) {
    // Without a direction at one end there is no turn to make, so the vectors are blended in a
    // straight line.
    if (Normalized(from) == kZero || Normalized(to) == kZero) {
        return Engine::Lerp(from, to, t);
    }
    // Direction and length are blended apart: halfway from (2, 0, 0) to (0, 0, 4) lies 45 degrees
    // round, with length 3.
    const Quaternion turn = Engine::Slerp(kIdentityRotation, Engine::FromToRotation(from, to), t);
    return turn * Normalized(from) * Engine::Lerp(glm::length(from), glm::length(to), t);
}

/// The unit vector along the part of `vector` that is square to `normal`.
Vector3 Tangent(Vector3 normal, Vector3 vector) {
    return Normalized(vector - Project(vector, Normalized(normal)));
}

/// 1 for no angle at all, 0 for a half turn.
float Closeness(float degrees) {
    return 1.0f - degrees / 180.0f;
}

/// How much of its angle a clamped input keeps.
float KeptShare(float degrees, float clampWeight, int clampSmoothing) {
    const float closeness = Closeness(degrees);
    // Alone, this would hold the angle at the limit of 180 * (1 - clampWeight). For 90 degrees and
    // a weight of 0.75, closeness is 0.5 and target 0.5, which makes 45 degrees. Inside the limit
    // the clamp to 1 leaves the angle whole.
    const float target = Clamp01(1.0f - (clampWeight - closeness) / (1.0f - closeness));
    // Pulls back further the more the limit is exceeded, down to nothing at a half turn. In the
    // same example share is 0.667, so a third of the angle is kept: 30 degrees. The callers rule
    // out a weight of 0 beforehand.
    float share = Clamp01(closeness / clampWeight);
    for (int i = 0; i < clampSmoothing; ++i) {
        // The sine raises a share between 0 and 1 and leaves both ends in place: 0.667 becomes
        // 0.866, and the 30 degrees become 39.
        share = std::sin(share * Engine::kPi * 0.5f);
    }
    return share * target;
}

struct ClampedDirection {
    Vector3 direction;
    bool changed;
    float clampValue;
};

// The length is pulled along with the angle: with a third kept, a `normalDirection` of length 1
// and a `direction` of length 4 give a result of length 2.
ClampedDirection Clamp(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing) {
    if (clampWeight <= 0) {
        return {direction, false, 1};
    }
    if (clampWeight >= 1) {
        return {normalDirection, true, 1};
    }
    const float angle = Engine::Angle(normalDirection, direction);
    // Within the limit, for instance below 45 degrees for a weight of 0.75, the input passes
    // through unchanged.
    if (Closeness(angle) > clampWeight) {
        return {direction, false, 0};
    }
    const float kept = KeptShare(angle, clampWeight, clampSmoothing);
    return {TurnVector(normalDirection, direction, kept), true, 1 - kept};
}

}  // namespace

float QuatTools::GetYaw(Quaternion space, Vector3 forward) {
    return CVector3Tools::GetYaw(conjugate(space) * forward);
}

float QuatTools::GetPitch(Quaternion space, Vector3 forward) {
    // `Pitch` reads the height as a sine, so the length must be taken out first; the yaw above has
    // no such need.
    return Pitch(conjugate(space) * Normalized(forward));
}

float QuatTools::GetBank(Quaternion space, Vector3 forward, Vector3 up) {
    return Bank(space * kUp, conjugate(space) * forward, conjugate(space) * up);
}

float QuatTools::GetYaw(Quaternion space, Quaternion rotation) {
    return GetYaw(space, rotation * kForward);
}

float QuatTools::GetPitch(Quaternion space, Quaternion rotation) {
    return Pitch(conjugate(space) * (rotation * kForward));
}

float QuatTools::GetBank(Quaternion space, Quaternion rotation) {
    return GetBank(space, rotation * kForward, rotation * kUp);
}

Quaternion QuatTools::Lerp(Quaternion fromRotation, Quaternion toRotation, float weight) {
    return Blend<Quaternion>(fromRotation, toRotation, weight, &Engine::Lerp);
}

Quaternion QuatTools::Slerp(Quaternion fromRotation, Quaternion toRotation, float weight) {
    return Blend<Quaternion>(fromRotation, toRotation, weight, &Engine::Slerp);
}

Quaternion QuatTools::LinearBlend(Quaternion q, float weight) {
    return Lerp(kIdentityRotation, q, weight);
}

Quaternion QuatTools::SphericalBlend(Quaternion q, float weight) {
    return Slerp(kIdentityRotation, q, weight);
}

Quaternion QuatTools::FromToAroundAxis(Vector3 fromDirection, Vector3 toDirection, Vector3 axis) {
    const Quaternion turn = Engine::FromToRotation(fromDirection, toDirection);
    const float angle = glm::angle(turn) * kDegreesPerRadian;
    // The angle carries no sign, so it is negated when the shortest turn runs against `axis`. From
    // +z to +x is 90 about +y, and -90 about -y, which is the same turn.
    return Engine::AngleAxis(dot(glm::axis(turn), axis) < 0 ? -angle : angle, axis);
}

Quaternion QuatTools::RotationToLocalSpace(Quaternion space, Quaternion rotation) {
    // Conjugating a product also swaps its factors, so this equals `conjugate(rotation) * space`.
    return conjugate(conjugate(space) * rotation);
}

Quaternion QuatTools::FromToRotation(Quaternion from, Quaternion to) {
    // The result applied before `from`'s frame, as `result * from`, gives `to`. Unit quaternions
    // less than about 0.16 degrees apart count as equal and give the exact identity.
    return dot(from, to) > 0.999999f ? kIdentityRotation : to * conjugate(from);
}

Vector3 QuatTools::GetAxis(Vector3 v) {
    int nearest = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(v[i]) > std::abs(v[nearest])) {
            nearest = i;
        }
    }
    Vector3 axis = kZero;
    // A zero vector ends here as +x, since `nearest` is still 0 and 0 is not negative.
    axis[nearest] = v[nearest] < 0 ? -1.0f : 1.0f;
    return axis;
}

Quaternion QuatTools::ClampRotation(Quaternion rotation, float clampWeight, int clampSmoothing) {
    if (clampWeight >= 1 || clampWeight <= 0) {
        return clampWeight >= 1 ? kIdentityRotation : rotation;
    }
    const float kept = KeptShare(Engine::Angle(kIdentityRotation, rotation), clampWeight, clampSmoothing);
    return Engine::Slerp(kIdentityRotation, rotation, kept);
}

// Keeps the sign: -90 with a weight of 0.75 and no smoothing gives -30. Beyond a half turn the
// share is 0, so 270 gives 0.
float QuatTools::ClampAngle(float angle, float clampWeight, int clampSmoothing) {
    if (clampWeight >= 1 || clampWeight <= 0) {
        return clampWeight >= 1 ? 0 : angle;
    }
    return angle * Clamp01(KeptShare(std::abs(angle), clampWeight, clampSmoothing));
}

Quaternion QuatTools::MatchRotation(Quaternion targetRotation, Vector3 targetAxis1, Vector3 targetAxis2, Vector3 axis1,
                                    Vector3 axis2) {
    // Read from the right: out of the frame of the two axes, into that of the target axes, then by
    // the target's rotation. The target axes are therefore local to `targetRotation`.
    return targetRotation * LookRotation(targetAxis1, targetAxis2) * conjugate(LookRotation(axis1, axis2));
}

float QuatTools::ToBiPolar(float angle) {
    // `fmod` keeps the sign and stays within a full turn, so one shift is enough: 540 leaves 180
    // and gives -180, while -190 gives 170.
    const float rest = std::fmod(angle, 360.0f);
    return rest >= 180 ? rest - 360 : rest <= -180 ? rest + 360 : rest;
}

Vector3 QuatTools::ToBiPolar(Vector3 euler) {
    return {ToBiPolar(euler.x), ToBiPolar(euler.y), ToBiPolar(euler.z)};
}

Quaternion QuatTools::MirrorYZ(Quaternion r) {
    constexpr Vector3 kFlip{-1.0f, 1.0f, 1.0f};
    // A mirror image is no rotation, so only forward and up are flipped and a rotation is rebuilt
    // from them. A yaw of 30 becomes -30.
    return LookRotation((r * kForward) * kFlip, (r * kUp) * kFlip);
}

Quaternion QuatTools::MirrorYZ(Quaternion r, Quaternion space) {
    return space * MirrorYZ(conjugate(space) * r);
}

float CVector2Tools::DeltaAngle(Vector2 dir1, Vector2 dir2) {
    return Engine::AngleDifference(Heading(dir1.x, dir1.y), Heading(dir2.x, dir2.y));
}

float CVector2Tools::DeltaAngleXZ(Vector3 dir1, Vector3 dir2) {
    return DeltaAngle(XZ(dir1), XZ(dir2));
}

bool CVector2Tools::LineCircleIntersect(Vector2 p1, Vector2 p2, Vector2 c, float r) {
    const Vector2 along = p2 - p1;
    const Vector2 toCenter = c - p1;
    const float a = dot(along, along);
    // Taken toward the center, `b` has the opposite sign of the textbook form, so the roots below
    // start with `b`, not `-b`.
    const float b = 2 * dot(along, toCenter);
    const float discriminant = b * b - 4 * a * (dot(toCenter, toCenter) - r * r);
    if (discriminant < 0) {
        return false;
    }
    const auto isOnSegment = [](float t) { return t >= 0 && t <= 1; };
    const float root = std::sqrt(discriminant);
    // Either crossing will do, as a segment that starts inside has only the exit. From (0, 0) to
    // (4, 0), a circle of radius 1 around (2, 0) is met at 0.25 and 0.75.
    return isOnSegment((b - root) / (2 * a)) || isOnSegment((b + root) / (2 * a));
}

bool CVector2Tools::RayCircleIntersect(Vector2 p1, Vector2 dir, Vector2 c, float r) {
    const Vector2 a = p1 - c;
    const Vector2 b = p1 + dir - c;
    const float length = glm::length(b - a);
    const float cross = a.x * b.y - b.x * a.y;
    // Compares the line's distance from the center, `cross / length`, with `r`, squared and
    // multiplied out to avoid the division. A line that just touches counts.
    return r * r * (length * length) - cross * cross >= 0;
}

float CVector3Tools::GetYaw(Vector3 forward) {
    return Heading(forward.x, forward.z);
}

float CVector3Tools::GetPitch(Vector3 forward) {
    return Pitch(Normalized(forward));
}

float CVector3Tools::GetBank(Vector3 forward, Vector3 up) {
    return Bank(kUp, forward, up);
}

float CVector3Tools::GetYaw(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward) {
    return GetYaw(conjugate(LookRotation(spaceForward, spaceUp)) * forward);
}

float CVector3Tools::GetPitch(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward) {
    return Pitch(conjugate(LookRotation(spaceForward, spaceUp)) * forward);
}

float CVector3Tools::GetBank(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward, Vector3 up) {
    const Quaternion intoSpace = conjugate(LookRotation(spaceForward, spaceUp));
    return Bank(spaceUp, intoSpace * forward, intoSpace * up);
}

Vector3 CVector3Tools::Lerp(Vector3 fromVector, Vector3 toVector, float weight) {
    return Blend<Vector3>(fromVector, toVector, weight, &Engine::LerpUnclamped);
}

Vector3 CVector3Tools::Slerp(Vector3 fromVector, Vector3 toVector, float weight) {
    return Blend<Vector3>(fromVector, toVector, weight, &TurnVector);
}

Vector3 CVector3Tools::ExtractVertical(Vector3 v, Vector3 verticalAxis, float weight) {
    if (weight <= 0) {
        return kZero;
    }
    // The weight has no upper cap: 2 doubles the part.
    return (Engine::Approximately(verticalAxis, kUp) ? kUp * v.y : Project(v, verticalAxis)) * weight;
}

Vector3 CVector3Tools::ExtractHorizontal(Vector3 v, Vector3 normal, float weight) {
    if (weight <= 0) {
        return kZero;
    }
    return (Engine::Approximately(normal, kUp) ? Vector3(v.x, 0, v.z) : Project(v, Tangent(normal, v))) * weight;
}

Vector3 CVector3Tools::Flatten(Vector3 v, Vector3 normal) {
    return Engine::Approximately(normal, kUp) ? Vector3(v.x, 0, v.z) : v - Project(v, normal);
}

Vector3 CVector3Tools::ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight,
                                      int clampSmoothing) {
    return Clamp(direction, normalDirection, clampWeight, clampSmoothing).direction;
}

Vector3 CVector3Tools::ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                                      bool& changed) {
    const ClampedDirection clamped = Clamp(direction, normalDirection, clampWeight, clampSmoothing);
    changed = clamped.changed;
    return clamped.direction;
}

Vector3 CVector3Tools::ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                                      float& clampValue) {
    const ClampedDirection clamped = Clamp(direction, normalDirection, clampWeight, clampSmoothing);
    clampValue = clamped.clampValue;
    return clamped.direction;
}

Vector3 CVector3Tools::LineToPlane(Vector3 origin, Vector3 direction, Vector3 planeNormal, Vector3 planePoint) {
    const float approach = dot(direction, planeNormal);
    // The quotient counts steps of `direction`, and a negative one leads back behind `origin`. The
    // length of `planeNormal` cancels out.
    return approach == 0 ? kZero : origin + Normalized(direction) * (dot(planePoint - origin, planeNormal) / approach);
}

Vector3 CVector3Tools::PointToPlane(Vector3 point, Vector3 planePosition, Vector3 planeNormal) {
    if (Engine::Approximately(planeNormal, kUp)) {
        return {point.x, planePosition.y, point.z};
    }
    const Vector3 offset = point - planePosition;
    return planePosition + Project(offset, Tangent(planeNormal, offset));
}

Vector3 CVector3Tools::TransformPointUnscaled(const Engine::Transform& t, Vector3 point) {
    return t.Position() + t.Rotation() * point;
}

Vector3 CVector3Tools::InverseTransformPointUnscaled(const Engine::Transform& t, Vector3 point) {
    // Undoes the steps in reverse order, the offset before the rotation.
    return conjugate(t.Rotation()) * (point - t.Position());
}

Vector3 CVector3Tools::TransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point) {
    return tPos + (tRot * point) * tScale;
}

Vector3 CVector3Tools::InverseTransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point) {
    return Div(conjugate(tRot) * (point - tPos), tScale);
}

}  // namespace Gameplay
