#pragma once

#include <string_view>

#include "engine/ui/text/layout.h"

/// The immediate-mode GUI, for developers' overlays: what is asked for in a frame, usually from `OnGui`, is drawn over
/// everything else in that frame. Rectangles are in pixels from the top-left corner of the screen. Main thread only.
namespace Engine::Gui {

struct Style {
    Handle<Ui::Font> font;
    float fontSize = 16.0f;
    bool bold = false;
    bool wrap = true;
    Color color = kWhite;
    /// Unless it is set: a label's text is at the top left, a box's at the top and a button's in the centre.
    std::optional<Ui::Align> align;
};

void Label(Rect rect, std::string_view text, const Style& style = {});
/// Text on a dark backdrop.
void Box(Rect rect, std::string_view text, const Style& style = {});
/// True in the frame in which a press that began on it is released on it.
bool Button(Rect rect, std::string_view text, const Style& style = {});

}  // namespace Engine::Gui
