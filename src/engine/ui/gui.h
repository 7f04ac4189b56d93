#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "engine/ui/text/layout.h"

/// The immediate-mode GUI, for developers' overlays: what is asked for in a frame, usually from `OnGui`, is drawn over
/// everything else in that frame. Rectangles are in pixels from the top-left corner of the screen, or of the window
/// whose content is being drawn. Main thread only.
namespace Engine::Gui {

struct Style {
    Handle<Ui::Font> font;
    float fontSize = 16.0f;
    bool bold = false;
    bool wrap = true;
    Color color = kWhite;
    /// Unless it is set: a label's text is at the top left, a box's and a window's at the top and a button's in the
    /// centre.
    std::optional<Ui::Align> align;
    /// Behind a label, a box or a window. Unless it is set, a label has none and a box and a window a dark one.
    std::optional<Color> background;
};

/// The style that each kind of element has when nothing else is asked for.
struct Skin {
    Style label;
    Style box;
    Style button;
    Style window;
    Style textField;
};

[[nodiscard]] const Skin& CurrentSkin();

/// Multiplies the colour of everything drawn after it in this pass. White again at the start of the next.
void SetColor(Color color);
[[nodiscard]] Color GetColor();

void Label(Rect rect, std::string_view text, const Style& style = {});
/// Text on a backdrop.
void Box(Rect rect, std::string_view text, const Style& style = {});
/// True in the frame in which a press that began on it is released on it.
bool Button(Rect rect, std::string_view text, const Style& style = {});

/// A line of text that a press on it gives the keyboard to, until a press elsewhere, Enter or Escape. Returns the text
/// after this frame's typing: keep it, and pass it in again in the next frame. A field is told from another by its
/// rectangle on the screen.
[[nodiscard]] std::string TextField(Rect rect, std::string_view text, const Style& style = {});

/// A backdrop with `title` at its top, and `content` drawn inside it, at coordinates from its top-left corner. `id`
/// tells one window from another across frames. Returns the rectangle moved by this frame's drag, if there is one: keep
/// it, and pass it in again in the next frame.
[[nodiscard]] Rect Window(int id, Rect rect, const Base::Action<int>& content, std::string_view title,
                          const Style& style = {});
/// Only inside a window's content: a press that begins on `area` (the whole window by default) drags the window until
/// it is released. The part of `area` outside the window does not count.
void DragWindow(std::optional<Rect> area = std::nullopt);

}  // namespace Engine::Gui
