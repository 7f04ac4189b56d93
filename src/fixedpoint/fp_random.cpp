/*
 * Turns a 32-bit xorshift state into integers, fractions and directions. Each public draw comes
 * down to `NextState`, which hands out the current state and then steps it, so results depend on
 * the order and number of calls. A bounded integer is the high half of a draw times the count.
 */
#include "fixedpoint/fp_random.h"

#include "fixedpoint/fp_math.h"

namespace FixedPoint {

void FPRandom::SetState(std::uint32_t seed) {
    state = seed;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
}

std::uint32_t FPRandom::NextState() {
    const std::uint32_t drawn = state;
    SetState(drawn);
    return drawn;
}

bool FPRandom::NextBool() {
    return (NextState() & 1) != 0;
}

std::int32_t FPRandom::NextInt() {
    return static_cast<std::int32_t>(NextState() ^ 0x8000'0000);
}

std::int32_t FPRandom::NextInt(std::int32_t max) {
    return static_cast<std::int32_t>(std::int64_t{NextState()} * max >> 32);
}

std::int32_t FPRandom::NextInt(std::int32_t min, std::int32_t max) {
    const auto first = static_cast<std::uint32_t>(min);
    const std::uint32_t count = static_cast<std::uint32_t>(max) - first + 1;
    // From -2 to 3 the count is 6: a draw of 2^31 gives offset 3, so 1.
    return static_cast<std::int32_t>(first + (std::uint64_t{NextState()} * count >> 32));
}

FP FPRandom::NextFp() {
    return FP::ParseRaw((NextState() >> 16) << (FixLut::PRECISION - 16));
}

FPVector2 FPRandom::NextDirection2D() {
    const FP angle = NextFp(FP::pi) * 2;
    return {FPMath::Sin(angle), FPMath::Cos(angle)};
}

FPVector3 FPRandom::NextDirection3D() {
    // Equal slices of z cover equal areas of a sphere, so an even z spreads evenly.
    const FP z = NextFp(FP::minus_one, FP::_1);
    const FP radius = FPMath::Sqrt(1 - z * z);
    const FP angle = NextFp(FP::pi2);
    return {FPMath::Cos(angle) * radius, FPMath::Sin(angle) * radius, z};
}

}  // namespace FixedPoint
