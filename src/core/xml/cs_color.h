#pragma once

#include <string>
#include <string_view>

/// The colour of data files, written "r|g|b|a".
struct CSColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const CSColor black;
    static const CSColor white;

    /// From channels that run to 255. Nothing is clamped.
    [[nodiscard]] static CSColor GetBy32(int r, int g, int b, int a);
    /// Channels that the text does not give are 0, alpha too.
    [[nodiscard]] static CSColor Parse(std::string_view text);

    /// Sets the channels that the text gives, to 0 where it gives no number. "" and "empty" give none.
    void Deserialize(std::string_view text);
    [[nodiscard]] std::string Serialize(std::string_view) const { return ToString(); }
    /// To seven significant digits.
    [[nodiscard]] std::string ToString() const;

    /// Every channel is less than 0.0001 apart.
    bool operator==(const CSColor& other) const;
    /// Of the exact channels, so equal colours may differ in it.
    [[nodiscard]] int GetHashCode() const;
};

inline constexpr CSColor CSColor::black{0, 0, 0, 1};
inline constexpr CSColor CSColor::white{1, 1, 1, 1};
