/*
 * Turns a click or submit event into `onClick`, once the base class has updated its counts and
 * look, and only while the button is usable.
 */
#include "engine/ui/widgets/button.h"

#include "base/log.h"

namespace Engine::Ui {

void Button::Click() {
    if (IsUsable()) {
        Base::RaiseGuarded(onClick);
    }
}

bool Button::Accepts(EventKind kind) const {
    return kind == EventKind::Submit || Control::Accepts(kind);
}

void Button::Receive(EventKind kind, Pointer& pointer) {
    Control::Receive(kind, pointer);
    if (kind == EventKind::Click || kind == EventKind::Submit) {
        Click();
    }
}

}  // namespace Engine::Ui
