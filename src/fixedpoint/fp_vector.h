#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fixedpoint/fp.h"

namespace FixedPoint {

/// One 64-bit multiplication and a shift. The same as `a * b` within `FP::usable_max`; wraps early beyond it.
[[nodiscard]] constexpr FP PlainProduct(FP a, FP b) {
    const std::uint64_t product = static_cast<std::uint64_t>(a.rawValue) * static_cast<std::uint64_t>(b.rawValue);
    return FP::ParseRaw(static_cast<std::int64_t>(product) >> FixLut::PRECISION);
}

/// A shift and one 64-bit division. Unlike `a / b` it truncates, wraps, and gives zero for a zero divisor.
[[nodiscard]] constexpr FP PlainQuotient(FP a, FP b) {
    const FP scaled = FP::ParseRaw(a.rawValue << FixLut::PRECISION);
    if (b == -FP::epsilon) {
        return -scaled;
    }
    return b == 0 ? b : FP::ParseRaw(scaled.rawValue / b.rawValue);
}

/// Multiplies and divides by the plain rules. Its stored text is "x|y", which is read back through single precision.
struct FPVector2 {
    using EqualityComparer = FixedPoint::EqualityComparer<FPVector2>;

    static constexpr std::int32_t SIZE = 16;
    static const FPVector2 left, right, up, down, one, minus_one, zero;

    FP x;
    FP y;

    constexpr FPVector2() = default;
    constexpr FPVector2(FP x, FP y) : x(x), y(y) {}
    FPVector2(glm::vec2 v) : FPVector2(FP::FromFloat(v.x), FP::FromFloat(v.y)) {}

    [[nodiscard]] glm::vec2 GetVector() const { return {x.AsFloat(), y.AsFloat()}; }
    explicit operator glm::vec2() const { return GetVector(); }

    [[nodiscard]] FP sqrMagnitude() const;
    [[nodiscard]] FP magnitude() const;
    /// `zero` when the vector is too short to have a direction.
    [[nodiscard]] FPVector2 normalized() const;
    [[nodiscard]] FP MagnitudeSqr() const { return sqrMagnitude(); }
    [[nodiscard]] FP Magnitude() const { return magnitude(); }
    /// Leaves this vector as it is, unlike `FPVector3::Normalize`.
    [[nodiscard]] FPVector2 Normalize() const { return normalized(); }

    /// Turns `point` counter-clockwise about `axis` by `theta` radians.
    [[nodiscard]] static FPVector2 RotatePoint(FPVector2 point, FPVector2 axis, FP theta);

    /// "(1.5, -2)".
    [[nodiscard]] std::string ToString() const;
    /// `emptyStr` for `zero`.
    [[nodiscard]] std::string Serialize(std::string_view emptyStr) const;
    /// Empty text is `zero`. Throws `Base::FormatError` on a bad piece and `std::out_of_range` on too few.
    void Deserialize(std::string_view text);
    /// As `Deserialize`, and "empty" is `zero` too.
    [[nodiscard]] static FPVector2 Parse(std::string_view text);

    [[nodiscard]] constexpr bool Equals(FPVector2 other) const { return *this == other; }
    [[nodiscard]] std::int32_t GetHashCode() const;
    friend constexpr bool operator==(const FPVector2&, const FPVector2&) = default;
};

/// Like `FPVector2`, but its magnitudes rescale very long and very short vectors to keep their precision.
struct FPVector3 {
    using EqualityComparer = FixedPoint::EqualityComparer<FPVector3>;

    static constexpr std::int32_t SIZE = 24;
    static const FPVector3 left, right, up, down, forward, backward, one, minus_one, zero;

    FP x;
    FP y;
    FP z;

    constexpr FPVector3() = default;
    constexpr FPVector3(FP x, FP y, FP z) : x(x), y(y), z(z) {}
    constexpr FPVector3(FPVector2 xy, FP z = {}) : FPVector3(xy.x, xy.y, z) {}
    FPVector3(glm::vec3 v) : FPVector3(FP::FromFloat(v.x), FP::FromFloat(v.y), FP::FromFloat(v.z)) {}

    [[nodiscard]] glm::vec3 GetVector() const { return {x.AsFloat(), y.AsFloat(), z.AsFloat()}; }
    explicit operator glm::vec3() const { return GetVector(); }

    [[nodiscard]] FP sqrMagnitude() const;
    [[nodiscard]] FP magnitude() const;
    [[nodiscard]] FPVector3 normalized() const;
    /// Changes this vector.
    FPVector3 Normalize() { return *this = normalized(); }

    /// On the ground plane.
    [[nodiscard]] constexpr FPVector2 xz() const { return {x, z}; }
    [[nodiscard]] constexpr FP sqrMagnitude2D() const { return x * x + z * z; }
    [[nodiscard]] FP magnitude2D() const;

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string Serialize(std::string_view emptyStr) const;
    void Deserialize(std::string_view text);
    /// Writes a failure to standard output before passing it on.
    [[nodiscard]] static FPVector3 Parse(std::string_view text);

    [[nodiscard]] constexpr bool Equals(FPVector3 other) const { return *this == other; }
    [[nodiscard]] std::int32_t GetHashCode() const;
    friend constexpr bool operator==(const FPVector3&, const FPVector3&) = default;
};

/// Four numbers side by side. Only the product of two vectors is plain; all else follows the rules of `FP`.
struct FPVector4 {
    static constexpr std::int32_t SIZE = 32;
    static const FPVector4 zero, one, minus_one;

    FP x;
    FP y;
    FP z;
    FP w;

    constexpr FPVector4() = default;
    constexpr FPVector4(FP x, FP y, FP z, FP w) : x(x), y(y), z(z), w(w) {}
    constexpr FPVector4(FPVector2 xy, FPVector2 zw) : FPVector4(xy.x, xy.y, zw.x, zw.y) {}
    constexpr FPVector4(FPVector3 v, FP w) : FPVector4(v.x, v.y, v.z, w) {}

    [[nodiscard]] constexpr bool Equals(FPVector4 other) const { return *this == other; }
    [[nodiscard]] std::int32_t GetHashCode() const;
    friend constexpr bool operator==(const FPVector4&, const FPVector4&) = default;
};

static_assert(sizeof(FPVector2) == FPVector2::SIZE && ICustomSerializer<FPVector2>);
static_assert(sizeof(FPVector3) == FPVector3::SIZE && ICustomSerializer<FPVector3>);
static_assert(sizeof(FPVector4) == FPVector4::SIZE);

inline constexpr FPVector2 FPVector2::left{FP::minus_one, FP::_0};
inline constexpr FPVector2 FPVector2::right{FP::_1, FP::_0};
inline constexpr FPVector2 FPVector2::up{FP::_0, FP::_1};
inline constexpr FPVector2 FPVector2::down{FP::_0, FP::minus_one};
inline constexpr FPVector2 FPVector2::one{FP::_1, FP::_1};
inline constexpr FPVector2 FPVector2::minus_one{FP::minus_one, FP::minus_one};
inline constexpr FPVector2 FPVector2::zero{};

inline constexpr FPVector3 FPVector3::left{FPVector2::left};
inline constexpr FPVector3 FPVector3::right{FPVector2::right};
inline constexpr FPVector3 FPVector3::up{FPVector2::up};
inline constexpr FPVector3 FPVector3::down{FPVector2::down};
inline constexpr FPVector3 FPVector3::forward{FPVector2::zero, FP::_1};
inline constexpr FPVector3 FPVector3::backward{FPVector2::zero, FP::minus_one};
inline constexpr FPVector3 FPVector3::one{FPVector2::one, FP::_1};
inline constexpr FPVector3 FPVector3::minus_one{FPVector2::minus_one, FP::minus_one};
inline constexpr FPVector3 FPVector3::zero{};

inline constexpr FPVector4 FPVector4::zero{};
inline constexpr FPVector4 FPVector4::one{FPVector3::one, FP::_1};
inline constexpr FPVector4 FPVector4::minus_one{FPVector3::minus_one, FP::minus_one};

/// A position or a direction.
template <class T>
concept SpatialVector = std::same_as<T, FPVector2> || std::same_as<T, FPVector3>;

template <class T>
concept Vector = SpatialVector<T> || std::same_as<T, FPVector4>;

/// What may stand beside a `V` in a component-wise operation: another one, or a number to use for every component.
template <class T, class V>
concept VectorOrNumber = std::same_as<T, V> || std::same_as<T, FP>;

template <int Index, class T>
[[nodiscard]] constexpr FP ComponentOf(const T& operand) {
    if constexpr (std::same_as<T, FP>) {
        return operand;
    } else if constexpr (Index == 0) {
        return operand.x;
    } else if constexpr (Index == 1) {
        return operand.y;
    } else if constexpr (Index == 2) {
        return operand.z;
    } else {
        return operand.w;
    }
}

/// Applies `function` to the x of every operand, then to the y, and so on.
template <Vector V>
[[nodiscard]] constexpr V PerComponent(auto function, V first, VectorOrNumber<V> auto... rest) {
    const auto at = [&]<int Index>() { return function(ComponentOf<Index>(first), ComponentOf<Index>(rest)...); };
    return [&]<int... Index>(std::integer_sequence<int, Index...>) {
        return V{at.template operator()<Index>()...};
    }
    (std::make_integer_sequence<int, V::SIZE / FP::SIZE>());
}

template <Vector V>
constexpr V operator+(V a, V b) {
    return PerComponent(std::plus(), a, b);
}

template <Vector V>
constexpr V operator-(V a, V b) {
    return PerComponent(std::minus(), a, b);
}

template <Vector V>
constexpr V operator*(V a, V b) {
    return PerComponent(PlainProduct, a, b);
}

template <Vector V>
constexpr V operator*(FP s, V a) {
    return a * s;
}

template <SpatialVector V>
constexpr V operator-(V a) {
    return V::zero - a;
}

template <SpatialVector V>
constexpr V operator*(V a, FP s) {
    return PerComponent(PlainProduct, a, s);
}

template <SpatialVector V>
constexpr V operator/(V a, VectorOrNumber<V> auto b) {
    return PerComponent(PlainQuotient, a, b);
}

/// Divides the vector by the number, whichever side the number stands on.
template <SpatialVector V>
constexpr V operator/(FP s, V a) {
    return a / s;
}

constexpr FPVector4 operator+(FPVector4 a, FP s) {
    return PerComponent(std::plus(), a, s);
}

constexpr FPVector4 operator+(FP s, FPVector4 a) {
    return a + s;
}

constexpr FPVector4 operator-(FPVector4 a, FP s) {
    return PerComponent(std::minus(), a, s);
}

constexpr FPVector4 operator-(FP s, FPVector4 a) {
    return FPVector4(s, s, s, s) - a;
}

constexpr FPVector4 operator*(FPVector4 a, FP s) {
    return PerComponent(std::multiplies(), a, s);
}

constexpr FPVector4 operator/(FPVector4 a, VectorOrNumber<FPVector4> auto b) {
    return PerComponent(std::divides(), a, b);
}

constexpr FPVector4 operator/(FP s, FPVector4 a) {
    return FPVector4(s, s, s, s) / a;
}

constexpr FPVector4 operator%(FPVector4 a, VectorOrNumber<FPVector4> auto b) {
    return PerComponent(std::modulus(), a, b);
}

constexpr FPVector4 operator%(FP s, FPVector4 a) {
    return FPVector4(s, s, s, s) % a;
}

}  // namespace FixedPoint
