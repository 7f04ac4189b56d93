#pragma once

#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

/// What lies beyond the end of a curve.
enum class WrapMode { Clamp, Loop, Bounce };

/// Which of a key's two weights count.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    /// In value for each unit of time. An infinite slope holds the earlier key's value until the later key.
    float inSlope = 0.0f;
    float outSlope = 0.0f;
    /// How far into the segment a slope reaches, from 0 to 1. One whose weight does not count reaches a third.
    float inWeight = 0.0f;
    float outWeight = 0.0f;
    WeightedMode weightedMode = WeightedMode::None;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// A value over time: cubic segments between keys, which are kept in order of time.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }

    [[nodiscard]] static Curve Constant(float value);
    [[nodiscard]] static Curve Line(float fromTime, float fromValue, float toTime, float toValue);
    /// Leaves and arrives level.
    [[nodiscard]] static Curve Eased(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    [[nodiscard]] const std::vector<CurveKey>& Keys() const { return m_keys; }
    /// Takes them in any order. Throws `std::invalid_argument` for a time that is not finite.
    void SetKeys(std::vector<CurveKey> keys);
    /// Returns the key's index, or -1 and changes nothing if its time is taken or not finite.
    int AddKey(CurveKey key);
    /// Also sets the slopes of the key and its neighbours, so that the curve passes smoothly through them.
    int AddSmoothKey(float time, float value);

    WrapMode wrapBefore = WrapMode::Clamp;
    WrapMode wrapAfter = WrapMode::Clamp;

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    void Smooth(int index);

    std::vector<CurveKey> m_keys;
};

struct GradientStop {
    float time = 0.0f;
    Color color;

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

/// A colour over time: straight blends between stops, and the end colours beyond them.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientStop> stops) { SetStops(std::move(stops)); }

    /// White for a gradient without stops.
    [[nodiscard]] Color Evaluate(float time) const;

    [[nodiscard]] const std::vector<GradientStop>& Stops() const { return m_stops; }
    /// Takes them in any order. Throws `std::invalid_argument` for a time that is not finite.
    void SetStops(std::vector<GradientStop> stops);

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientStop> m_stops;
};

}  // namespace Engine
