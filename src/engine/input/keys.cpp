#include "engine/input/keys.h"

#include "base/text.h"

namespace Engine {

std::span<const std::string_view, kKeyCount> KeyNames() {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "Escape", "Enter", "Space", "Tab", "Backspace", "Delete", "Left", "Right", "Up", "Down",
        "Home", "End", "PageUp", "PageDown", "Shift", "Control", "Alt",
    };
    // clang-format on
    return kNames;
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (Base::EqualsIgnoringCase(KeyNames()[i], name)) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
