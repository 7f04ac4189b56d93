#pragma once

#include <span>

#include "base/event.h"

/// Where the mixed sound goes. It opens when the first sound plays, and stays open until the application's shutdown.
/// Main thread only.
namespace Engine::SoundDevice {

enum class Output {
    /// Each frame mixes as many samples as it lasts, and nobody hears them: sounds run and end by the frame clock.
    Offline,
    /// The system's default device. If there is none, a warning is logged and the output is offline.
    Speakers,
};

inline constexpr int kOfflineRate = 48000;

/// `Offline` until it is set, and again after the shutdown. Throws once the device is open.
void SetOutput(Output output);

/// While offline, raised in `Phase::Simulation` with the frame's samples: left and right in turn, at `kOfflineRate`.
[[nodiscard]] Base::Event<std::span<const float>>& OnMixed();

}  // namespace Engine::SoundDevice
