#pragma once

#include <optional>

#include "base/event.h"

/// The life of the process. Main thread only.
namespace Engine::Application {

/// Ends the run after this frame. The first code given is the process's exit code.
void Quit(int exitCode = 0);
/// Set once `Quit` has been called, until the shutdown.
[[nodiscard]] std::optional<int> ExitCode();

/// 60 until it is set; a rate that is not positive brings that back.
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The window, or the system, reports these. Running components hear of each change.
[[nodiscard]] bool IsPaused();
void SetPaused(bool paused);
[[nodiscard]] bool IsFocused();
void SetFocused(bool focused);

/// Raised by whoever learns that memory is short.
[[nodiscard]] Base::Event<>& OnLowMemory();

/// The steps of `Shutdown` that have no component: before any is told to quit, and after all engine objects are gone.
[[nodiscard]] Base::Event<>& OnQuitting();
[[nodiscard]] Base::Event<>& OnShutDown();

/// Tells running components to quit, destroys the scenes, the persistent one last, and then every other engine object.
/// Then the exit code, the target frame rate, the pause and the focus, and the input, are as they were at the start.
/// Not from inside a frame.
void Shutdown();

}  // namespace Engine::Application
