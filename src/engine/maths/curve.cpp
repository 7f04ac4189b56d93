/*
 * Gives the value of a curve or the colour of a gradient at a given time. Both setters sort their
 * keys with InOrderOfTime and AddKey inserts in place, because the binary search in Sample relies
 * on that order. Sample finds the keys around the time and hands them to a blend, which for curves
 * is Segment. Before that, a curve passes a time beyond its ends through Wrap.
 */
#include "engine/maths/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

template <class Key>
std::vector<Key> InOrderOfTime(std::vector<Key> keys) {
    if (!std::ranges::all_of(keys, [](const Key& key) { return std::isfinite(key.time); })) {
        throw std::invalid_argument("a key's time is not a finite number");
    }
    // Stable, so keys that share a time keep the order given and form a jump: with two keys at 1,
    // the segment before ends at the first, and time 1 itself gives the second's value.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

/// `blend` gets the two keys around `time`; outside the keys, the nearer end holds.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, auto blend) {
    // The first key later than `time`, so next[-1].time <= time < next->time and a blend can
    // divide by the gap. `keys` must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().*value;
    }
    return next == keys.end() ? keys.back().*value : blend(next[-1], *next, time);
}

bool Weighs(const CurveKey& key, WeightedMode side) {
    return key.weightedMode == side || key.weightedMode == WeightedMode::Both;
}

float Bezier(float first, float second, float third, float last, float t) {
    const float u = 1.0f - t;
    return u * u * (u * first + 3.0f * t * second) + t * t * (3.0f * u * third + t * last);
}

/// Weights bend time too, so the point of the segment that lies at `time` has to be searched for.
float Weighted(const CurveKey& from, const CurveKey& to, float time) {
    const float span = to.time - from.time;
    const float leave = Weighs(from, WeightedMode::Out) ? Clamp01(from.outWeight) : 1.0f / 3.0f;
    const float arrive = Weighs(to, WeightedMode::In) ? Clamp01(to.inWeight) : 1.0f / 3.0f;
    const float wanted = (time - from.time) / span;
    float t = 0.0f;
    // Clamped weights keep time from running backwards as t grows, so halving steps can find it.
    // With both weights at a third, time equals t: for wanted 0.3, 0.5 is refused, 0.25 taken and
    // 0.375 refused, and so on for 23 steps.
    for (float step = 0.5f; step > 1e-7f; step *= 0.5f) {
        t += Bezier(0.0f, leave, 1.0f - arrive, 1.0f, t + step) <= wanted ? step : 0.0f;
    }
    return Bezier(from.value, from.value + from.outSlope * leave * span, to.value - to.inSlope * arrive * span,
                  to.value, t);
}

float Segment(const CurveKey& from, const CurveKey& to, float time) {
    // Tested first, since an infinite slope would turn the sums below into infinities or NaN.
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) {
        return from.value;
    }
    if (Weighs(from, WeightedMode::Out) || Weighs(to, WeightedMode::In)) {
        return Weighted(from, to, time);
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // Slopes per unit of time become slopes per unit of t. Level keys (0, 0) and (2, 1) at time
    // 0.5 give t = 0.25 and 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const float leave = from.outSlope * span;
    const float arrive = to.inSlope * span;
    return from.value + t * (leave + t * (3.0f * rise - 2.0f * leave - arrive + t * (leave + arrive - 2.0f * rise)));
}

// With ends 1 and 3, time 3.5 loops to 1.5 and bounces to 2.5. Clamp keeps the time as it is,
// because Sample holds the end values itself.
float Wrap(float time, float start, float end, WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop:
            return start + Repeat(time - start, end - start);
        case WrapMode::Bounce:
            return start + Bounce(time - start, end - start);
        default:
            return time;
    }
}

float Slope(const CurveKey& from, const CurveKey& to) {
    return from.time == to.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve Curve::Constant(float value) {
    return Curve(std::vector<CurveKey>{{0.0f, value}});
}

Curve Curve::Line(float fromTime, float fromValue, float toTime, float toValue) {
    // With both slopes equal to this, the square and cubic terms in Segment cancel and a straight
    // line remains.
    const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::Eased(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    const float start = m_keys.front().time;
    const float end = m_keys.back().time;
    if (time < start || time > end) {
        time = Wrap(time, start, end, time < start ? wrapBefore : wrapAfter);
    }
    return Sample(m_keys, &CurveKey::value, time, Segment);
}

void Curve::SetKeys(std::vector<CurveKey> keys) {
    m_keys = InOrderOfTime(std::move(keys));
}

int Curve::AddKey(CurveKey key) {
    const auto place = std::ranges::lower_bound(m_keys, key.time, {}, &CurveKey::time);
    // The search gives the first key that is not earlier, so a key with the same time can only be
    // there.
    if (!std::isfinite(key.time) || (place != m_keys.end() && place->time == key.time)) {
        return -1;
    }
    const auto index = static_cast<int>(place - m_keys.begin());
    m_keys.insert(place, key);
    return index;
}

int Curve::AddSmoothKey(float time, float value) {
    const int index = AddKey({time, value});
    if (index >= 0) {
        // The new key is now next to both neighbours, so their slopes are worked out again,
        // replacing any they had.
        for (int near = std::max(index - 1, 0); near <= index + 1 && near < std::ssize(m_keys); ++near) {
            Smooth(near);
        }
    }
    return index;
}

void Curve::Smooth(int index) {
    const int last = static_cast<int>(m_keys.size()) - 1;
    // The slope between the two neighbours, where an end key stands in for the one it lacks. Keys
    // (0, 0), (1, 3) and (2, 4) get 3, 2 and 1.
    const float slope = Slope(m_keys[std::max(index - 1, 0)], m_keys[std::min(index + 1, last)]);
    m_keys[index].inSlope = slope;
    m_keys[index].outSlope = slope;
}

Color Gradient::Evaluate(float time) const {
    const auto blend = [](const GradientStop& from, const GradientStop& to, float at) {
        return Lerp(from.color, to.color, InverseLerp(from.time, to.time, at));
    };
    return m_stops.empty() ? kWhite : Sample(m_stops, &GradientStop::color, time, blend);
}

void Gradient::SetStops(std::vector<GradientStop> stops) {
    m_stops = InOrderOfTime(std::move(stops));
}

}  // namespace Engine
