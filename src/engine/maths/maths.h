#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Space is left-handed, with Y up and +Z forward. Angles are in degrees.
/// GLM leaves a default-constructed vector unset: write `Vector3 v{}` for zero.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;

inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

/// Reads "#rrggbb" or "#rrggbbaa", or their short forms of one digit a channel.
[[nodiscard]] std::optional<Color> ParseColor(std::string_view text);
/// Writes "#rrggbbaa".
[[nodiscard]] std::string FormatColor(Color color);
[[nodiscard]] inline Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}
[[nodiscard]] inline Color ToColor(Vector4 vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return Min() + Size() * 0.5f; }
    /// The lower edges are inside, the upper ones outside.
    [[nodiscard]] bool Contains(Vector2 point) const;
    [[nodiscard]] bool Overlaps(Rect other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vector3 origin{};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 center{};
    /// Half the size.
    Vector3 extents{};

    [[nodiscard]] static Bounds FromCorners(Vector3 min, Vector3 max);

    [[nodiscard]] Vector3 Min() const { return center - extents; }
    [[nodiscard]] Vector3 Max() const { return center + extents; }
    [[nodiscard]] Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] bool Contains(Vector3 point) const;
    [[nodiscard]] bool Overlaps(Bounds other) const;
    /// How far along the ray the box begins: 0 from inside, nothing for a miss.
    [[nodiscard]] std::optional<float> Hit(Ray ray) const;
    /// The least box around this one once it has gone through `matrix`.
    [[nodiscard]] Bounds Transformed(const Matrix4& matrix) const;

    /// Grows just enough to hold the argument.
    void Include(Vector3 point);
    void Include(Bounds other);

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// The points p with dot(normal, p) + distance = 0. The normal has unit length.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    [[nodiscard]] static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    [[nodiscard]] float DistanceTo(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// How far along the ray the plane lies; nothing if it is parallel or behind.
    [[nodiscard]] std::optional<float> Hit(Ray ray) const;
};

// Numbers

/// Unlike std::clamp, defined for any bounds: where they cross, `min` is tested first.
[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// Where `value` lies between the two, from 0 to 1; 0 if they are equal.
[[nodiscard]] float InverseLerp(float from, float to, float value);
/// Wraps `value` into [0, length].
[[nodiscard]] float Repeat(float value, float length);
/// Runs from 0 up to `length` and back, over and over.
[[nodiscard]] float Bounce(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
[[nodiscard]] float AngleDifference(float from, float to);
/// Steps by at most `maxStep` and never overshoots.
[[nodiscard]] float MoveTowards(float current, float target, float maxStep);
/// Equal but for rounding.
[[nodiscard]] bool Approximately(float a, float b);
/// One step of a critically damped spring from `current` towards `target`, which takes about `smoothTime` seconds to
/// get there, moving no faster than `maxSpeed`, and never overshoots. `velocity` carries the spring's speed from one
/// step to the next. A `smoothTime` below 0.0001 counts as 0.0001; a `deltaTime` of 0 leaves everything as it is.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                               float maxSpeed = std::numeric_limits<float>::infinity());

// Interpolation. Every Lerp and Slerp clamps `t` to [0, 1].

template <class T>
[[nodiscard]] T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
[[nodiscard]] inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
[[nodiscard]] inline Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <int N>
[[nodiscard]] glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Both take the shorter way round and give a unit quaternion. Only Slerp turns at a steady speed.
[[nodiscard]] Quaternion Lerp(Quaternion from, Quaternion to, float t);
[[nodiscard]] Quaternion Slerp(Quaternion from, Quaternion to, float t);

// Vectors

template <int N>
[[nodiscard]] float SquaredLength(glm::vec<N, float> vector) {
    return glm::dot(vector, vector);
}
/// Zero for a vector too short to have a direction.
template <int N>
[[nodiscard]] glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0.0f);
}
/// Less than 1e-5 apart.
template <int N>
[[nodiscard]] bool Approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
    return SquaredLength(a - b) < 9.99999944e-11f;
}
template <int N>
[[nodiscard]] glm::vec<N, float> MoveTowards(glm::vec<N, float> current, glm::vec<N, float> target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) / distance * maxStep;
}
template <int N>
[[nodiscard]] glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}
/// The same spring along the line to `target`: the distance to go is smoothed, and its speed limited, as a whole.
[[nodiscard]] Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                                 float maxSpeed = std::numeric_limits<float>::infinity());
/// Turns `current` towards the direction of `target` by at most `maxRadians`, and moves its length towards the
/// target's by at most `maxLengthChange`, landing on the target within both. Vectors pointing exactly opposite ways
/// turn about the world's up when they lie across it, and otherwise about the world's right.
[[nodiscard]] Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
/// From 0 to 180; 0 if either vector is zero.
[[nodiscard]] float Angle(Vector2 from, Vector2 to);
[[nodiscard]] float Angle(Vector3 from, Vector3 to);
/// As Angle, but negative where the turn about `axis` is.
[[nodiscard]] float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// The part of `vector` along `direction`, which may have any length.
[[nodiscard]] Vector3 Project(Vector3 vector, Vector3 direction);
[[nodiscard]] Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

// Rotations

/// Turns about Z, then X, then Y.
[[nodiscard]] Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360). Looking straight up or down, Z is 0.
[[nodiscard]] Vector3 ToEuler(Quaternion rotation);
/// Clockwise when seen from the tip of `axis`. The identity for a zero axis.
[[nodiscard]] Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +Z to `forward`, and +Y as near to `up` as that allows. The identity for a zero `forward`.
[[nodiscard]] Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest turn from one direction to another. The identity if either is zero.
[[nodiscard]] Quaternion FromToRotation(Vector3 from, Vector3 to);
[[nodiscard]] Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);
/// The identity for a zero quaternion.
[[nodiscard]] Quaternion Normalized(Quaternion rotation);
[[nodiscard]] float Angle(Quaternion from, Quaternion to);
[[nodiscard]] bool Approximately(Quaternion a, Quaternion b);

// Matrices

/// Scales, then rotates, then moves.
[[nodiscard]] Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
/// For matrices without perspective.
[[nodiscard]] inline Vector3 MapPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1.0f);
}
/// Rotates and scales, but does not move.
[[nodiscard]] inline Vector3 MapVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0.0f);
}
/// Maps a point and divides by w. Zero where w is.
[[nodiscard]] Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point);

}  // namespace Engine
