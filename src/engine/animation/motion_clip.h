#pragma once

#include <string>
#include <vector>

#include "base/type_info.h"
#include "engine/maths/maths.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// Whatever is animated travels as four floats: a rotation as (x, y, z, w), a flag or a number in x.
[[nodiscard]] inline Vector4 Pack(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
[[nodiscard]] inline Quaternion UnpackRotation(Vector4 packed) {
    return {packed.w, packed.x, packed.y, packed.z};
}
/// From a flag, a number, a vector, a colour or a list of up to four numbers. Throws `CastError` for anything else.
[[nodiscard]] Vector4 Pack(const Base::Value& value);
/// As a field of that shape takes it; nil if such a field cannot be animated.
[[nodiscard]] Base::Value Unpack(Vector4 packed, const Base::Shape& shape);

enum class ChannelKind { Position, Rotation, Scale, Field };

/// One thing that can be animated.
struct Channel {
    /// From the controller's object down; empty for that object itself.
    std::string path;
    ChannelKind kind = ChannelKind::Position;
    /// For a field: the class of the object's component, or that of the object itself, and the field of that class.
    const Base::TypeInfo* type = nullptr;
    const Base::FieldInfo* field = nullptr;

    bool operator==(const Channel&) const = default;
};

enum class Interpolation { Step, Linear, Cubic };

/// The values of one channel over time.
struct Track {
    /// The first or the last value outside the keys. The track must have passed `MotionClip`'s checks.
    [[nodiscard]] Vector4 Sample(float time) const;

    Channel channel;
    Interpolation interpolation = Interpolation::Linear;
    /// A rotation whose keys are Euler angles, so that it may turn any distance between two of them.
    bool inDegrees = false;
    std::vector<float> times;
    std::vector<Vector4> values;
    /// For cubic tracks, in value a second.
    std::vector<Vector4> inSlopes;
    std::vector<Vector4> outSlopes;
};

/// A message that a clip sends to the components of the controller's object as it passes `time`.
struct MotionEvent {
    float time = 0.0f;
    std::string method;
    /// Nil for a method without one.
    Base::Value argument;
};

/// An animation: tracks and events over a stretch of time. An asset, shared by all who play it.
class MotionClip final : public EngineObject {
public:
    /// Lasts until its last key, or `length` seconds if that is longer. Throws `std::invalid_argument` for a track with
    /// no keys, lists of unequal length, times that are negative or out of order, or a number that is not finite.
    explicit MotionClip(std::vector<Track> tracks, float length = 0.0f);

    [[nodiscard]] const std::vector<Track>& Tracks() const noexcept { return m_tracks; }
    [[nodiscard]] float Length() const noexcept { return m_length; }
    /// Where in the clip it stands after playing for `time` seconds.
    [[nodiscard]] float LocalTime(double time) const;

    bool looping = false;
    std::vector<MotionEvent> events;

private:
    std::vector<Track> m_tracks;
    float m_length;
};

/// The part of a body that a layer may move. An asset.
class BoneMask final : public EngineObject {
public:
    /// A path in either list stands for everything below it too, and the longest that fits decides.
    [[nodiscard]] bool Covers(std::string_view path) const;

    std::vector<std::string> include;
    std::vector<std::string> exclude;
};

}  // namespace Engine
