#pragma once

#include "engine/ui/widgets/control.h"

namespace Engine::Ui {

/// Clicked by a pointer, or by the Enter key while it has the focus.
class Button : public Control {
public:
    /// Raises `onClick` if the button is usable.
    void Click();

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

    Base::Event<> onClick;
};

}  // namespace Engine::Ui
