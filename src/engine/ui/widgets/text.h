#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/layout.h"

namespace Engine {
class Camera;
class Tween;
}  // namespace Engine

namespace Engine::Ui {

/// What a typed text shows in place of the letters still to come: nothing, or letters drawn at random in every frame.
enum class TextScramble { None, All, Uppercase, Lowercase, Numerals };

/// UTF-8 text in a rectangle, drawn afresh for the size at which it reaches the screen. Unlike other graphics it lets
/// pointers through until it is told otherwise. Layouts get its preferred width and height.
class Text : public Graphic, public LayoutElement {
public:
    static constexpr float kLargestSize = 2000.0f;

    Text() { catchesPointer = false; }

    [[nodiscard]] const std::string& GetText() const noexcept { return m_text; }
    /// A text that fits itself to its rectangle does so here.
    virtual void SetText(const std::string& text) { Change(m_text, text); }
    /// Whether tags are read; see `ToLetters`.
    [[nodiscard]] bool HasMarkup() const noexcept { return m_markup; }
    void SetMarkup(bool markup) { Change(m_markup, markup); }

    [[nodiscard]] const TextStyle& Style() const noexcept { return m_style; }
    /// Throws unless the size is from 1 to `kLargestSize`.
    void SetStyle(const TextStyle& style);
    /// If positive, the text shrinks to fit the rectangle, but no further than this.
    [[nodiscard]] float BestFitMinSize() const noexcept { return m_bestFitMinSize; }
    void SetBestFitMinSize(float size) { Change(m_bestFitMinSize, size); }

    /// Transparent until it is set.
    [[nodiscard]] Color ShadowColor() const noexcept { return m_shadowColor; }
    void SetShadowColor(Color color) { Change(m_shadowColor, color); }
    [[nodiscard]] Vector2 ShadowOffset() const noexcept { return m_shadowOffset; }
    void SetShadowOffset(Vector2 offset) { Change(m_shadowOffset, offset); }
    /// Draws a caret before the letter with that index.
    void SetCaret(std::optional<std::size_t> index) { Change(m_caret, index); }

    /// The letters as they are drawn, in the object's own space.
    [[nodiscard]] TextLayout LayOut() const { return LayOutIn(GetRect()->LocalRect()); }
    /// At the style's size: the width without wrapping, and the height at the width that it has.
    [[nodiscard]] float PreferredWidth() const;
    [[nodiscard]] float PreferredHeight() const;
    [[nodiscard]] float PreferredSize(int axis) const override {
        return axis == 0 ? PreferredWidth() : PreferredHeight();
    }

    /// The link under a point of the screen, numbered as `ToLetters` numbers them; 0 where there is none. The point is
    /// seen through `camera`, or without one as the canvas sees the screen.
    [[nodiscard]] int FindLink(Vector2 screenPoint, Handle<Camera> camera = nullptr) const;
    /// The id that the markup gave that link. Throws `std::out_of_range` for a number that the text has not.
    [[nodiscard]] std::string LinkId(int link) const;

    /// Shows `text` letter by letter, at a steady pace. With `rich` (and `markup` on), tags take no time and are never
    /// seen; without, they are typed like any other letters. `scramble` fills the rest of the length.
    std::shared_ptr<Tween> Type(std::string text, float seconds, bool rich = true,
                                TextScramble scramble = TextScramble::None);

protected:
    void BuildMesh(MeshData& mesh, Rect rect, float density) override;
    [[nodiscard]] Paint GetPaint() const override { return Paint::Glyphs; }
    [[nodiscard]] bool FitsPixels() const override { return true; }

private:
    [[nodiscard]] TextLayout LayOutIn(Rect box) const;

    std::string m_text;
    bool m_markup = true;
    TextStyle m_style;
    float m_bestFitMinSize = 0.0f;
    Color m_shadowColor = kTransparent;
    Vector2 m_shadowOffset{0.0f, -2.0f};
    std::optional<std::size_t> m_caret;
};

}  // namespace Engine::Ui
