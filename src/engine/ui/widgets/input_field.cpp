/*
 * Edits one line of text held as code points, so that the caret, the limit and the scroll position
 * all count characters. Events reach `Receive`, which starts or ends the edit and passes
 * keystrokes to `Press` or `Insert`. Typing, deleting, pasting and caret moves all end in
 * `Replace`, which stores the text and caret together, redraws and then raises `onValueChanged`.
 * `ShowText` alone decides which stretch of the text the label gets, and running it every frame
 * makes the caret blink.
 */
#include "engine/ui/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Engine::Ui {
namespace {

// A whole cycle: the caret is lit for the first half and dark for the second.
constexpr double kBlinkSeconds = 1.0;

// Line breaks and tabs go too, so pasting "a", a line break and "b" gives "ab" on the one line.
std::u32string Printable(std::string_view text) {
    std::u32string codes = Base::ToCodePoints(text);
    std::erase_if(codes, [](char32_t code) { return code < U' ' || code == U'\x7F'; });
    return codes;
}

/// How many of the characters from `first` on fit in `room`.
template <class Iterator>
std::size_t CountFitting(Iterator first, Iterator last, const TextStyle& style, float room) {
    Font& font = *(style.font ? style.font : Font::Default());
    // Uses up `room` as it goes, so the characters must be visited in order. With room 25 and
    // three characters 10 wide, 15, 5 and -5 remain, so two fit. An exact fit counts.
    const auto overflows = [&](char32_t code) {
        room -= (font.Advance(code) + (style.bold ? Font::kBoldWidening : 0.0f)) * style.size;
        return room < 0.0f;
    };
    return static_cast<std::size_t>(std::find_if(first, last, overflows) - first);
}

}  // namespace

std::string InputField::GetText() const {
    return Base::FromCodePoints(m_text);
}

void InputField::SetText(const std::string& text) {
    const std::u32string codes = Printable(text).substr(0, maxLength > 0 ? maxLength : std::u32string::npos);
    // Compared after cleaning and cutting, so setting text that comes to the same leaves the caret
    // alone and raises nothing.
    if (codes != m_text) {
        Replace(codes, codes.size());
    }
}

void InputField::SetLabel(Handle<Text> label) {
    m_label = label;
    ShowText();
}

void InputField::SetPlaceholder(Handle<Graphic> placeholder) {
    m_placeholder = placeholder;
    ShowText();
}

void InputField::SetSecret(bool secret) {
    m_secret = secret;
    ShowText();
}

bool InputField::Accepts(EventKind kind) const {
    return kind == EventKind::Typing || kind == EventKind::Submit || Control::Accepts(kind);
}

void InputField::Receive(EventKind kind, Pointer& pointer) {
    Control::Receive(kind, pointer);
    if (kind == EventKind::Blur || !IsUsable()) {
        EndEditing();
    } else if (kind == EventKind::Focus || kind == EventKind::Down) {
        // A press is measured against the text as it is shown, so that must not scroll first.
        m_editing = true;
        // The caret goes to the end first, and stays there if the press cannot be placed on the
        // label.
        m_caret = m_text.size();
        m_blinkStart = Time::Unscaled();
        if (kind == EventKind::Down) {
            MoveCaretTo(pointer);
        }
    } else if (kind == EventKind::Typing && m_editing) {
        for (const Keystroke& stroke : Input::Keystrokes()) {
            if (!m_editing) {
                // A handler of the stroke before has ended the edit.
                break;
            }
            if (const Key* key = std::get_if<Key>(&stroke)) {
                Press(*key);
            } else {
                Insert(std::get<std::string>(stroke));
            }
        }
    } else if (kind == EventKind::Submit && m_editing) {
        // The focus is dropped before the event, so that a handler can focus another field without
        // this call undoing it.
        SetFocused(nullptr);
        Base::RaiseGuarded(onSubmit, GetText());
    }
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::Press(Key key) {
    // Both neighbours stop at the ends of the text. Backspace at the start and Delete at the end
    // thus rebuild the same text, and `Replace` raises no event.
    const std::size_t left = m_caret - (m_caret > 0);
    const std::size_t right = std::min(m_caret + 1, m_text.size());
    if (key == Key::Left || key == Key::Right) {
        Replace(m_text, key == Key::Left ? left : right);
    } else if (key == Key::Home || key == Key::End) {
        Replace(m_text, key == Key::Home ? 0 : m_text.size());
    } else if (key == Key::Backspace) {
        // With "abc" and the caret at 2, this joins "a" and "c" and puts the caret at 1.
        Replace(m_text.substr(0, left) + m_text.substr(m_caret), left);
    } else if (key == Key::Delete) {
        Replace(m_text.substr(0, m_caret) + m_text.substr(right), m_caret);
    } else if (key == Key::V && Input::IsHeld(Key::Control)) {
        Insert(CurrentHost().GetClipboard());
    }
}

void InputField::Insert(const std::string& text) {
    std::u32string added = Printable(text);
    if (maxLength > 0) {
        // Only the addition is cut: with a limit of 5 and 4 characters present, one more gets in.
        // The inner minimum keeps the unsigned subtraction from wrapping when the text is already
        // over a limit that was lowered later.
        added = added.substr(0, maxLength - std::min<std::size_t>(maxLength, m_text.size()));
    }
    Replace(std::u32string(m_text).insert(m_caret, added), m_caret + added.size());
}

// `caret` must not be past the end of `text`, since `Insert` and `Press` use it as a position in
// the string. The event comes last, so that a handler sees the new text and may change it again.
// Restarting the blink keeps the caret lit after each edit.
void InputField::Replace(std::u32string text, std::size_t caret) {
    const bool changed = text != m_text;
    m_text = std::move(text);
    m_caret = caret;
    m_blinkStart = Time::Unscaled();
    ShowText();
    if (changed) {
        Base::RaiseGuarded(onValueChanged, GetText());
    }
}

void InputField::MoveCaretTo(const Pointer& pointer) {
    if (const std::optional<Vector2> point = m_label ? pointer.PositionIn(*m_label->GetRect()) : std::nullopt) {
        // A letter is passed once the pointer is beyond its middle, so the caret lands in the
        // nearest gap. The label holds only the visible stretch, hence `m_firstShown` is added:
        // scrolled by 3 with two letters passed gives 5.
        const auto isBefore = [&](const PlacedLetter& each) { return each.pen.x + each.advance / 2.0f < point->x; };
        const std::size_t passed = std::ranges::count_if(m_label->LayOut().letters, isBefore);
        Replace(m_text, std::min(m_firstShown + passed, m_text.size()));
    }
}

void InputField::EndEditing() {
    // The flag is cleared before the event, so that a blur followed by a disable, or a handler
    // that gets back here, raises `onEndEdit` once.
    if (std::exchange(m_editing, false)) {
        ShowText();
        Base::RaiseGuarded(onEndEdit, GetText());
    }
}

void InputField::ShowText() {
    if (!IsRunning()) {
        return;
    }
    if (m_placeholder) {
        m_placeholder->SetEnabled(m_text.empty());
    }
    if (!m_label) {
        return;
    }
    TextStyle style = m_label->Style();
    style.wrap = false;
    m_label->SetStyle(style);
    m_label->SetMarkup(false);

    // One dot for each character, so caret and scroll positions hold for both strings.
    const std::u32string shown = m_secret ? std::u32string(m_text.size(), U'•') : m_text;
    const float room = m_label->GetRect()->Size().x;
    // The first character from which all up to `end` fit.
    const auto firstFitting = [&](std::size_t end) {
        // Measures backwards from the character before `end`. The result never exceeds `end`,
        // which the clamp below relies on.
        return end - CountFitting(shown.rend() - static_cast<std::ptrdiff_t>(end), shown.rend(), style, room);
    };
    // Scrolls back when the text gets shorter or the label wider, so that no room is wasted after
    // the last character.
    m_firstShown = std::min(m_firstShown, firstFitting(shown.size()));
    // Scrolls just far enough to show the caret. With 8 characters 10 wide, room 50 and the caret
    // at 8, the first one shown is 3; Home then brings it to 0. Outside an edit the start is
    // shown.
    m_firstShown = m_editing ? std::clamp(m_firstShown, firstFitting(m_caret), m_caret) : 0;
    const std::u32string_view rest = std::u32string_view(shown).substr(m_firstShown);
    m_label->SetText(Base::FromCodePoints(rest.substr(0, CountFitting(rest.begin(), rest.end(), style, room))));

    const bool lit = m_editing && std::fmod(Time::Unscaled() - m_blinkStart, kBlinkSeconds) < kBlinkSeconds / 2.0;
    m_label->SetCaret(lit ? std::optional(m_caret - m_firstShown) : std::nullopt);
}

}  // namespace Engine::Ui
