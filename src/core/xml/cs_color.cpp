/*
 * Converts colours to and from "r|g|b|a" text, compares them and hashes them. Reading, comparing
 * and hashing all go through one table of the four channels, whose order is that of the text.
 */
#include "core/xml/cs_color.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "base/text.h"

namespace {

constexpr std::array kChannels{&CSColor::r, &CSColor::g, &CSColor::b, &CSColor::a};

}  // namespace

CSColor CSColor::GetBy32(int r, int g, int b, int a) {
    const auto unit = [](int channel) { return static_cast<float>(channel) / 255.0f; };
    return {unit(r), unit(g), unit(b), unit(a)};
}

CSColor CSColor::Parse(std::string_view text) {
    CSColor color;
    color.Deserialize(text);
    return color;
}

void CSColor::Deserialize(std::string_view text) {
    if (text.empty() || text == "empty") {
        // Leaves the channels as they were, so in `Parse` they stay 0.
        return;
    }
    const std::vector<std::string> parts = Base::Split(text, "|");
    // "0.5|x" sets r to 0.5 and g to 0, and leaves b and a alone. Parts after the fourth are
    // ignored.
    for (std::size_t i = 0; i < std::min(parts.size(), kChannels.size()); ++i) {
        this->*kChannels[i] = Base::TryParse<float>(parts[i]).value_or(0);
    }
}

std::string CSColor::ToString() const {
    return fmt::format("{:.7G}|{:.7G}|{:.7G}|{:.7G}", r, g, b, a);
}

bool CSColor::operator==(const CSColor& other) const {
    return std::ranges::all_of(kChannels,
                               [&](auto channel) { return std::abs(this->*channel - other.*channel) < 1e-4f; });
}

int CSColor::GetHashCode() const {
    // Unsigned, because the multiplication may overflow and has to wrap round.
    std::uint32_t hash = 0;
    for (const auto channel : kChannels) {
        hash = hash * 31 + std::bit_cast<std::uint32_t>(this->*channel);
    }
    return static_cast<int>(hash);
}
