#pragma once

#include <optional>

#include "base/event.h"
#include "engine/graphics/image.h"
#include "engine/graphics/render_texture.h"

/// The picture that the player sees. It has a size with or without a device: 1280 x 720 until it is set. Main thread.
namespace Engine::Screen {

[[nodiscard]] int Width();
[[nodiscard]] int Height();
[[nodiscard]] Vector2 Size();
/// The host's safe area in screen pixels, or else the whole screen.
[[nodiscard]] Rect SafeArea();

/// With `fullScreen` the picture is stretched over the display area as it is; without, the display area (the window)
/// takes the size too. Throws for a size that no texture can have.
void SetResolution(int width, int height, bool fullScreen = false);
/// Of the display area. When the player resizes the window, the screen takes that size too.
[[nodiscard]] glm::ivec2 DisplaySize();
/// The resolution of the display's mode, which the display area may not fill: that of the monitor or the device's
/// panel, and the display area's own where there is no display, as in a headless run.
[[nodiscard]] glm::ivec2 CurrentResolution();
/// For the surface that learns it; nothing goes back to the display area's.
void SetDisplayMode(std::optional<glm::ivec2> resolution);
/// Raised after the size has changed.
[[nodiscard]] Base::Event<>& OnResized();

/// Turns a position in the window, counted from its top-left corner, into screen pixels.
[[nodiscard]] Vector2 FromWindow(Vector2 position);

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
/// `kNeverSleep` keeps the display from dimming; any other value leaves that to the system.
[[nodiscard]] int SleepTimeout();
void SetSleepTimeout(int timeout);

/// What cameras without a target draw into. Each frame ends by showing it in the window.
[[nodiscard]] RenderTexture& Target();
/// What has been drawn, made opaque: between frames, the last whole frame. Throws without a device.
[[nodiscard]] Image Capture();
/// Writes `Capture` to a file.
void SavePng(const std::string& path);

}  // namespace Engine::Screen
