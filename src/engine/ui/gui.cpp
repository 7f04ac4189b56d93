/*
 * Collects the elements asked for during a frame as a list of items and draws them as one overlay
 * when the GUI phase ends. The free functions turn their rectangles into screen space, compare
 * them with the presses gathered at the last input update, and add an item to the single
 * `Overlay`. Text is laid out and tinted at the moment of the call, so the order of calls decides
 * both the drawing order and which colour applies. What must outlast a frame (presses, drags,
 * keyboard focus) lives in the overlay, while window positions and field texts stay with the
 * caller.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/graphics/device.h"
#include "engine/graphics/frame_rendering.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/batcher.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Gui {
namespace {

constexpr Color kBoxColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kButtonColor{0.25f, 0.27f, 0.32f, 0.9f};
constexpr Color kPressedColor{0.14f, 0.15f, 0.18f, 0.9f};
constexpr Color kFieldColor{0.08f, 0.09f, 0.11f, 0.9f};
constexpr Color kFocusedFieldColor{0.05f, 0.2f, 0.35f, 0.95f};
/// Between a backdrop's edge and its text.
constexpr float kPadding = 4.0f;

/// Keeps only the part of `area` that lies in `bounds`.
Rect Clip(Rect area, Rect bounds) {
    // Without an overlap the upper corner is raised to the lower one, so the size becomes 0 and
    // not negative: a span of 10 to 20 in bounds of 0 to 5 gives a start of 10 and a width of 0.
    const Vector2 min = glm::max(area.Min(), bounds.Min());
    const Vector2 max = glm::max(glm::min(area.Max(), bounds.Max()), min);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

class Overlay {
public:
    // Positions here are on the screen, counted from the bottom-left corner, as `ToScreen` returns
    // its rectangles.
    struct Press {
        Vector2 start{};
        Vector2 position{};
        bool began = false;
        bool released = false;
    };

    /// The window whose content is being drawn.
    struct OpenWindow {
        int id = 0;
        /// On the screen, from the top-left corner.
        Rect rect;
        std::optional<Rect> dragArea;
    };

    static Overlay& Instance() {
        // Never deleted, so no destructor runs for it at program exit.
        static auto& overlay = *new Overlay;
        return overlay;
    }

    /// From the top-left corner of the window being drawn, or of the screen, to the screen's bottom-left corner.
    [[nodiscard]] Rect ToScreen(Rect rect) const {
        const Vector2 origin = m_window ? m_window->rect.Min() : Vector2{};
        // Flips the Y axis, and takes off the height because the result starts at its lower edge.
        // On a screen 600 high, a rectangle at y 20 with height 30, in a window at y 100, starts
        // at 600 - 100 - 20 - 30 = 450.
        return {origin.x + rect.x, Screen::Size().y - origin.y - rect.y - rect.height, rect.width, rect.height};
    }

    void Add(Rect rect, std::optional<Color> backdrop, std::string_view text, const Style& style, Ui::Align usual) {
        // An invisible backdrop counts as none. Otherwise its text would be padded and truncated
        // for a box that nobody sees.
        if (backdrop && backdrop->a <= 0.0f) {
            backdrop.reset();
        }
        const float padding = backdrop ? kPadding : 0.0f;
        const Rect box{rect.x + padding, rect.y + padding, rect.width - 2.0f * padding, rect.height - 2.0f * padding};
        const Ui::TextStyle textStyle{.font = style.font,
                                      .size = style.fontSize,
                                      .bold = style.bold,
                                      .align = style.align.value_or(usual),
                                      .wrap = style.wrap,
                                      .truncate = backdrop.has_value()};
        // The tint is applied now and not in `Draw`, so a later `SetTint` leaves the elements that
        // were already added as they are.
        if (backdrop) {
            backdrop = *backdrop * m_tint;
        }
        m_items.push_back(
            {rect, backdrop, Ui::LayOutText(Ui::ToLetters(text, true), textStyle, box), style.color * m_tint});
    }

    [[nodiscard]] Rect Window(int id, Rect rect, const Base::Action<int>& content, std::string_view title,
                              const Style& style) {
        if (m_window) {
            throw std::logic_error("A GUI window cannot be opened inside another");
        }
        // The drag is applied before anything is drawn, so the backdrop and the content both
        // appear at the new place in this frame.
        rect = Dragged(id, rect);
        // This has to come before `m_window` is set: `rect` is relative to the screen, and
        // `ToScreen` would add the window's corner a second time.
        Add(ToScreen(rect), style.background.value_or(kBoxColor), title, style, Ui::Align::Top);
        m_window = OpenWindow{.id = id, .rect = rect};
        try {
            content(id);
        } catch (...) {
            // If the window stayed open after a failure, the next one would be refused as nested,
            // and other elements would be placed relative to it.
            m_window.reset();
            throw;
        }
        // The window is closed before the drag is looked at, because `dragArea` is already on the
        // screen and `ToScreen` must not shift it again.
        const std::optional<Rect> area = std::exchange(m_window, std::nullopt)->dragArea;
        if (area) {
            TakeDrag(id, *area);
        }
        return rect;
    }

    void DragWindow(std::optional<Rect> area) {
        if (!m_window) {
            throw std::logic_error("DragWindow is only for a GUI window's content");
        }
        // Works in the window's own coordinates and then stores the area relative to the screen.
        // For a window of 200 by 150 at (100, 50), an area of 300 by 20 at (0, 0) is cut to 200 by
        // 20 and stored at (100, 50). A second call in the same content replaces the first.
        const Rect window = m_window->rect;
        const Rect whole{0.0f, 0.0f, window.width, window.height};
        const Rect local = Clip(area.value_or(whole), whole);
        m_window->dragArea = Rect{window.x + local.x, window.y + local.y, local.width, local.height};
    }

    /// By finger.
    [[nodiscard]] const std::map<int, Press>& Presses() const { return m_presses; }

    /// The text field that has the keyboard, by its rectangle on the screen.
    [[nodiscard]] std::optional<Rect>& Focused() { return m_focused; }

    void SetTint(Color tint) { m_tint = tint; }
    [[nodiscard]] Color Tint() const { return m_tint; }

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
        Application::OnShutDown() += {this, &Overlay::Forget};
        // Made by the frame's first GUI call, after this frame's input: a press that began in it still counts.
        FollowPresses();
    }

    /// What was drawn, pressed and dragged in one run is nothing to the next.
    void Forget() {
        m_items.clear();
        m_presses.clear();
        m_drags.clear();
        m_window.reset();
        m_focused.reset();
        m_tint = kWhite;
        m_batcher.Clear();
        m_mesh = nullptr;
    }

    // Builds the presses anew from the last set and the current input. A finger that neither
    // begins now nor was known before is left out, so each press has a true start. One that is
    // cancelled or no longer reported disappears.
    void FollowPresses() {
        const std::map<int, Press> before = std::exchange(m_presses, {});
        const auto follow = [&](int finger, Vector2 position, bool began, bool released) {
            if (began || before.contains(finger)) {
                m_presses[finger] = {began ? position : before.at(finger).start, position, began, released};
            }
        };
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Cancelled) {
                follow(touch.finger, touch.position, touch.phase == TouchPhase::Began,
                       touch.phase == TouchPhase::Ended);
            }
        }
        // The frame of the release still needs an entry, since `Button` reports its click from a
        // press marked as released.
        const bool released = Input::WasReleased(MouseButton::Left);
        if (released || Input::IsHeld(MouseButton::Left)) {
            follow(Input::kMouseFinger, Input::MousePosition(), Input::WasPressed(MouseButton::Left), released);
        }
    }

    void Draw() {
        // The tint is reset and the items are taken out before the early return, so nothing piles
        // up or carries over while there is no device to draw with.
        m_tint = kWhite;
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
                // The backdrop samples a solid spot of the glyph atlas, which lets it share one
                // mesh and one paint with the text. It goes in first, so the letters lie on top of
                // it.
                mesh.AddQuad(item.rect, Ui::GlyphAtlas::Instance().SolidUv(), *item.backdrop);
            }
            Ui::AddGlyphs(mesh, item.text, 1.0f, {item.color});
            m_batcher.Add(mesh, Matrix4(1.0f), {.paint = Ui::Paint::Glyphs});
        }
    }

    /// A window that a finger is dragging.
    struct Drag {
        int finger = 0;
        /// Where the finger was when the window last moved.
        Vector2 position{};
    };

    /// Moves the window by how far its finger has gone since the last frame, and lets go once the finger is lifted.
    [[nodiscard]] Rect Dragged(int id, Rect rect) {
        const auto drag = m_drags.find(id);
        if (drag == m_drags.end()) {
            return rect;
        }
        // The finger's press is gone without a release having been seen, as after a cancelled
        // touch. The window stays where it is and the drag ends.
        const auto press = m_presses.find(drag->second.finger);
        if (press == m_presses.end()) {
            m_drags.erase(drag);
            return rect;
        }
        // Screens count up from the bottom, and windows down from the top.
        const Vector2 moved = press->second.position - drag->second.position;
        // A finger that goes from (50, 300) to (60, 290) has moved by (10, -10), which adds 10 to
        // x and 10 to y: right and down.
        rect.x += moved.x;
        rect.y -= moved.y;
        drag->second.position = press->second.position;
        if (press->second.released) {
            m_drags.erase(drag);
        }
        return rect;
    }

    /// `area` is on the screen, from the top-left corner.
    void TakeDrag(int id, Rect area) {
        // A window that is being dragged keeps its first finger; a second one does not take over.
        if (m_drags.contains(id)) {
            return;
        }
        const Rect onScreen = ToScreen(area);
        for (const auto& [finger, press] : m_presses) {
            const bool taken =
                std::ranges::any_of(m_drags, [&](const auto& drag) { return drag.second.finger == finger; });
            // Only a press that begins in this frame can start a drag, so a finger that slides
            // onto the window does not catch it. `taken` gives each finger one window: where
            // windows overlap, the one drawn first gets it.
            if (press.began && !press.released && !taken && onScreen.Contains(press.start)) {
                m_drags[id] = {finger, press.position};
                return;
            }
        }
    }

    std::vector<Item> m_items;
    std::map<int, Press> m_presses;
    std::map<int, Drag> m_drags;
    std::optional<OpenWindow> m_window;
    std::optional<Rect> m_focused;
    Color m_tint = kWhite;
    Ui::Batcher m_batcher;
    Handle<Mesh> m_mesh;
};

/// Drops the last character, which may take several bytes.
void EraseLast(std::string& text) {
    // Takes UTF-8 bytes off the end up to and including the first that is not a continuation byte
    // (10xxxxxx). For "é", stored as C3 A9, A9 is removed and the loop goes on, then C3 is removed
    // and it stops. An empty text is left alone.
    while (!text.empty()) {
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) {
            return;
        }
    }
}

// An exact comparison: a text field that moves on the screen, with its window for instance, no
// longer matches the stored focus.
bool SameRect(Rect first, Rect second) {
    return first.Min() == second.Min() && first.Size() == second.Size();
}

}  // namespace

const Skin& CurrentSkin() {
    static const Skin skin{
        .label = {.align = Ui::Align::TopLeft, .background = kTransparent},
        .box = {.align = Ui::Align::Top, .background = kBoxColor},
        .button = {.align = Ui::Align::Center},
        .window = {.align = Ui::Align::Top, .background = kBoxColor},
        .textField = {.wrap = false, .align = Ui::Align::Left, .background = kFieldColor},
    };
    return skin;
}

void SetColor(Color color) {
    Overlay::Instance().SetTint(color);
}

Color GetColor() {
    return Overlay::Instance().Tint();
}

void Label(Rect rect, std::string_view text, const Style& style) {
    Overlay& overlay = Overlay::Instance();
    overlay.Add(overlay.ToScreen(rect), style.background, text, style, Ui::Align::TopLeft);
}

void Box(Rect rect, std::string_view text, const Style& style) {
    Overlay& overlay = Overlay::Instance();
    overlay.Add(overlay.ToScreen(rect), style.background.value_or(kBoxColor), text, style, Ui::Align::Top);
}

Rect Window(int id, Rect rect, const Base::Action<int>& content, std::string_view title, const Style& style) {
    return Overlay::Instance().Window(id, rect, content, title, style);
}

void DragWindow(std::optional<Rect> area) {
    Overlay::Instance().DragWindow(area);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
    rect = Overlay::Instance().ToScreen(rect);
    bool pressed = false;
    bool clicked = false;
    for (const auto& [finger, press] : Overlay::Instance().Presses()) {
        // The press has to have begun here and be here now. Sliding off shows the button as not
        // pressed, and releasing outside it is no click.
        if (rect.Contains(press.start) && rect.Contains(press.position)) {
            (press.released ? clicked : pressed) = true;
        }
    }
    Overlay::Instance().Add(rect, pressed ? kPressedColor : kButtonColor, text, style, Ui::Align::Center);
    return clicked;
}

std::string TextField(Rect rect, std::string_view text, const Style& style) {
    Overlay& overlay = Overlay::Instance();
    rect = overlay.ToScreen(rect);
    std::optional<Rect>& focused = overlay.Focused();
    for (const auto& [finger, press] : overlay.Presses()) {
        if (press.began && rect.Contains(press.start)) {
            // Each field only sets the focus to itself or gives up its own. So a press that moves
            // the keyboard from one field to another works whichever of the two is called first.
            focused = rect;
        } else if (press.began && focused && SameRect(*focused, rect)) {
            focused.reset();
        }
    }
    std::string edited(text);
    const bool hasKeyboard = focused && SameRect(*focused, rect);
    if (hasKeyboard) {
        for (const Keystroke& stroke : Input::Keystrokes()) {
            if (const std::string* typed = std::get_if<std::string>(&stroke)) {
                edited += *typed;
            } else if (std::get<Key>(stroke) == Key::Backspace) {
                EraseLast(edited);
            } else if (std::get<Key>(stroke) == Key::Enter || std::get<Key>(stroke) == Key::Escape) {
                focused.reset();
                // Keystrokes after Enter or Escape are not added to the text, as the field has
                // already given up the keyboard.
                break;
            }
        }
    }
    // Asked again, since a keystroke above may have ended the focus; the cursor and colour then go
    // in the same frame. The cursor is only in the drawn text, never in the returned one.
    const bool stillFocused = focused && SameRect(*focused, rect);
    const Color backdrop = stillFocused ? kFocusedFieldColor : style.background.value_or(kFieldColor);
    overlay.Add(rect, backdrop, stillFocused ? edited + "|" : edited, style, Ui::Align::Left);
    return edited;
}

}  // namespace Engine::Gui
