#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/engine_object.h"

struct FT_FaceRec_;

namespace Engine::Ui {

/// How one glyph is to be drawn.
struct GlyphLook {
    char32_t code = 0;
    /// Pixels to the em.
    float size = 0.0f;
    /// The fraction of a pixel by which the pen is to the right.
    float shift = 0.0f;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const GlyphLook&) const = default;
};

/// Coverage, a byte a pixel, the bottom row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen to the bottom-left corner.
    glm::ivec2 offset{0};
    std::vector<std::uint8_t> coverage;
};

/// A scalable typeface. Measures are in ems and unhinted, so text breaks in the same places at every scale. What a font
/// has no glyph for comes from the default font.
class Font final : public EngineObject {
public:
    /// How much wider a glyph is made when it is bold.
    static constexpr float kBoldWidening = 0.04f;

    /// Takes a TrueType or OpenType file, or the first font of a collection. Throws `Base::FormatError`.
    explicit Font(std::string bytes);
    ~Font() override;

    /// The system's font with Latin, Cyrillic and Chinese glyphs, or the file that TORVIK_FONT names. Throws, saying
    /// what to install, when there is none.
    [[nodiscard]] static Handle<Font> Default();

    /// Above and below the baseline; both are positive.
    [[nodiscard]] float Ascent() const;
    [[nodiscard]] float Descent() const;
    [[nodiscard]] float LineHeight() const { return Ascent() + Descent(); }
    [[nodiscard]] float Advance(char32_t code);
    [[nodiscard]] float Kerning(char32_t left, char32_t right) const;

    /// Empty for a blank, and for a glyph that cannot be drawn.
    [[nodiscard]] GlyphBitmap Rasterize(const GlyphLook& look);

private:
    [[nodiscard]] Font& Supplier(char32_t code);

    std::string m_bytes;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace Engine::Ui
