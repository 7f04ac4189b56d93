#pragma once

#include <cstdint>

/// The frame clock, in seconds. Main thread only, but for `Real`.
namespace Engine::Time {

/// The longest frame that scaled time will admit to, so that one hitch does not bring on a flood of fixed steps.
inline constexpr float kMaxDelta = 1.0f / 3.0f;

/// This frame's length times the scale; during a fixed step, the step's length.
[[nodiscard]] float Delta();
[[nodiscard]] float UnscaledDelta();
/// The sums of the frame lengths so far.
[[nodiscard]] double Scaled();
[[nodiscard]] double Unscaled();
/// By the host's clock, so it moves within a frame too. Only differences mean anything.
[[nodiscard]] double Real();
/// 0 before the first frame.
[[nodiscard]] std::int64_t FrameCount();

[[nodiscard]] float Scale();
/// From the next frame on. Throws unless it is from 0 to 100.
void SetScale(float scale);

/// 0.02 until it is set.
[[nodiscard]] float FixedDelta();
/// Throws unless it is from 0.0001 to 10.
void SetFixedDelta(float seconds);

/// For the frame loop: begins a frame.
void Advance(float unscaledDelta);
/// For the frame loop: enters the next fixed step if one is due, else leaves the last.
[[nodiscard]] bool NextFixedStep();

}  // namespace Engine::Time
