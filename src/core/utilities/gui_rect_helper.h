#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/maths/maths.h"
#include "engine/ui/text/font.h"

/// Hands out rectangles for an immediate-mode GUI, one after another in a column or a row. A pass is `Initialize`, any
/// number of `GetRect`, and then `CurrentAreaRect` for the room that they took. Main thread only.
class GUIRectHelper final : public Base::Object {
public:
    using Font = Engine::Ui::Font;

    /// In pixels.
    static constexpr float kFontSize = 14;

    /// One layout for the whole run to each `Tag`, such as a debug window's class.
    template <class Tag>
    [[nodiscard]] static GUIRectHelper& Instance() {
        static const auto instance = std::make_shared<GUIRectHelper>();
        return *instance;
    }

    /// Starts a new column. What is left out stays as it is.
    void Initialize(std::optional<Engine::Vector2> origin = {}, std::optional<float> defaultWidth = {},
                    std::optional<float> defaultHeight = {});
    void Initialize(Engine::Rect rect);

    Engine::Rect GetRect(std::optional<float> width = {}, std::optional<float> height = {});

    /// Throws `std::out_of_range` before the pass's first rectangle.
    [[nodiscard]] Engine::Rect LastRect() const;
    /// The next rectangle follows this one instead.
    void SetLastRect(Engine::Rect rect);
    [[nodiscard]] Engine::Rect CurrentAreaRect() const;

    /// The engine's default font until another is set.
    [[nodiscard]] Engine::Handle<Font> DefaultFont() const;
    void SetDefaultFont(Engine::Handle<Font> font) { m_defaultFont = font; }
    [[nodiscard]] int GetDefaultFontLineHeight() const;
    /// In `font`, or else in the default one.
    [[nodiscard]] int GetGUIStringWidth(std::string_view message, Engine::Handle<Font> font = nullptr) const;

    Engine::Vector2 orgin{0.0f};
    float DefaultWidth = 60;
    float DefaultHeight = 15.9f;
    /// The margin on each side of a rectangle.
    float IntervalHorizontal = 1;
    float IntervalVertical = 1;
    bool IsHorizontal = false;

private:
    int m_index = -1;
    std::optional<Engine::Rect> m_last;
    Engine::Vector2 m_min{0.0f};
    Engine::Vector2 m_max{0.0f};
    Engine::Handle<Font> m_defaultFont;
};
