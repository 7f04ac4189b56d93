#pragma once

#include "engine/ui/events.h"
#include "engine/ui/widgets/button.h"

namespace UI::Component {

/// Keeps the button on its object from clicking when the press has turned into a drag: the button is not interactable
/// while the drag lasts, and is as it was before once it ends.
class ButtonDragNotClick final : public Engine::Component, public Engine::Ui::Listener {
public:
    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

private:
    void OnCreate() override;

    Engine::Handle<Engine::Ui::Button> _btn;
    /// Whether `_btn` was interactable when the drag began.
    bool m_wasInteractable = true;
    bool m_dragging = false;
};

}  // namespace UI::Component
