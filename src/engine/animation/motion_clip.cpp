/*
 * Checks keyframe tracks once, when a clip is built, and then samples them at any time without
 * checking again. `MotionClip::LocalTime` turns playing time into clip time, and `Track::Sample`
 * finds the keys around it, interpolates and brings rotations to unit quaternions. `Pack` and
 * `Unpack` convert between field values and the four floats that tracks hold. `BoneMask` decides
 * by path which objects a layer may move.
 */
#include "engine/animation/motion_clip.h"

#include "base/convert.h"

namespace Engine {
namespace {

using Base::Value;

bool IsFinite(Vector4 value) {
    return !glm::any(glm::isnan(value)) && !glm::any(glm::isinf(value));
}

void Check(const Track& track) {
    const auto require = [&](bool holds, std::string_view fault) {
        if (!holds) {
            throw std::invalid_argument(fmt::format("a track of \"{}\" {}", track.channel.path, fault));
        }
    };
    const std::size_t keys = track.times.size();
    const std::size_t slopes = track.interpolation == Interpolation::Cubic ? keys : 0;
    // Comes first because `Interpolate` reads the first value and the constructor the last time,
    // and neither looks for an empty list.
    require(keys > 0, "has no keys");
    require(track.values.size() == keys && track.inSlopes.size() == slopes && track.outSlopes.size() == slopes,
            "has not as many values as times");
    // Sorted times are what the binary search in `Interpolate` relies on. Equal neighbours pass,
    // and make the value jump.
    require(std::ranges::all_of(track.times, [](float time) { return std::isfinite(time) && time >= 0.0f; }) &&
                std::ranges::is_sorted(track.times),
            "has times that are negative or out of order");
    for (const std::vector<Vector4>* list : {&track.values, &track.inSlopes, &track.outSlopes}) {
        require(std::ranges::all_of(*list, &IsFinite), "has a value that is not finite");
    }
}

// Cubic Hermite curve for t from 0 to 1, with slopes per unit of t. From 0 to 1 with both slopes
// 0, t = 0.25 gives 2.5 * 0.0625 = 0.15625.
Vector4 Hermite(Vector4 from, Vector4 leaving, Vector4 to, Vector4 arriving, float t) {
    const float rest = 1.0f - t;
    return (from * (1.0f + 2.0f * t) + leaving * t) * (rest * rest) +
           (to * (1.0f + 2.0f * rest) - arriving * rest) * (t * t);
}

Vector4 Interpolate(const Track& track, float time) {
    // The first key later than `time`. With keys at 0, 1, 1 and 2, time 1 gives index 3, so the
    // later of the equal keys counts, and the span below is always above 0.
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0) {
        return track.values.front();
    }
    const std::size_t key = next - 1;
    if (next == track.times.size() || track.interpolation == Interpolation::Step) {
        return track.values[key];
    }
    const float span = track.times[next] - track.times[key];
    const float t = (time - track.times[key]) / span;
    const Vector4 from = track.values[key];
    const Vector4 to = track.values[next];
    if (track.interpolation == Interpolation::Cubic) {
        // Slopes are stored per second and the curve wants them per span: 3 a second over half a
        // second becomes 1.5.
        return Hermite(from, track.outSlopes[key] * span, to, track.inSlopes[next] * span, t);
    }
    // Quaternions need the spherical blend; Euler angles are blended as plain numbers, so 0 to 720
    // degrees makes two full turns.
    if (track.channel.kind == ChannelKind::Rotation && !track.inDegrees) {
        return Pack(Slerp(UnpackRotation(from), UnpackRotation(to), t));
    }
    return LerpUnclamped(from, to, t);
}

/// How many characters of `path` the longest of its ancestors among `roots` has, or -1.
std::ptrdiff_t LongestRoot(const std::vector<std::string>& roots, std::string_view path) {
    std::ptrdiff_t longest = -1;
    for (const std::string& root : roots) {
        // An empty root is above every path and counts as length 0. The slash test keeps "Arm"
        // from matching "Armour"; the index is in range because a path that starts with the root
        // and differs from it is longer.
        if (root.empty() || path == root || (path.starts_with(root) && path[root.size()] == '/')) {
            longest = std::max(longest, std::ssize(root));
        }
    }
    return longest;
}

}  // namespace

Vector4 Pack(const Value& value) {
    const Base::TypeInfo* type = value.GetType();
    Vector4 packed(0.0f);
    if (value.GetKind() == Value::Kind::Bool) {
        packed.x = value.AsBool() ? 1.0f : 0.0f;
    } else if (value.GetKind() == Value::Kind::Text || type == &Base::TypeOf<Color>()) {
        packed = ToVector(Base::FromValue<Color>(value));
    } else if (type == &Base::TypeOf<Vector2>()) {
        packed = Vector4(Base::FromValue<Vector2>(value), 0.0f, 0.0f);
    } else if (type == &Base::TypeOf<Vector3>()) {
        packed = Vector4(Base::FromValue<Vector3>(value), 0.0f);
    } else if (type == &Base::TypeOf<Vector4>()) {
        packed = Base::FromValue<Vector4>(value);
    } else if (value.GetKind() == Value::Kind::List && value.AsList()->size() <= 4) {
        // Four numbers overwrite this 1; three leave it in place.
        packed.w = 1.0f;  // A colour without alpha is opaque.
        std::ranges::copy(Base::FromValue<std::vector<float>>(value), &packed.x);
    } else {
        packed.x = Base::FromValue<float>(value);
    }
    return packed;
}

Value Unpack(Vector4 packed, const Base::Shape& shape) {
    using Kind = Base::Shape::Kind;
    if (shape.kind == Kind::Bool) {
        return packed.x > 0.5f;
    }
    if (shape.kind == Kind::Integer) {
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        return std::llround(packed.x);
    }
    if (shape.kind == Kind::Float) {
        return packed.x;
    }
    const Base::TypeInfo* type = shape.kind == Kind::Struct ? &shape.type() : nullptr;
    if (type == &Base::TypeOf<Color>()) {
        return Base::ToValue(ToColor(packed));
    }
    if (type == &Base::TypeOf<Vector2>()) {
        return Base::ToValue(Vector2(packed));
    }
    if (type == &Base::TypeOf<Vector3>()) {
        return Base::ToValue(Vector3(packed));
    }
    return type == &Base::TypeOf<Vector4>() ? Base::ToValue(packed) : Value();
}

Vector4 Track::Sample(float time) const {
    const Vector4 value = Interpolate(*this, time);
    if (channel.kind != ChannelKind::Rotation) {
        return value;
    }
    // Cubic interpolation works on the components separately and can leave a quaternion off unit
    // length, hence the normalising.
    return Pack(inDegrees ? FromEuler(value) : Normalized(UnpackRotation(value)));
}

MotionClip::MotionClip(std::vector<Track> tracks, float length) : m_tracks(std::move(tracks)), m_length(length) {
    if (!std::isfinite(length) || length < 0.0f) {
        throw std::invalid_argument(fmt::format("a clip cannot last {} seconds", length));
    }
    // Goes through the member, as the parameter has been moved from. A `length` of 1 with a last
    // key at 2.5 gives a clip of 2.5 seconds.
    for (const Track& track : m_tracks) {
        Check(track);
        m_length = std::max(m_length, track.times.back());
    }
}

float MotionClip::LocalTime(double time) const {
    if (looping && m_length > 0.0f) {
        // Rounding down also wraps negative times: in a clip of 2 seconds, 5 becomes 1 and -0.5
        // becomes 1.5. The sum stays in double, so long playing times keep their precision.
        time -= std::floor(time / m_length) * m_length;
    }
    return static_cast<float>(std::clamp<double>(time, 0.0, m_length));
}

bool BoneMask::Covers(std::string_view path) const {
    // A tie goes to `exclude`, and an empty `include` covers nothing. Including "Hips" and
    // excluding "Hips/Leg" leaves out "Hips/Leg/Foot", 4 against 8, but keeps "Hips/Spine", 4
    // against -1.
    return LongestRoot(include, path) > LongestRoot(exclude, path);
}

}  // namespace Engine
