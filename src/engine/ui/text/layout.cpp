/*
 * Turns letters into lines, pens and finally textured quads. `Measure` works the style into each
 * letter and gives it an advance, `BreakLines` cuts the result into spans of that same vector, and
 * `LayOutText` writes the pens through those spans. `TextHeights` and `BestFitSize` try out sizes
 * with the same line breaking. All of this is in units with y upwards; `AddGlyphs` alone works in
 * pixels, fetching glyphs from the atlas and dividing by the density again.
 */
#include "engine/ui/text/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {
namespace {

/// Lets a text fit a box that was sized from it, despite rounding.
constexpr float kSlack = 0.01f;
/// Larger glyphs are magnified.
constexpr float kLargestRaster = 256.0f;
/// Below this size glyphs are placed to a third of a pixel, or the spacing would look uneven.
constexpr float kSmallRaster = 40.0f;
/// Beyond this many pixels a float has no room for those thirds, and no screen reaches so far.
constexpr float kFarthestPen = 1 << 22;

// Control characters such as tab and line feed are blank too. A no-break space (U+00A0) is not, so
// by itself it allows no break.
bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

/// Chinese and Japanese, with their punctuation: written without spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

// `FirstLine` asks only when `after` is not blank, so spaces stay with the line before them.
// Between 中 and 文 a break is allowed; between 中 and 。 it is not, as the full stop may not open a
// line.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U",.!?:;)]%，。、！？：；）】》」』”’…";
    constexpr std::u32string_view kNeverLast = U"([（【《「『“‘";
    if (IsBlank(before)) {
        return true;
    }
    return (before == U'-' || IsIdeographic(before) || IsIdeographic(after)) &&
           kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

/// With each letter's advance in ems, if `ems` is given.
std::vector<PlacedLetter> Measure(std::span<const Letter> letters, const TextStyle& style, Font& font,
                                  std::vector<std::pair<float, bool>>* ems = nullptr) {
    std::vector<PlacedLetter> measured;
    measured.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Letter letter = letters[i];
        // Has to be read before the style's size is filled in: `TextHeights` rescales only letters
        // without a size of their own.
        const bool sized = letter.size.has_value();
        letter.size = letter.size.value_or(style.size);
        letter.bold |= style.bold;
        letter.italic |= style.italic;
        float width = letter.code == U'\t' ? 4.0f * font.Advance(U' ') : 0.0f;
        // Other control characters than the tab keep a width of 0. Kerning with the next letter is
        // part of this one's advance.
        if (letter.code >= U' ') {
            width = font.Advance(letter.code) + (letter.bold ? Font::kBoldWidening : 0.0f) +
                    (i + 1 < letters.size() ? font.Kerning(letter.code, letters[i + 1].code) : 0.0f);
        }
        measured.push_back({letter, {}, width * *letter.size});
        if (ems) {
            ems->emplace_back(width, sized);
        }
    }
    return measured;
}

struct Line {
    std::span<PlacedLetter> letters;
    /// Without the blanks at its end.
    float width = 0.0f;
    bool splitsWord = false;
};

// Takes letters while they fit, then goes back to the last allowed break. If each letter of "ab
// cd" advances by 10 and the room is 35, c reaches 40, so the line is "ab " with a width of 20.
// Blanks never cause a break themselves; they may hang past the edge.
Line FirstLine(std::span<PlacedLetter> letters, float room) {
    Line unbroken;
    Line lastBreak;
    float x = 0.0f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].letter.code;
        x += letters[i].advance;
        if (!IsBlank(code)) {
            if (i > 0 && MayBreakBetween(letters[i - 1].letter.code, code)) {
                lastBreak = unbroken;
            }
            // The first letter is taken however narrow the room is. Without that a line could be
            // empty and `BreakLines` would never end.
            if (i > 0 && x > room + kSlack) {
                return lastBreak.letters.empty() ? Line{unbroken.letters, unbroken.width, true} : lastBreak;
            }
            unbroken.width = x;
        }
        unbroken.letters = letters.first(i + 1);
        if (code == U'\n') {
            break;
        }
    }
    return unbroken;
}

std::vector<Line> BreakLines(std::span<PlacedLetter> letters, float room) {
    std::vector<Line> lines;
    // Noted before the loop uses up the span. A text that is empty or ends in a line feed gets an
    // empty last line, so there is at least one line, and `LayOutText` has a pen to give as the
    // end.
    const bool endsEmpty = letters.empty() || letters.back().letter.code == U'\n';
    while (!letters.empty()) {
        letters = letters.subspan(lines.emplace_back(FirstLine(letters, room)).letters.size());
    }
    if (endsEmpty) {
        lines.emplace_back();
    }
    return lines;
}

float LargestSize(const Line& line, float ifEmpty) {
    float size = line.letters.empty() ? ifEmpty : 0.0f;
    for (const PlacedLetter& placed : line.letters) {
        size = std::max(size, *placed.letter.size);
    }
    return size;
}

}  // namespace

TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style, Rect box) {
    TextLayout layout;
    layout.font = style.font ? style.font : Font::Default();
    Font& font = *layout.font;
    layout.letters = Measure(letters, style, font);
    // How much of the spare room goes to the left, and above.
    const Vector2 share = Vector2(static_cast<int>(style.align) % 3, static_cast<int>(style.align) / 3) / 2.0f;

    // Pens are first set downwards from a top of 0, because the spare height is known only after
    // the last line. For `Align::Center`, 4 % 3 and 4 / 3 are both 1, so half of the spare room
    // goes to the left and half above.
    float top = 0.0f;
    float shownHeight = 0.0f;
    std::size_t shownLetters = 0;
    for (const Line& line : BreakLines(layout.letters, style.wrap ? box.width : INFINITY)) {
        const float size = LargestSize(line, style.size);
        Vector2 pen(box.x + (box.width - line.width) * share.x, -top - font.Ascent() * size);
        for (PlacedLetter& placed : line.letters) {
            placed.pen = pen;
            pen.x += placed.advance;
        }
        layout.size = {std::max(layout.size.x, line.width), top + font.LineHeight() * size};
        layout.splitsWord |= line.splitsWord;
        if (++layout.lineCount == 1 || !style.truncate || layout.size.y <= box.height + kSlack) {
            shownHeight = layout.size.y;
            shownLetters += line.letters.size();
            layout.end = pen;
        }
        top += font.LineHeight() * size * style.lineSpacing;
    }

    // Has to wait until the loop is over, since the lines' spans point into this vector.
    layout.letters.resize(shownLetters);
    const float start = box.Max().y - (box.height - shownHeight) * share.y;
    for (PlacedLetter& placed : layout.letters) {
        placed.pen.y += start;
    }
    layout.end.y += start;
    return layout;
}

TextHeights::TextHeights(std::span<const Letter> letters, const TextStyle& style)
    : m_style(style), m_font(style.font ? style.font : Font::Default()) {
    m_ems.reserve(letters.size());
    m_letters = Measure(letters, style, *m_font, &m_ems);
}

float TextHeights::At(float size, float width) {
    // Starts from the ems each time, so earlier calls leave no trace and sizes can be asked for in
    // any order.
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        if (const auto [ems, sized] = m_ems[i]; !sized) {
            m_letters[i].letter.size = size;
            m_letters[i].advance = ems * size;
        }
    }
    const float lineHeight = m_font->LineHeight();
    float top = 0.0f;
    float height = 0.0f;
    for (const Line& line : BreakLines(m_letters, m_style.wrap ? width : INFINITY)) {
        const float lineSize = LargestSize(line, size);
        height = top + lineHeight * lineSize;
        top += lineHeight * lineSize * m_style.lineSpacing;
    }
    return height;
}

// Halves the range of whole sizes, on the premise that what fits at one size also fits at a
// smaller one. The middle is rounded up: between 16 and 17 it is 17, which ends the search either
// way, while 16 could repeat for ever. If no larger size fits, `least` is returned untried. A
// style smaller than `least` lowers it.
float BestFitSize(std::span<const Letter> letters, TextStyle style, Rect box, float least) {
    float most = std::floor(style.size);
    least = std::min(std::ceil(least), most);
    while (least < most) {
        style.size = std::ceil((least + most) / 2.0f);
        const TextLayout layout = LayOutText(letters, style, box);
        if (!layout.splitsWord && layout.size.x <= box.width + kSlack && layout.size.y <= box.height + kSlack) {
            least = style.size;
        } else {
            most = style.size - 1.0f;
        }
    }
    return least;
}

void AddGlyphs(MeshData& mesh, const TextLayout& layout, float density, const Ink& ink) {
    const Vector2 offset = glm::round(ink.offset * density);
    for (const auto& [letter, pen, advance] : layout.letters) {
        const float pixels = *letter.size * density;
        // The comparisons are negated so that NaN is skipped as well.
        if (IsBlank(letter.code) || !(pixels >= 1.0f) || !(std::abs(pen.x * density) < kFarthestPen)) {
            continue;
        }
        // With thirds, a pen at 10.4 pixels rounds to 31 steps: the origin is pixel 10 and the
        // glyph is drawn with a shift of 1/3. Sizes are rounded to half pixels, so that close ones
        // share a glyph in the atlas.
        const float steps = pixels < kSmallRaster ? 3.0f : 1.0f;
        const float x = std::round(pen.x * density * steps);
        const Vector2 origin = Vector2(std::floor(x / steps), std::round(pen.y * density));
        const float raster = std::min(std::round(pixels * 2.0f) / 2.0f, kLargestRaster);
        const auto [box, uv] = GlyphAtlas::Instance().Find(
            *layout.font, {letter.code, raster, (x - origin.x * steps) / steps, letter.bold, letter.italic});
        // Either the glyph has no ink or the atlas is full. In the second case `GlyphAtlas::Use`
        // runs its `build` again.
        if (box.width == 0.0f) {
            continue;
        }

        // The markup's alpha counts even where its colour does not: 0.5 in the ink and 0.5 in the
        // markup give 0.25.
        Color color = letter.color && !ink.flat ? *letter.color : ink.color;
        color.a = ink.color.a * letter.color.value_or(kWhite).a;
        const float magnified = std::max(pixels / kLargestRaster, 1.0f);
        const Vector2 corner = (origin + offset + box.Min() * magnified) / density;
        const Vector2 size = box.Size() * magnified / density;
        mesh.AddQuad({corner.x, corner.y, size.x, size.y}, uv, color);
    }
}

}  // namespace Engine::Ui
