#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace Engine::Ui {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    /// The default font if null.
    Handle<Font> font;
    float size = 24.0f;
    bool bold = false;
    bool italic = false;
    Align align = Align::TopLeft;
    /// Breaks lines at spaces, after hyphens and between Chinese characters; within a word only if it is too long.
    bool wrap = true;
    /// Drops the lines that the box has no room for, but never the first.
    bool truncate = false;
    /// Times the font's own.
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedLetter {
    /// With the style worked in, so it has a size.
    Letter letter;
    /// On the baseline.
    Vector2 pen{};
    float advance = 0.0f;
};

struct TextLayout {
    Handle<Font> font;
    /// One for each letter, spaces and line ends too, up to where it was truncated.
    std::vector<PlacedLetter> letters;
    /// Where a letter after the last would go.
    Vector2 end{};
    /// Of all lines, shown or not.
    Vector2 size{};
    int lineCount = 0;
    bool splitsWord = false;
};

/// Places letters in a box, whatever the resolution.
[[nodiscard]] TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style, Rect box);

/// The letters measured once, so that the height of the text at many sizes costs only the breaking of its lines.
class TextHeights {
public:
    TextHeights(std::span<const Letter> letters, const TextStyle& style);

    /// What `LayOutText` gives as the height, at the style with this size, in a box of this width.
    [[nodiscard]] float At(float size, float width);

private:
    TextStyle m_style;
    Handle<Font> m_font;
    std::vector<PlacedLetter> m_letters;
    /// Each letter's advance in ems, and whether the markup gave it a size of its own.
    std::vector<std::pair<float, bool>> m_ems;
};

/// The largest whole size, from `least` to the style's, at which the letters fit the box; `least` if there is none.
[[nodiscard]] float BestFitSize(std::span<const Letter> letters, TextStyle style, Rect box, float least);

struct Ink {
    Color color = kWhite;
    /// For a shadow: only the alpha of the markup's colours counts.
    bool flat = false;
    Vector2 offset{};
};

/// Adds a quad from the glyph atlas for each letter. A texel is a pixel where a unit covers `density` pixels and the
/// origin is on one.
void AddGlyphs(MeshData& mesh, const TextLayout& layout, float density, const Ink& ink);

}  // namespace Engine::Ui
