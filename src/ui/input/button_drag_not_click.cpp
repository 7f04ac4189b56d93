/*
 * Switches the button on its object off at the start of a drag and puts its former state back at
 * the end. Without a button, events are ignored.
 */
#include "ui/input/button_drag_not_click.h"

#include "engine/scene/scene_object.h"

namespace UI::Component {

bool ButtonDragNotClick::Accepts(Engine::Ui::EventKind kind) const {
    using enum Engine::Ui::EventKind;
    return kind == BeginDrag || kind == Drag || kind == EndDrag;
}

void ButtonDragNotClick::Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& /*pointer*/) {
    if (!_btn) {
        return;
    }
    // A second start during a drag would save the switched-off state as the former one.
    if (kind == Engine::Ui::EventKind::BeginDrag && !m_dragging) {
        m_dragging = true;
        m_wasInteractable = _btn->IsInteractable();
        _btn->SetInteractable(false);
    } else if (kind == Engine::Ui::EventKind::EndDrag && std::exchange(m_dragging, false)) {
        _btn->SetInteractable(m_wasInteractable);
    }
}

void ButtonDragNotClick::OnCreate() {
    _btn = Owner()->GetComponent<Engine::Ui::Button>();
}

}  // namespace UI::Component
