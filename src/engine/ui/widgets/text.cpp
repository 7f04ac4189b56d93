/*
 * Lays out text, turns it into glyph quads and answers questions about its size and links. Each
 * query parses the stored string again with `ToLetters`, so nothing here has to be kept in step
 * with it. `LayOutIn` is shared by drawing and by link lookup, which makes a link's hit area match
 * the letters on the screen. `Type` animates the same string by calling `SetText` as its tween
 * runs.
 */
#include "engine/ui/widgets/text.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/maths/random.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {
namespace {

/// As high as a line, and a whole number of pixels wide.
Rect CaretAt(Vector2 pen, const Font& font, float size, float density) {
    // Rounded in pixels and then divided back into units: size 32 at density 1 gives 2 pixels, and
    // size 10 at density 2 gives 1 pixel, or 0.5 units. It is at least one pixel, so the caret
    // does not vanish in small text.
    const float width = std::max(std::round(size * density / 16.0f), 1.0f) / density;
    return {std::round(pen.x * density) / density, pen.y - font.Descent() * size, width, font.LineHeight() * size};
}

/// `count` letters drawn from the scramble's set.
void AppendScramble(std::string& text, TextScramble scramble, std::size_t count) {
    static constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view kDigits = "0123456789";
    static constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string_view set;
    switch (scramble) {
        case TextScramble::None:
            return;
        case TextScramble::All:
            set = kAll;
            break;
        case TextScramble::Uppercase:
            set = kUpper;
            break;
        case TextScramble::Lowercase:
            set = kLower;
            break;
        case TextScramble::Numerals:
            set = kDigits;
            break;
    }
    for (std::size_t i = 0; i < count; ++i) {
        text += set[static_cast<std::size_t>(Random::Shared().Integer(0, static_cast<int>(set.size())))];
    }
}

}  // namespace

void Text::SetStyle(const TextStyle& style) {
    // Written as a negation so that a NaN size is refused as well.
    if (!(style.size >= 1.0f && style.size <= kLargestSize)) {
        throw std::out_of_range(fmt::format("text cannot have the size {}", style.size));
    }
    Change(m_style, style);
}

float Text::PreferredWidth() const {
    TextStyle unwrapped = m_style;
    // With wrapping off, the empty rectangle passed below does not limit the width.
    unwrapped.wrap = false;
    return LayOutText(ToLetters(m_text, m_markup), unwrapped, {}).size.x;
}

float Text::PreferredHeight() const {
    return LayOutText(ToLetters(m_text, m_markup), m_style, GetRect()->LocalRect()).size.y;
}

int Text::FindLink(Vector2 screenPoint, Handle<Camera> camera) const {
    // Over the screen, a unit of the world is a pixel and the canvas stands in front of everything.
    std::optional<Ray> ray = Ray{{screenPoint, -1e6f}, kForward};
    if (camera) {
        ray = camera->ScreenRay(screenPoint);
    } else if (const Handle<Canvas> canvas = GetCanvas()) {
        ray = canvas->RayThrough(screenPoint);
    }
    const std::optional<Vector2> point = ray ? GetRect()->LocalPointOn(*ray) : std::nullopt;
    // No point means that there was no ray, or that it gave no place on the rectangle; both count
    // as no link.
    if (!point) {
        return 0;
    }
    const TextLayout layout = LayOut();
    const Font& font = *layout.font;
    for (const auto& [letter, pen, advance] : layout.letters) {
        const float size = *letter.size;  // NOLINT(bugprone-unchecked-optional-access): laid-out letters have one
        // The box is as high as the line and as wide as the letter's advance, so the gaps around a
        // glyph's shape can be hit too.
        const Rect box{pen.x, pen.y - font.Descent() * size, advance, font.LineHeight() * size};
        if (letter.link > 0 && box.Contains(*point)) {
            return letter.link;
        }
    }
    return 0;
}

std::string Text::LinkId(int link) const {
    std::vector<std::string> ids;
    static_cast<void>(ToLetters(m_text, m_markup, &ids));
    // Links count from 1, so link 1 is `ids[0]`, and 0, which `FindLink` returns for none, throws
    // here.
    if (link < 1 || static_cast<std::size_t>(link) > ids.size()) {
        throw std::out_of_range(fmt::format("the text has no link {}", link));
    }
    return ids[static_cast<std::size_t>(link) - 1];
}

std::shared_ptr<Tween> Text::Type(std::string text, float seconds, bool rich, TextScramble scramble) {
    const bool tags = rich && m_markup;
    // Counted in letters as `ToLetters` gives them, not in bytes, so tags that are read take no
    // share of the time.
    const std::size_t count = ToLetters(text, tags).size();
    const auto show = [self = Handle(this), text = std::move(text), count, tags, scramble,
                       shown = std::string()](float t) mutable {
        // The end shows the whole string as it was given, whatever rounding would have made of the
        // last step.
        if (t >= 1.0f) {
            self->SetText(text);
            return;
        }
        // Rounds down: with 10 letters and `t` at 0.37, 3 are typed and the scramble, if there is
        // one, fills in the other 7.
        const auto typed = static_cast<std::size_t>(Clamp01(t) * static_cast<float>(count));
        shown.assign(FirstLetters(text, typed, tags));
        AppendScramble(shown, scramble, count - typed);
        self->SetText(shown);
    };
    // Each start of the tween gets a fresh copy, with nothing typed yet.
    auto tween = Tween::Start([show] { return show; }, seconds, this);  // NOLINT(performance-no-automatic-move)
    // The number of letters follows `t` directly, so any other ease would make the pace uneven.
    tween->ease = Ease::Linear;
    return tween;
}

TextLayout Text::LayOutIn(Rect box) const {
    const std::vector<Letter> letters = ToLetters(m_text, m_markup);
    TextStyle style = m_style;
    if (m_bestFitMinSize > 0.0f) {
        // Only the local copy of the style shrinks; `m_style` keeps the size that was asked for.
        style.size = BestFitSize(letters, style, box, m_bestFitMinSize);
    }
    return LayOutText(letters, style, box);
}

void Text::BuildMesh(MeshData& mesh, Rect rect, float density) {
    const TextLayout layout = LayOutIn(rect);
    // Added before the text so that the letters are drawn over it. Its alpha is multiplied by the
    // graphic's own, so the two fade together.
    if (m_shadowColor.a > 0.0f) {
        AddGlyphs(mesh, layout, density, {m_shadowColor * Color{1.0f, 1.0f, 1.0f, Alpha()}, true, m_shadowOffset});
    }
    AddGlyphs(mesh, layout, density, {GetColor()});
    if (m_caret) {
        // An index at or past the number of letters puts the caret at the end of the layout, which
        // also covers empty text.
        const Vector2 pen = *m_caret < layout.letters.size() ? layout.letters[*m_caret].pen : layout.end;
        mesh.AddQuad(CaretAt(pen, *layout.font, m_style.size, density), GlyphAtlas::Instance().SolidUv(), GetColor());
    }
}

}  // namespace Engine::Ui
