/*
 * Derives one state from usability, pointer counts and focus, and paints it on a graphic as a tint
 * or a replacement sprite. Events change the counts in `Receive`, which then calls `ShowState`;
 * setters and the enable and disable hooks end there too. The state itself is computed afresh each
 * time and not stored.
 */
#include "engine/ui/widgets/control.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"

namespace Engine::Ui {
namespace {

void Style(Handle<Graphic> graphic, Color tint, Handle<Sprite> sprite) {
    if (graphic) {
        graphic->SetTint(tint);
    }
    if (const Handle<Image> image = graphic.As<Image>()) {
        image->SetStateSprite(sprite);
    }
}

}  // namespace

bool Control::IsUsable() const {
    // A group that is not running locks nothing, even if it is not interactable.
    const auto locks = [](Handle<Group> group) { return group->IsRunning() && !group->IsInteractable(); };
    return IsRunning() && m_interactable &&
           std::ranges::none_of(Owner()->GetComponents<Group>(SceneObject::Search::AllParents), locks);
}

ControlState Control::State() const {
    if (!IsUsable()) {
        return ControlState::Disabled;
    }
    if (m_pointersOver > 0) {
        // A press counts only while a pointer is over the control, so dragging off it ends the
        // pressed look although `m_pointersDown` is still 1.
        return m_pointersDown > 0 ? ControlState::Pressed : ControlState::Highlighted;
    }
    return Focused() == Owner() ? ControlState::Selected : ControlState::Normal;
}

void Control::ShowState() {
    Handle<Graphic> graphic;
    if (IsRunning()) {
        graphic = m_graphic ? m_graphic : Owner()->GetComponent<Graphic>();
    }
    // When the graphic changes, or the control stops running and `graphic` stays null, the old one
    // goes back to white and its own sprite. Otherwise it would keep the last state's look.
    if (m_styled != graphic) {
        Style(std::exchange(m_styled, graphic), kWhite, nullptr);
    }
    const auto state = static_cast<std::size_t>(State());
    // Indexed by `ControlState`, as is `sprites`, so both must follow the order of that enum.
    const Color tints[] = {m_colors.normal, m_colors.highlighted, m_colors.pressed, m_colors.selected,
                           m_colors.disabled};
    const Handle<Sprite> sprites[] = {nullptr, m_sprites.highlighted, m_sprites.pressed, m_sprites.selected,
                                      m_sprites.disabled};
    Style(graphic, m_transition == Transition::ColorTint ? tints[state] : kWhite,
          m_transition == Transition::SpriteSwap ? sprites[state] : nullptr);
}

bool Control::Accepts(EventKind kind) const {
    using enum EventKind;
    return kind == Enter || kind == Exit || kind == Down || kind == Up || kind == Click || kind == Focus ||
           kind == Blur;
}

void Control::Receive(EventKind kind, Pointer& /*pointer*/) {
    // Never below zero: the first of a pair is missed while the control is off.
    m_pointersOver = std::max(m_pointersOver + (kind == EventKind::Enter) - (kind == EventKind::Exit), 0);
    m_pointersDown = std::max(m_pointersDown + (kind == EventKind::Down) - (kind == EventKind::Up), 0);
    ShowState();
}

void Control::OnDisable() {
    // Exits and releases may not arrive while the control is off, so counts left standing would
    // show it highlighted when it returns.
    m_pointersOver = 0;
    m_pointersDown = 0;
    if (Focused() == Owner()) {
        SetFocused(nullptr);
    }
    ShowState();
}

}  // namespace Engine::Ui
