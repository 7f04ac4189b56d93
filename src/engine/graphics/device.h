#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/event.h"

union SDL_Event;

/// The process's OpenGL ES 3.1 context, and the window if there is one. Main thread only.
///
/// Nothing opens it by itself. While it is closed every graphics object works as plain data and nothing is drawn.
namespace Engine::Device {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Torvik";
};

/// Without a display it logs a warning and opens headless. Throws an `Error` that says what to install when that fails
/// too. From now on each frame draws; the device closes when the application has shut down.
void Open(const Options& options);
void Close();

[[nodiscard]] bool IsOpen() noexcept;
[[nodiscard]] bool HasWindow() noexcept;
/// Tells one opening from the next; 0 while closed.
[[nodiscard]] unsigned Generation() noexcept;

/// The driver's name for the GPU; empty while closed.
[[nodiscard]] std::string Name();
/// Whether the driver has an extension such as "GL_EXT_color_buffer_float"; false while closed.
[[nodiscard]] bool HasExtension(const std::string& name);

/// What the device offers to effects beyond drawing; each is false, or 0, while it is closed.
/// Compute kernels run on every OpenGL ES 3.1 device.
[[nodiscard]] bool SupportsComputeShaders();
/// 50 where compute kernels run, as effects that need them ask for.
[[nodiscard]] int GraphicsShaderLevel();
/// Whether cameras can render into textures that effects then sample.
[[nodiscard]] bool SupportsImageEffects();
/// Whether depth can be kept in textures that shaders sample.
[[nodiscard]] bool SupportsDepthTextures();
/// Whether textures and render textures copy into each other on the GPU (`Graphics::CopyTexture`), compressed ones
/// among them. Elsewhere a copy reads back and uploads, which compressed and GPU-only sources cannot.
[[nodiscard]] bool SupportsTextureCopy();

/// Raised for each event of the window in `Phase::Window`, just ahead of `Phase::Input`. Closing,
/// resizing, focus and minimising have been acted on by then. See `Screen::FromWindow` for positions.
[[nodiscard]] Base::Event<const SDL_Event&>& OnWindowEvent();

}  // namespace Engine::Device
