#pragma once

#include <span>
#include <string>
#include <variant>

#include "base/event.h"
#include "engine/input/keys.h"
#include "engine/maths/maths.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Positions are in pixels from the bottom-left corner of the screen.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    /// Since the last frame.
    Vector2 delta{};
};

enum class MouseButton { Left, Right, Middle };

/// A key that went down or repeated, or text that was typed.
using Keystroke = std::variant<Key, std::string>;

}  // namespace Engine

/// Fingers, mouse and keyboard as they are in this frame. Main thread only.
namespace Engine::Input {

/// The finger that the mouse stands for while its left button is down.
inline constexpr int kMouseFinger = -1;

/// Oldest first. A touch is listed from the frame in which it begins to the one in which it ends, which is a later one.
[[nodiscard]] std::span<const Touch> Touches();

/// True until it is set: the left mouse button is also a touch, so a game made for fingers can be played on a desktop.
[[nodiscard]] bool MouseActsAsTouch();
void SetMouseActsAsTouch(bool acts);

/// False until the mouse has first been used.
[[nodiscard]] bool HasMouse();
[[nodiscard]] Vector2 MousePosition();
/// Notches turned in this frame; Y is positive away from the user.
[[nodiscard]] Vector2 Wheel();

[[nodiscard]] bool IsHeld(MouseButton button);
[[nodiscard]] bool WasPressed(MouseButton button);
[[nodiscard]] bool WasReleased(MouseButton button);
[[nodiscard]] bool IsHeld(Key key);
[[nodiscard]] bool WasPressed(Key key);
[[nodiscard]] bool WasReleased(Key key);

/// This frame's, in order.
[[nodiscard]] std::span<const Keystroke> Keystrokes();

// The window, replays and tests all feed input through these. It takes effect at the start of the next frame, in order;
// what would hide an earlier change, such as the release of a press that no frame has seen, waits for the frame after.

/// `Stationary` counts as `Moved`. A finger that has not begun is ignored.
void InjectTouch(int finger, TouchPhase phase, Vector2 position);
void InjectMouseMove(Vector2 position);
void InjectMouseButton(MouseButton button, bool down);
void InjectWheel(Vector2 notches);
/// Pressing a key that is held is a repeat.
void InjectKey(Key key, bool down);
void InjectText(std::string text);
/// Whether anything injected has yet to take effect.
[[nodiscard]] bool HasPending();

/// Raised at the start of each frame, once what was injected has taken effect.
[[nodiscard]] Base::Event<>& OnUpdated();

}  // namespace Engine::Input
