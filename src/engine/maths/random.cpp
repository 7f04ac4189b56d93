/*
 * Draws numbers, points and directions from a Mersenne Twister; the geometric draws build on
 * Float.
 */
#include "engine/maths/random.h"

#include <cmath>

namespace Engine {

Random::Random() : m_engine(std::random_device()()) {}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

int Random::Integer(int from, int to) {
    if (from == to) {
        return from;
    }
    using Distribution = std::uniform_int_distribution<int>;
    // The distribution includes both its ends, so `to` is moved inwards by one: (0, 3) draws 0 to
    // 2, (3, 0) draws 1 to 3.
    return (from < to ? Distribution(from, to - 1) : Distribution(to + 1, from))(m_engine);
}

float Random::Float(float from, float to) {
    // A float holds 24 bits exactly, and dividing by the largest step lets 1 come up.
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    return std::lerp(from, to, static_cast<float>(m_engine() & kSteps) / kSteps);
}

Vector2 Random::InCircle() {
    const float angle = Float(0.0f, 2.0f * kPi);
    // Area grows with the radius squared; the root keeps points from crowding the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

Vector3 Random::InSphere() {
    const Vector3 direction = Direction();
    // The cube root does the same for volume.
    return direction * std::cbrt(Float());
}

Vector3 Random::Direction() {
    const float angle = Float(0.0f, 2.0f * kPi);
    // Slices of equal height have equal area on a sphere, so an even height gives even directions.
    const float height = Float(-1.0f, 1.0f);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine
