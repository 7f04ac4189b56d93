#include "engine/ui/gui.h"

#include <algorithm>
#include <map>

#include "engine/graphics/device.h"
#include "engine/graphics/frame_rendering.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/batcher.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Gui {
namespace {

constexpr Color kBoxColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kButtonColor{0.25f, 0.27f, 0.32f, 0.9f};
constexpr Color kPressedColor{0.14f, 0.15f, 0.18f, 0.9f};
/// Between a backdrop's edge and its text.
constexpr float kPadding = 4.0f;

Rect ToScreen(Rect rect) {
    return {rect.x, Screen::Size().y - rect.y - rect.height, rect.width, rect.height};
}

class Overlay {
public:
    struct Press {
        Vector2 start{};
        Vector2 position{};
        bool released = false;
    };

    static Overlay& Instance() {
        static auto& overlay = *new Overlay;
        return overlay;
    }

    void Add(Rect rect, std::optional<Color> backdrop, std::string_view text, const Style& style, Ui::Align usual) {
        const float padding = backdrop ? kPadding : 0.0f;
        const Rect box{rect.x + padding, rect.y + padding, rect.width - 2.0f * padding, rect.height - 2.0f * padding};
        const Ui::TextStyle textStyle{.font = style.font,
                                      .size = style.fontSize,
                                      .bold = style.bold,
                                      .align = style.align.value_or(usual),
                                      .wrap = style.wrap,
                                      .truncate = backdrop.has_value()};
        m_items.push_back({rect, backdrop, Ui::LayOutText(Ui::ToLetters(text, true), textStyle, box), style.color});
    }

    /// By finger.
    [[nodiscard]] const std::map<int, Press>& Presses() const { return m_presses; }

private:
    struct Item {
        Rect rect;
        std::optional<Color> backdrop;
        Ui::TextLayout text;
        Color color;
    };

    Overlay() {
        Input::OnUpdated() += {this, &Overlay::FollowPresses};
        OnPhase(Phase::EndGui) += {this, &Overlay::Draw};
    }

    void FollowPresses() {
        const std::map<int, Press> before = std::exchange(m_presses, {});
        const auto follow = [&](int finger, Vector2 position, bool began, bool released) {
            if (began || before.contains(finger)) {
                m_presses[finger] = {began ? position : before.at(finger).start, position, released};
            }
        };
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Cancelled) {
                follow(touch.finger, touch.position, touch.phase == TouchPhase::Began,
                       touch.phase == TouchPhase::Ended);
            }
        }
        const bool released = Input::WasReleased(MouseButton::Left);
        if (released || Input::IsHeld(MouseButton::Left)) {
            follow(Input::kMouseFinger, Input::MousePosition(), Input::WasPressed(MouseButton::Left), released);
        }
    }

    void Draw() {
        const std::vector<Item> items = std::exchange(m_items, {});
        if (items.empty() || !Device::IsOpen()) {
            return;
        }
        Ui::GlyphAtlas::Instance().Use([&] { Merge(items); });
        if (!m_mesh) {
            m_mesh = Create<Mesh>();
        }
        CommandList commands;
        m_batcher.Finish(*m_mesh, Matrix4(1.0f), commands);
        DrawOverlay(commands);
    }

    void Merge(const std::vector<Item>& items) {
        m_batcher.Clear();
        MeshData mesh;
        for (const Item& item : items) {
            mesh.Clear();
            if (item.backdrop) {
                mesh.AddQuad(item.rect, Ui::GlyphAtlas::Instance().SolidUv(), *item.backdrop);
            }
            Ui::AddGlyphs(mesh, item.text, 1.0f, {item.color});
            m_batcher.Add(mesh, Matrix4(1.0f), {.paint = Ui::Paint::Glyphs});
        }
    }

    std::vector<Item> m_items;
    std::map<int, Press> m_presses;
    Ui::Batcher m_batcher;
    Handle<Mesh> m_mesh;
};

}  // namespace

void Label(Rect rect, std::string_view text, const Style& style) {
    Overlay::Instance().Add(ToScreen(rect), std::nullopt, text, style, Ui::Align::TopLeft);
}

void Box(Rect rect, std::string_view text, const Style& style) {
    Overlay::Instance().Add(ToScreen(rect), kBoxColor, text, style, Ui::Align::Top);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
    rect = ToScreen(rect);
    bool pressed = false;
    bool clicked = false;
    for (const auto& [finger, press] : Overlay::Instance().Presses()) {
        if (rect.Contains(press.start) && rect.Contains(press.position)) {
            (press.released ? clicked : pressed) = true;
        }
    }
    Overlay::Instance().Add(rect, pressed ? kPressedColor : kButtonColor, text, style, Ui::Align::Center);
    return clicked;
}

}  // namespace Engine::Gui
