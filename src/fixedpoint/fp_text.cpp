// The text forms of numbers and vectors. The arithmetic in the other files needs no library but the standard one.

#include <cstdio>

#include "base/text.h"
#include "fixedpoint/fp_vector.h"
#include "fixedpoint/real_conversion.h"

namespace FixedPoint {
namespace {

constexpr std::string_view kEmptyVector = "empty";

/// Tells digits that are too many from text that is no integer.
std::int64_t ParseDigits(std::string_view text) {
    if (const std::optional<std::int64_t> number = Base::TryParse<std::int64_t>(text)) {
        return *number;
    }
    std::string_view digits = Base::Trim(text);
    if (digits.starts_with('+') || digits.starts_with('-')) {
        digits.remove_prefix(1);
    }
    // Trimming digits from both ends empties the text only if it holds nothing else: "12a3" leaves
    // "a". A lone sign fails the first test and counts as a format error.
    if (!digits.empty() && Base::Trim(digits, "0123456789").empty()) {
        throw std::overflow_error(fmt::format("\"{}\" does not fit in 64 bits", text));
    }
    throw Base::FormatError(fmt::format("\"{}\" is not a run of digits", text));
}

std::int64_t ParseFractions(std::string_view decimals) {
    // Short decimals are filled up with zeros and long ones cut at eight, so "5" becomes 50000000
    // and "05" becomes 5000000.
    std::string padded(decimals);
    padded.resize(FP::TO_STRING_PRECISION, '0');
    return ParseDigits(padded);
}

/// The first eight decimals of a raw fraction, ties to even. The largest fraction does not round up to 1.
std::uint64_t RoundToDecimals(std::uint64_t fraction) {
    // Raw 2048 is 1/512, or 195312.5 in units of the eighth decimal. The last kept digit is even,
    // so `odd` is 0 and the sum falls just short of the next unit: 195312. After an odd digit the
    // tie goes up.
    const std::uint64_t scaled = fraction * FP::TO_STRING_PRECISION_V;
    const std::uint64_t odd = scaled >> FixLut::PRECISION & 1;
    return (scaled + FixLut::HALF - 1 + odd) >> FixLut::PRECISION;
}

template <SpatialVector V>
V ParseComponents(std::string_view text) {
    if (text.empty()) {
        return V::zero;
    }
    const std::vector<std::string> pieces = Base::Split(text, "|");
    std::size_t next = 0;
    // Ignores its argument: `V::zero` is passed only to get one call for each component. The calls
    // run in component order because `PerComponent` makes them inside braces, so `next` pairs
    // pieces with components. Pieces left over are not looked at.
    const auto readNext = [&](FP) {
        if (next == pieces.size()) {
            throw std::out_of_range(fmt::format("\"{}\" has too few components", text));
        }
        return FP::FromFloat(Base::Parse<float>(pieces[next++]));
    };
    return PerComponent(readNext, V::zero);
}

}  // namespace

FP FP::Parse(std::string_view text) {
    if (text.empty()) {
        return _0;
    }
    // The sign is taken off first, since the whole part of "-0.5" is 0 and could not carry it.
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    const std::int64_t whole = point == 0 ? 0 : ParseDigits(digits.substr(0, point));
    const std::int64_t decimals = point == std::string_view::npos ? 0 : ParseFractions(digits.substr(point + 1));
    const FP magnitude = FromDecimal(whole, decimals);
    return negative ? -magnitude : magnitude;
}

FP FP::ParseUnsafe(std::string_view text) {
    return FromReal(Base::Parse<double>(text));
}

FP FP::FromFactorString(std::string_view text) {
    if (text.empty()) {
        return _0;
    }
    // Whole numbers are tried before decimals, because single precision holds just 24 significant
    // bits and would round 16777217 to 16777216.
    if (const std::optional<std::int64_t> whole = Base::TryParse<std::int64_t>(text)) {
        return FromLong(*whole);
    }
    if (const std::optional<float> decimal = Base::TryParse<float>(text)) {
        return FromFloat(*decimal);
    }
    // What remains is a ratio such as "3:4", which gives 0.75. Sides after the second are ignored.
    const std::vector<std::string> sides = Base::Split(text, ":");
    if (sides.size() < 2) {
        throw std::out_of_range(fmt::format("\"{}\" is neither a number nor a ratio", text));
    }
    const FP numerator = FromLong(ParseDigits(sides[0]));
    return numerator / ParseDigits(sides[1]);
}

std::string FP::ToString() const {
    const Bits magnitude = Operand(*this).Magnitude();
    const std::string padded = fmt::format("{}{}.{:0{}}", rawValue < 0 ? "-" : "", magnitude >> FixLut::PRECISION,
                                           RoundToDecimals(magnitude & FixLut::FRACTION_MASK), TO_STRING_PRECISION);
    // Zeros go before the point does, so 10 shrinks from "10.00000000" to "10." and then "10",
    // keeping its own zero.
    return std::string(Base::TrimEnd(Base::TrimEnd(padded, "0"), "."));
}

std::string FP::ToString(std::string_view format) const {
    // Doubled braces come out single, so ".2f" becomes the pattern "{0:.2f}".
    return Base::Format(fmt::format("{{0:{}}}", format), AsDoubleRounded());
}

std::string FP::ToSmartString() const {
    return fmt::format("{} | {}", AsDoubleRounded(), rawValue);
}

std::string FPVector2::ToString() const {
    return fmt::format("({}, {})", x.ToString(), y.ToString());
}

std::string FPVector2::Serialize(std::string_view emptyStr) const {
    // With "empty" as `emptyStr`, the text reads back through `Parse` but not through
    // `Deserialize`, which takes it for a component.
    return *this == zero ? std::string(emptyStr) : fmt::format("{}|{}", x.ToString(), y.ToString());
}

void FPVector2::Deserialize(std::string_view text) {
    *this = ParseComponents<FPVector2>(text);
}

FPVector2 FPVector2::Parse(std::string_view text) {
    return text == kEmptyVector ? zero : ParseComponents<FPVector2>(text);
}

std::string FPVector3::ToString() const {
    return fmt::format("({}, {}, {})", x.ToString(), y.ToString(), z.ToString());
}

std::string FPVector3::Serialize(std::string_view emptyStr) const {
    return *this == zero ? std::string(emptyStr) : fmt::format("{}|{}|{}", x.ToString(), y.ToString(), z.ToString());
}

void FPVector3::Deserialize(std::string_view text) {
    *this = ParseComponents<FPVector3>(text);
}

FPVector3 FPVector3::Parse(std::string_view text) {
    try {
        return text == kEmptyVector ? zero : ParseComponents<FPVector3>(text);
    } catch (const std::exception& failure) {
        std::puts(failure.what());
        // A bare rethrow keeps the exception's own type, so callers can still tell the failures
        // apart.
        throw;
    }
}

}  // namespace FixedPoint
