/*
 * Places GUI rectangles one after another and keeps the box around them. `GetRect` works out a
 * position from the last rectangle, then passes the result to `SetLastRect`, which records it and
 * grows the bounds. `Initialize` forgets the last rectangle, so the next one starts at `orgin`
 * again, but it keeps the intervals and the font. The text measurements do not touch this state.
 */
#include "core/utilities/gui_rect_helper.h"

#include <cmath>

#include "base/text.h"

namespace {

int ToPixels(float ems) {
    return static_cast<int>(std::lround(ems * GUIRectHelper::kFontSize));
}

}  // namespace

void GUIRectHelper::Initialize(std::optional<Engine::Vector2> origin, std::optional<float> defaultWidth,
                               std::optional<float> defaultHeight) {
    m_index = -1;
    m_last.reset();
    IsHorizontal = false;
    orgin = origin.value_or(orgin);
    DefaultWidth = defaultWidth.value_or(DefaultWidth);
    DefaultHeight = defaultHeight.value_or(DefaultHeight);
}

// The rectangle's size becomes the default size of an entry, not a limit on the area.
void GUIRectHelper::Initialize(Engine::Rect rect) {
    Initialize(rect.Min(), rect.width, rect.height);
}

Engine::Rect GUIRectHelper::GetRect(std::optional<float> width, std::optional<float> height) {
    Engine::Rect rect{orgin.x + IntervalHorizontal, orgin.y + IntervalVertical, width.value_or(DefaultWidth),
                      height.value_or(DefaultHeight)};
    // The interval is doubled because both neighbours have a margin. After a 60 by 15.9 rectangle
    // at (1, 1), the next is at x = 63 in a row, or at y = 18.9 in a column.
    if (m_last && IsHorizontal) {
        rect.x = m_last->Max().x + 2 * IntervalHorizontal;
        rect.y = m_last->y;
    } else if (m_last) {
        rect.y = m_last->Max().y + 2 * IntervalVertical;
    }
    ++m_index;
    SetLastRect(rect);
    return rect;
}

Engine::Rect GUIRectHelper::LastRect() const {
    if (!m_last) {
        throw std::out_of_range("no rectangle has been handed out");
    }
    return *m_last;
}

void GUIRectHelper::SetLastRect(Engine::Rect rect) {
    m_last = rect;
    // Until the second `GetRect` of a pass the bounds restart from this rectangle, which also
    // drops those of the pass before.
    m_min = m_index <= 0 ? rect.Min() : glm::min(m_min, rect.Min());
    m_max = m_index <= 0 ? rect.Max() : glm::max(m_max, rect.Max());
}

Engine::Rect GUIRectHelper::CurrentAreaRect() const {
    return {m_min.x, m_min.y, m_max.x - m_min.x, m_max.y + IntervalVertical - m_min.y};
}

Engine::Handle<GUIRectHelper::Font> GUIRectHelper::DefaultFont() const {
    return m_defaultFont ? m_defaultFont : Font::Default();
}

int GUIRectHelper::GetDefaultFontLineHeight() const {
    return ToPixels(DefaultFont()->LineHeight());
}

int GUIRectHelper::GetGUIStringWidth(std::string_view message, Engine::Handle<Font> font) const {
    Font& measured = font ? *font : *DefaultFont();
    int width = 0;
    // Rounded one by one: two advances of 0.53 em give 7 + 7 = 14 pixels, not 15.
    for (const char32_t code : Base::ToCodePoints(message)) {
        width += ToPixels(measured.Advance(code));
    }
    return width;
}
