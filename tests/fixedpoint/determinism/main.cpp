// Runs a million seeded steps over all the fixed-point arithmetic, prints a hash of every result, and fails unless it
// is the pinned one. A change of that hash is a change of the game: recorded battles will no longer replay.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "fixedpoint/fp_geometry.h"
#include "fixedpoint/fp_random.h"

namespace {

using namespace FixedPoint;
using namespace FixedPoint::FPMath;

constexpr std::uint64_t kPinnedHash = 0x7F13'DC73'E3C4'D141;
constexpr int kSteps = 1'000'000;

class Simulation {
public:
    std::uint64_t Run() {
        constexpr std::array kKinds{&Simulation::Arithmetic, &Simulation::Conversions, &Simulation::Functions,
                                    &Simulation::Plane,      &Simulation::Space,       &Simulation::FourVectors,
                                    &Simulation::Draws};
        for (int step = 0; step < kSteps; ++step) {
            m_spareBits = m_random.NextInt(4) == 0 ? m_random.NextInt(64) : m_random.NextInt(36, 44);
            (this->*kKinds[step % kKinds.size()])();
        }
        return m_hash;
    }

private:
    /// Mostly of the size that a battle uses, and now and then of any size at all, so that overflow is covered too.
    /// Draws are named one by one, since compilers differ on the order in which they evaluate arguments.
    FP Number() {
        const std::int64_t high = m_random.NextInt();
        const auto low = static_cast<std::uint32_t>(m_random.NextInt());
        return FP::ParseRaw((high << 32 | low) >> m_spareBits);
    }

    template <Vector V>
    V Draw() {
        return PerComponent([this](FP) { return Number(); }, V::zero);
    }

    template <class... Results>
    void Record(const Results&... results) {
        (Mix(std::bit_cast<std::array<std::uint32_t, sizeof(Results) / 4>>(results)), ...);
    }

    void Mix(std::span<const std::uint32_t> words) {
        for (const std::uint32_t word : words) {
            m_hash = std::rotl((m_hash ^ word) * 0x100'0000'01B3, 29);
        }
    }

    void Arithmetic() {
        const auto [a, b, c] = Draw<FPVector3>();
        Record(a + b, a - b, a * b, a / b, a % b, -a, a * b.AsInt(), a / b.AsLong(), a.CompareTo(b), a.GetHashCode());
        Record(Floor(a), Ceil(a), Fractions(a), RoundToInt(a), Abs(a), Sign(a), SetSameSign(a, b), Max(a, b, c));
        Record(Clamp(a, b, c), Lerp(a, b, c), LerpUnclamped(a, b, c), Repeat(a, b), LerpAngle(a, b, c),
               Divide(a, b, c));
    }

    void Conversions() {
        const FP a = Number();
        Record(a.AsInt(), a.CeilToLong(), a.AsFloat(), a.AsFloatRounded(), a.AsDouble(), a.AsDoubleRounded());
        Record(FP::FromFloat(a.AsFloat() * 1.7F), FP::FromFloat(std::bit_cast<float>(m_random.NextInt())));
        Record(BitScanReverse(a.AsInt()), FP::CountLeadingZeroes(a.rawValue));
    }

    void Functions() {
        const auto [a, b] = Draw<FPVector2>();
        Record(Sin(a), Cos(a), Acos(a), Atan2(a, b), Sqrt(a), Rcp(a), Rsqrt(a));
        Record(Pow2(a), Pow2(a.AsInt()), Exp(a), Pow(a, Floor(b)));
        if (a > 0) {
            Record(Log2(a), Pow(a, b));
        }
    }

    template <Vector V>
    void AnyVectors(V a, V b, FP s) {
        Record(a + b, a - b, a * b, a * s, a / b, a / s, s / a, a.GetHashCode(), Abs(a), Min(a, b), Max(a, b));
        Record(Dot(a, b), DistanceSqr(a, b), Distance(a, b), Normalize(a), MagnitudeSet(a, s));
        if constexpr (SpatialVector<V>) {
            Record(Lerp(a, b, s), Divide(a, s, b.x), Radians(a, b), Angle(a, b), Reflect(a, b), V(a.GetVector()));
        }
    }

    void Plane() {
        const auto a = Draw<FPVector2>();
        const auto b = Draw<FPVector2>();
        const FP s = Number();
        AnyVectors(a, b, s);
        Record(Cross(a, b), Cross(a, s), Cross(s, a), ClampMagnitude(a, s), RadiansSigned(a, b), Clamp(a, -b, b));
        Record(RadiansSignedSkipNormalize(a, b), RotatePoint(a, b, s), FPVector2::RotatePoint(a, b, s));
    }

    void Space() {
        const auto a = Draw<FPVector3>();
        const auto b = Draw<FPVector3>();
        const auto c = Draw<FPVector3>();
        AnyVectors(a, b, c.x);
        Record(a.magnitude2D(), MagnitudeClamp(a, c.x), ProjectOnPlane(a, b), MoveTowards(a, b, c.x));
        Record(AngleSigned(a, b, c), RotationAngleXZ2D(a, b), RotationAngleXZ2DRadians(a, b), Transform(a, b, c));
    }

    void FourVectors() {
        const auto a = Draw<FPVector4>();
        const auto b = Draw<FPVector4>();
        const FP s = Number();
        AnyVectors(a, b, s);
        Record(a + s, s - a, a % b, s % a, MagnitudeClamp(a, s));
    }

    void Draws() {
        const auto bounds = Draw<FPVector4>();
        Record(int{m_random.NextBool()});
        Record(m_random.NextInt(bounds.x.AsInt()));
        Record(m_random.NextInt(bounds.x.AsInt(), bounds.y.AsInt()));
        Record(m_random.NextFp(bounds.x, bounds.y));
        Record(m_random.NextFpVector4(FPVector4::one, bounds));
        Record(m_random.NextDirection2D());
        Record(m_random.NextDirection3D());
    }

    FPRandom m_random{20'240'229};
    int m_spareBits = 0;
    std::uint64_t m_hash = 0xCBF2'9CE4'8422'2325;
};

}  // namespace

int main() {
    const std::uint64_t hash = Simulation().Run();
    std::printf("%016" PRIx64 "\n", hash);
    return hash == kPinnedHash ? EXIT_SUCCESS : EXIT_FAILURE;
}
