#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

/// A key, by what is printed on it. Both keys of a modifier are one, and a phone's back key is `Escape`.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt,
};
// clang-format on
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Alt) + 1;

/// The enumerators' names, in their order.
[[nodiscard]] std::span<const std::string_view, kKeyCount> KeyNames();
/// Whatever the case of `name`.
[[nodiscard]] std::optional<Key> KeyNamed(std::string_view name);

}  // namespace Engine
