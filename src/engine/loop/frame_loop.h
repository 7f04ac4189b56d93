#pragma once

#include <cstdint>
#include <optional>

#include "base/event.h"

namespace Engine {

/// The points of a frame at which the engine's facilities do their work, in order.
enum class Phase {
    /// The window's events are taken in.
    Window,
    Input,
    /// Loads and web requests complete. Then come messages, fixed steps, new components' `Start`, `Update` and tasks.
    Loading,
    Animation,
    /// Then comes `LateUpdate`.
    AnimationJobs,
    /// Particles, audio and whatever else follows the objects' final placement.
    Simulation,
    Canvases,
    Cameras,
    /// Components' `OnGui` runs between these two. Then come the tasks that wait for the end of the frame.
    BeginGui,
    EndGui,
    /// Then comes deferred destruction.
    Present,
};

/// A facility subscribes when it is first used. One handler's failure is logged and does not stop the others.
[[nodiscard]] Base::Event<>& OnPhase(Phase phase);

/// Runs one frame that lasts `seconds`. Throws when called from inside a frame.
void StepFrame(float seconds);

/// Runs frames by the host's clock, at the target frame rate, until the application quits or `limit` frames have run.
void RunFrames(std::optional<std::int64_t> limit = {});

/// Runs frames one after another with no pause, each `seconds` long on the game's clock whatever the host's clock says,
/// until the application quits or `limit` frames have run. What a frame shows then depends on how many came before it,
/// not on how busy the machine is. Throws unless `seconds` is above 0 and at most `Time::kMaxDelta`.
void RunFixedFrames(float seconds, std::optional<std::int64_t> limit = {});

}  // namespace Engine
