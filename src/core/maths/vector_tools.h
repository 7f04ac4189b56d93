#pragma once

#include "engine/maths/maths.h"
#include "engine/scene/transform.h"

/// Rotation and vector tools for scene code. Angles are in degrees. Scenes are tuned to these exact formulas, the odd
/// ones included.
///
/// A blend gives its ends untouched for a weight outside (0, 1). A clamp pulls its input toward a reference: not at all
/// for a `clampWeight` of 0, all the way for 1; each step of `clampSmoothing` softens the pull.
namespace Gameplay {

class QuatTools {
    using Quaternion = Engine::Quaternion;
    using Vector3 = Engine::Vector3;

public:
    [[nodiscard]] static float GetYaw(Quaternion space, Vector3 forward);
    [[nodiscard]] static float GetPitch(Quaternion space, Vector3 forward);
    [[nodiscard]] static float GetBank(Quaternion space, Vector3 forward, Vector3 up);
    [[nodiscard]] static float GetYaw(Quaternion space, Quaternion rotation);
    [[nodiscard]] static float GetPitch(Quaternion space, Quaternion rotation);
    [[nodiscard]] static float GetBank(Quaternion space, Quaternion rotation);

    [[nodiscard]] static Quaternion Lerp(Quaternion fromRotation, Quaternion toRotation, float weight);
    [[nodiscard]] static Quaternion Slerp(Quaternion fromRotation, Quaternion toRotation, float weight);
    // These two start from the identity.
    [[nodiscard]] static Quaternion LinearBlend(Quaternion q, float weight);
    [[nodiscard]] static Quaternion SphericalBlend(Quaternion q, float weight);

    /// By the whole angle between the two directions, but about `axis`.
    [[nodiscard]] static Quaternion FromToAroundAxis(Vector3 fromDirection, Vector3 toDirection, Vector3 axis);
    /// The inverse of `rotation` as seen from `space`.
    [[nodiscard]] static Quaternion RotationToLocalSpace(Quaternion space, Quaternion rotation);
    [[nodiscard]] static Quaternion FromToRotation(Quaternion from, Quaternion to);
    /// The nearest of the six axis directions; in a tie, x before y before z.
    [[nodiscard]] static Vector3 GetAxis(Vector3 v);

    [[nodiscard]] static Quaternion ClampRotation(Quaternion rotation, float clampWeight, int clampSmoothing);
    [[nodiscard]] static float ClampAngle(float angle, float clampWeight, int clampSmoothing);

    /// The rotation that lays `axis1` and `axis2` along the target's two axes.
    [[nodiscard]] static Quaternion MatchRotation(Quaternion targetRotation, Vector3 targetAxis1, Vector3 targetAxis2,
                                                  Vector3 axis1, Vector3 axis2);

    /// Into [-180, 180]; a half turn changes its sign.
    [[nodiscard]] static float ToBiPolar(float angle);
    [[nodiscard]] static Vector3 ToBiPolar(Vector3 euler);

    [[nodiscard]] static Quaternion MirrorYZ(Quaternion r);
    [[nodiscard]] static Quaternion MirrorYZ(Quaternion r, Quaternion space);
};

class CVector2Tools {
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

public:
    [[nodiscard]] static Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
    /// Clockwise, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(Vector2 dir1, Vector2 dir2);
    [[nodiscard]] static float DeltaAngleXZ(Vector3 dir1, Vector3 dir2);
    /// Whether the segment meets the circle's edge: one wholly inside does not.
    [[nodiscard]] static bool LineCircleIntersect(Vector2 p1, Vector2 p2, Vector2 c, float r);
    /// What lies behind `p1` counts too.
    [[nodiscard]] static bool RayCircleIntersect(Vector2 p1, Vector2 dir, Vector2 c, float r);
};

class CVector3Tools {
    using Quaternion = Engine::Quaternion;
    using Vector3 = Engine::Vector3;

public:
    [[nodiscard]] static float GetYaw(Vector3 forward);
    [[nodiscard]] static float GetPitch(Vector3 forward);
    [[nodiscard]] static float GetBank(Vector3 forward, Vector3 up);
    [[nodiscard]] static float GetYaw(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward);
    /// `forward` must have unit length.
    [[nodiscard]] static float GetPitch(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward);
    [[nodiscard]] static float GetBank(Vector3 spaceForward, Vector3 spaceUp, Vector3 forward, Vector3 up);

    [[nodiscard]] static Vector3 Lerp(Vector3 fromVector, Vector3 toVector, float weight);
    /// Turns at a steady speed, while the length changes evenly.
    [[nodiscard]] static Vector3 Slerp(Vector3 fromVector, Vector3 toVector, float weight);

    [[nodiscard]] static Vector3 ExtractVertical(Vector3 v, Vector3 verticalAxis, float weight);
    [[nodiscard]] static Vector3 ExtractHorizontal(Vector3 v, Vector3 normal, float weight);
    [[nodiscard]] static Vector3 Flatten(Vector3 v, Vector3 normal);

    [[nodiscard]] static Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight,
                                                int clampSmoothing);
    static Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                                  bool& changed);
    /// `clampValue` is how far the direction was pulled, from 0 to 1; and 1 for any weight outside (0, 1).
    static Vector3 ClampDirection(Vector3 direction, Vector3 normalDirection, float clampWeight, int clampSmoothing,
                                  float& clampValue);

    /// On the plane only if `direction` has unit length; zero if it runs along the plane.
    [[nodiscard]] static Vector3 LineToPlane(Vector3 origin, Vector3 direction, Vector3 planeNormal,
                                             Vector3 planePoint);
    [[nodiscard]] static Vector3 PointToPlane(Vector3 point, Vector3 planePosition, Vector3 planeNormal);

    [[nodiscard]] static Vector3 TransformPointUnscaled(const Engine::Transform& t, Vector3 point);
    [[nodiscard]] static Vector3 InverseTransformPointUnscaled(const Engine::Transform& t, Vector3 point);
    /// Scales after it rotates, so under an uneven scale `InverseTransformPoint` does not undo it.
    [[nodiscard]] static Vector3 TransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point);
    [[nodiscard]] static Vector3 InverseTransformPoint(Vector3 tPos, Quaternion tRot, Vector3 tScale, Vector3 point);
    [[nodiscard]] static Vector3 Div(Vector3 dividend, Vector3 divisor) { return dividend / divisor; }
};

}  // namespace Gameplay
