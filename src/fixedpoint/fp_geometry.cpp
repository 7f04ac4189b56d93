/*
 * Computes angles, clamps, projections, reflections and turns of fixed-point vectors. Private
 * helpers hold the steps that several functions share: `Shorten` backs the length clamps,
 * `TurnSign` the signed 2D angles and `TurnOnGround` both ground rotations. The functions keep no
 * state, so results depend on the arguments alone, down to which product each formula uses and
 * when it rounds.
 */
#include "fixedpoint/fp_geometry.h"

namespace FixedPoint::FPMath {
namespace {

/// With the full product, where `v * s` uses the plain one.
template <SpatialVector V>
V Scale(V v, FP s) {
    return PerComponent(std::multiplies(), v, s);
}

// The caller passes the squared length because the 2D clamp forms it with the plain product and
// the others with the full one. Comparing squares leaves a short enough vector untouched, with no
// root or division: (3, 4) clamped to 2 compares 4 with 25, then becomes about (1.2, 1.6).
template <Vector V>
V Shorten(V v, FP length, FP lengthSquared) {
    const FP squared = MagnitudeSqr(v);
    return lengthSquared >= squared ? v : v / Sqrt(squared) * length;
}

FP TurnSign(FPVector2 a, FPVector2 b) {
    return Sign(a.x * b.y - a.y * b.x);
}

FPVector3 OnGround(FPVector3 v) {
    return v.y == 0 ? v : Normalize(FPVector3(v.x, FP::_0, v.z));
}

struct GroundTurn {
    /// The short way round. The cosine is clamped: two opposite directions whose rounded dot product falls just below
    /// -1 are half a turn apart, not none.
    FP radians;
    bool counterClockwise;
};

GroundTurn TurnOnGround(FPVector3 a, FPVector3 b) {
    a = OnGround(a);
    b = OnGround(b);
    // Normalizing first turns a cross product that is too short into `zero`, so nearly parallel
    // directions don't count as counter-clockwise.
    return {RadiansSkipNormalize(a, b), Normalize(Cross(a, b)).y > 0};
}

}  // namespace

FP Cross(FPVector2 a, FPVector2 b) {
    return PlainProduct(a.x, b.y) - PlainProduct(a.y, b.x);
}

FPVector2 Cross(FPVector2 a, FP s) {
    return {s * a.y, a.x * -s};
}

FPVector2 Cross(FP s, FPVector2 a) {
    // The opposite of `Cross(a, s)`: for a = (1, 0) and s = 2 this gives (0, 2), the other (0,
    // -2).
    return {PlainProduct(-s, a.y), PlainProduct(s, a.x)};
}

FPVector3 Cross(FPVector3 a, FPVector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

FPVector2 ClampMagnitude(FPVector2 v, FP length) {
    return Shorten(v, length, PlainProduct(length, length));
}

FPVector3 MagnitudeClamp(FPVector3 v, FP length) {
    return Shorten(v, length, length * length);
}

FPVector4 MagnitudeClamp(FPVector4 v, FP length) {
    return Shorten(v, length, length * length);
}

FP RadiansSigned(FPVector2 a, FPVector2 b) {
    return Radians(a, b) * TurnSign(a, b);
}

FP RadiansSignedSkipNormalize(FPVector2 a, FPVector2 b) {
    return RadiansSkipNormalize(a, b) * TurnSign(a, b);
}

FP Angle(FPVector2 a, FPVector2 b) {
    return Radians(a, b) / FP::pi_180;
}

FP Angle(FPVector3 a, FPVector3 b) {
    const FP lengths = Sqrt(MagnitudeSqr(a) * MagnitudeSqr(b));
    // Without this, a zero length would make the quotient saturate instead of giving an angle of
    // 0.
    if (lengths < FP::epsilon) {
        return FP::_0;
    }
    return Acos(Clamp(Dot(a, b) / lengths, FP::minus_one, FP::_1)) / FP::pi_180;
}

FP AngleSigned(FPVector3 a, FPVector3 b, FPVector3 axis) {
    // Built from 2D cross products to get plain products, which the 3D `Cross` doesn't use.
    const FPVector3 plainCross(Cross(FPVector2(a.y, a.z), FPVector2(b.y, b.z)),
                               Cross(FPVector2(a.z, a.x), FPVector2(b.z, b.x)),
                               Cross(FPVector2(a.x, a.y), FPVector2(b.x, b.y)));
    return Angle(a, b) * Sign(Dot(axis, plainCross));
}

std::int32_t RotationAngleXZ2D(FPVector3 a, FPVector3 b) {
    const GroundTurn turn = TurnOnGround(a, b);
    const std::int32_t degrees = RoundToInt(turn.radians * FP::_180 / FP::pi);
    // A counter-clockwise quarter turn gives 270, and one too small to round up to a degree gives
    // 360, not 0.
    return turn.counterClockwise ? 360 - degrees : degrees;
}

FP RotationAngleXZ2DRadians(FPVector3 a, FPVector3 b) {
    const GroundTurn turn = TurnOnGround(a, b);
    return turn.counterClockwise ? FP::pi2 - turn.radians : turn.radians;
}

FPVector2 Reflect(FPVector2 vector, FPVector2 normal) {
    // Expects a normal of length 1: (1, -1) against (0, 1) has a doubled dot product of -2 and
    // becomes (1, 1).
    return vector - Scale(normal, (vector.x * normal.x + vector.y * normal.y) * 2);
}

FPVector3 Reflect(FPVector3 vector, FPVector3 normal) {
    return vector + Scale(normal, Dot(vector, normal) * -2);
}

FPVector3 Project(FPVector3 vector, FPVector3 normal) {
    const FP squared = MagnitudeSqr(normal);
    // Dividing by the squared length lets the normal have any length: (3, 4, 0) onto (0, 2, 0)
    // gives (0, 16, 0) / 4 = (0, 4, 0). A zero normal gives `zero`, so `ProjectOnPlane` then
    // returns its vector unchanged.
    return squared < FP::epsilon ? FPVector3::zero : normal * Dot(vector, normal) / squared;
}

FPVector3 ProjectOnPlane(FPVector3 vector, FPVector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

FPVector3 MoveTowards(FPVector3 current, FPVector3 target, FP maxDelta) {
    const FPVector3 way = target - current;
    const FP squared = MagnitudeSqr(way);
    // The first test also covers a negative `maxDelta`, where equal points would leave no
    // direction to divide out.
    if (way == FPVector3::zero || (maxDelta >= 0 && squared <= maxDelta * maxDelta)) {
        return target;
    }
    return current + way / Sqrt(squared) * maxDelta;
}

FPVector2 Rotate(FPVector2 vector, FP angle) {
    const FP sin = Sin(angle);
    const FP cos = Cos(angle);
    return {vector.x * cos - vector.y * sin, vector.y * cos + vector.x * sin};
}

FPVector2 RotatePoint(FPVector2 point, FPVector2 axis, FP theta) {
    const auto snap = [](FP component) { return FP::FromInt(RoundToInt(component)); };
    // Only the offset is snapped, so a fraction in `axis` survives in the result.
    return axis + PerComponent(snap, Rotate(point - axis, theta));
}

FPVector3 Transform(const FPVector3& point, const FPVector3& axisX, const FPVector3& axisY, const FPVector3& axisZ,
                    const FPVector3& trans) {
    return Scale(axisX, point.x) + Scale(axisY, point.y) + Scale(axisZ, point.z) + trans;
}

FPVector3 Transform(const FPVector3& point, const FPVector3& forward, const FPVector3& trans) {
    // The cross product supplies the sideways axis: up with a forward of (0, 0, 1) gives (1, 0,
    // 0). It has length 1 only if `forward` is level and of length 1.
    return Transform(point, Cross(FPVector3::up, forward), FPVector3::up, forward, trans);
}

}  // namespace FixedPoint::FPMath
