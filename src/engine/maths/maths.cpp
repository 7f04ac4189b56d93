/*
 * Does the colour, box, ray, plane, smoothing and rotation arithmetic on top of GLM. No state is
 * kept between calls: SmoothDamp hands its velocity back through a reference, and the caller must
 * pass the same variable to the next step. Directions mostly go through Normalized, which gives an
 * exact zero for a vector too short to point anywhere, so the rotation builders can compare with
 * Vector3{} to pick a fallback. Angles are in degrees except where a name says radians.
 */
#include "engine/maths/maths.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Dot products of unit quaternions above this are the same rotation but for rounding.
constexpr float kSameRotation = 1.0f - 1e-6f;

// Expects a result of atan2, from -pi to pi, so adding one full turn is enough: -pi / 2 gives 270.
float ToWrappedDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    // Rounding noise just below zero reads as 0, not as 359.9999.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360.0 : std::max(0.0, degrees));
}

// Crosses with an axis that a unit `direction` is not close to, so the result cannot vanish. Its
// length is not 1.
Vector3 AnyPerpendicular(Vector3 direction) {
    return glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kForward);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Starts at 1 so that a text without alpha digits is opaque.
    Vector4 channels(1.0f);
    for (int channel = 0; !text.empty(); ++channel) {
        unsigned level = 0;
        // Parsing stops at the first character that is not a hex digit, so the end is reached only
        // if the whole channel is valid. An unsigned level also refuses a minus sign.
        if (std::from_chars(text.data(), text.data() + digits, level, 16).ptr != text.data() + digits) {
            return std::nullopt;
        }
        // Dividing one digit by 15 equals doubling it: "8" gives 8 / 15, the same as 0x88 / 255.
        channels[channel] = static_cast<float>(level) / (digits == 2 ? 255.0f : 15.0f);
        text.remove_prefix(digits);
    }
    return ToColor(channels);
}

std::string FormatColor(Color color) {
    // A NaN fails the comparison and becomes 0, so it never reaches lround. A channel of 0.5 gives
    // 127.5, which rounds to 128, written "80".
    const auto level = [](float channel) { return channel > 0.0f ? std::lround(Clamp01(channel) * 255.0f) : 0; };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", level(color.r), level(color.g), level(color.b), level(color.a));
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(Rect other) const {
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

Bounds Bounds::FromCorners(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(Vector3 point) const {
    return Overlaps({point, {}});
}

bool Bounds::Overlaps(Bounds other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

std::optional<float> Bounds::Hit(Ray ray) const {
    const Vector3 low = Min() - ray.origin;
    const Vector3 high = Max() - ray.origin;
    // Starting at 0 gives 0 from inside and rules out a box behind the ray, whose `leave` is
    // negative. A box from -1 to 1 seen from z = -5 along +Z is entered at 4 and left at 6.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed != 0.0f) {
            // Against a negative speed the high face is met first, hence the min and max.
            enter = std::max(enter, std::min(low[axis] / speed, high[axis] / speed));
            leave = std::min(leave, std::max(low[axis] / speed, high[axis] / speed));
        } else if (low[axis] > 0.0f || high[axis] < 0.0f) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{MapPoint(matrix, center), {}};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values make every turned or mirrored axis add to the size. A box with extents
        // of 1 turned 45 degrees about Y gets about 1.414 along X and Z.
        result.extents += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    }
    return result;
}

void Bounds::Include(Vector3 point) {
    Include(Bounds{point, {}});
}

// A default box is the point at the origin, which stays inside whatever is included later.
void Bounds::Include(Bounds other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Hit(Ray ray) const {
    // How fast the signed distance falls along the ray, so distance over approach is where it
    // reaches 0. From 2 above the plane, straight down at unit speed gives 2; moving away gives a
    // negative result and no hit.
    const float approach = -glm::dot(normal, ray.direction);
    if (approach == 0.0f) {
        return std::nullopt;
    }
    const float along = DistanceTo(ray.origin) / approach;
    return along >= 0.0f ? std::optional(along) : std::nullopt;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // floor rounds down, so negative values wrap upwards: -1 with length 5 gives -1 + 5 = 4. The
    // clamp catches rounding at the edges, and `length` itself can come out.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Bounce(float value, float length) {
    // With length 2, value 3 lies 1 past the peak and gives 2 - |3 - 2| = 1.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float AngleDifference(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way, 340 becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return target >= current ? current + maxStep : current - maxStep;
}

namespace {

/// How much of the distance to go a critically damped spring keeps after a step of `deltaTime`, and how much of its
/// speed, for a spring of stiffness `omega`: e^-x with x = omega * deltaTime, by its Taylor polynomial, which stays
/// stable for any step.
struct SpringStep {
    float omega;
    float decay;
};

SpringStep Spring(float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    // For x = 1 the decay is 1 / 2.715, about 0.3683, where e^-1 is 0.3679.
    const float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    const SpringStep spring = Spring(smoothTime, deltaTime);
    const float reach = maxSpeed * std::max(0.0001f, smoothTime);
    // Limiting the distance limits the speed, as the spring's pull grows with it. The spring then
    // heads for `goal`, which is nearer than the target when the limit applies.
    const float toGo = Clamp(current - target, -reach, reach);
    const float goal = current - toGo;
    // Has to be taken before `velocity` is overwritten, since the result below needs the push of
    // the old speed. From 0 to 10 at rest, with smoothTime 0.2 and deltaTime 0.1, push is -10,
    // velocity about 36.8 and the result about 2.63.
    const float push = (velocity + spring.omega * toGo) * deltaTime;
    velocity = (velocity - spring.omega * push) * spring.decay;
    float result = goal + (toGo + push) * spring.decay;
    // Past the target: stop on it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    const SpringStep spring = Spring(smoothTime, deltaTime);
    const Vector3 toGo = ClampLength(current - target, maxSpeed * std::max(0.0001f, smoothTime));
    const Vector3 goal = current - toGo;
    const Vector3 push = (velocity + spring.omega * toGo) * deltaTime;
    velocity = (velocity - spring.omega * push) * spring.decay;
    Vector3 result = goal + (toGo + push) * spring.decay;
    // A positive dot product means the result lies beyond the target as seen from `current`.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = Vector3(0.0f);
    }
    return result;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    const float fromLength = glm::length(current);
    const float toLength = glm::length(target);
    if (fromLength <= 1e-5f || toLength <= 1e-5f) {
        return MoveTowards(current, target, maxLengthChange);
    }
    const Vector3 from = current / fromLength;
    const Vector3 to = target / toLength;
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float cosine = Clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = MoveTowards(fromLength, toLength, maxLengthChange);
    if (angle <= maxRadians) {
        return to * length;
    }
    Vector3 axis = glm::cross(from, to);
    if (SquaredLength(axis) < 1e-12f) {
        // Opposite ways: any axis across both serves; the world's up for directions that lie flat.
        axis = std::abs(from.y) < 0.999f ? kUp - from * from.y : Vector3(1.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

bool Approximately(float a, float b) {
    // Relative to the larger number, so 0 and 1e-10 differ. The smallest normal float as a floor
    // lets two zeros count as equal.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, so flipping one takes the shorter way.
    // The straight blend falls short of unit length and is normalized.
    return Normalized(LerpUnclamped(from, glm::dot(from, to) < 0.0f ? -to : to, Clamp01(t)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from, 0.0f), Vector3(to, 0.0f));
}

float Angle(Vector3 from, Vector3 to) {
    // Both parts carry the product of the two lengths, which cancels in atan2, so the inputs need
    // no normalizing. Unlike acos, this stays accurate near 0 and 180.
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -Angle(from, to) : Angle(from, to);
}

Vector3 Project(Vector3 vector, Vector3 direction) {
    const float squaredLength = SquaredLength(direction);
    return squaredLength > 0.0f ? direction * (glm::dot(vector, direction) / squaredLength) : Vector3{};
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where +Z ends up; its horizontal length is the cosine of the pitch, so
    // the pitch lies within 90 degrees of level, and -30 reads as 330.
    const double level = std::hypot(basis[2].x, basis[2].z);
    const float pitch = ToWrappedDegrees(std::atan2(-basis[2].y, level));
    // Straight up or down, the turns about Y and Z share one line and cannot be told apart, so Y
    // takes the whole turn.
    if (level < 1e-5) {
        return {pitch, ToWrappedDegrees(std::atan2(-basis[0].z, basis[0].x)), 0.0f};
    }
    return {pitch, ToWrappedDegrees(std::atan2(basis[2].x, basis[2].z)),
            ToWrappedDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? kIdentityRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, or `forward` is zero, so no sideways direction exists
    // and `up` is ignored.
    if (x == Vector3{}) {
        return FromToRotation(kForward, z);
    }
    return Normalized(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(start, end));
    // The cross product vanishes for both equal and opposite directions. Any perpendicular axis
    // then serves, as the angle is 0 or 180.
    return AngleAxis(Angle(start, end), axis == Vector3{} ? AnyPerpendicular(start) : axis);
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Slerp takes the fraction of the whole angle: 30 out of 90 degrees is t = 1 / 3. As it clamps
    // t, a negative maxDegrees does not turn away from the target.
    return angle <= maxDegrees || angle == 0.0f ? target : Slerp(current, target, maxDegrees / angle);
}

Quaternion Normalized(Quaternion rotation) {
    return glm::normalize(rotation);
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // atan2 gives half the angle of the turn between the two, hence the factor 2. The absolute w
    // picks the shorter way, so the result runs from 0 to 180.
    return 2.0f * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

bool Approximately(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // accepts about 0.16 degrees. The absolute value lets opposite signs match.
    return std::abs(glm::dot(a, b)) > kSameRotation;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies the scale before the turn, along the object's
    // own axes.
    return {Vector4(basis[0] * scale.x, 0.0f), Vector4(basis[1] * scale.y, 0.0f), Vector4(basis[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 mapped = matrix * Vector4(point, 1.0f);
    return mapped.w == 0.0f ? Vector3{} : Vector3(mapped) / mapped.w;
}

}  // namespace Engine
