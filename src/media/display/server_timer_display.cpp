/*
 * Draws the stored text in each GUI pass while it is switched on.
 */
#include "media/display/server_timer_display.h"

#include "engine/graphics/screen.h"
#include "engine/ui/gui.h"

namespace {

constexpr float kMargin = 20.0f;
constexpr float kFontSize = 40.0f;

}  // namespace

// Measured once, at construction: a 1920 by 1080 screen gives 20, 20, 1900 and 1060.
ServerTimerDisplay::ServerTimerDisplay()
    : rect{kMargin, kMargin, Engine::Screen::Size().x - kMargin, Engine::Screen::Size().y - kMargin} {}

void ServerTimerDisplay::Show(bool isShow, std::optional<std::string> msg) {
    // A call without a message drops the old text.
    content = std::move(msg).value_or("");
    bShow = isShow;
}

void ServerTimerDisplay::OnGui() {
    if (bShow && !content.empty()) {
        Engine::Gui::Style style;
        style.fontSize = kFontSize;
        Engine::Gui::Label(rect, content, style);
    }
}
