#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/maths/maths.h"

/// Lines that the cameras draw over the scene, to show what has no picture of its own: an object's axes, a ray, the
/// reach of a collider. They are drawn only while debug drawing is switched on (`torvik run --debug-draw`, or a
/// script); otherwise asking for one costs a test of a flag. A line is the one primitive: other shapes are made of
/// lines. Main thread only.
namespace Engine::DebugDraw {

/// A straight line in the world. It is `kWidth` pixels wide at any distance, and the scene does not hide it.
struct Line {
    Vector3 from{};
    Vector3 to{};
    Color color = kWhite;
};
using Lines = std::vector<Line>;

inline constexpr float kWidth = 2.0f;

/// Off at the start of a run, and again after its shutdown.
[[nodiscard]] bool IsEnabled();
void SetEnabled(bool enabled);

/// Drawn in the renders of this frame (of the next, once the cameras have drawn) by the cameras that see `layer`, and
/// then forgotten; not in a render through a replacement shader. Nothing while debug drawing is off.
void Draw(const Line& line, int layer = 0);
void Draw(std::span<const Line> lines, int layer = 0);

/// The lines of a sphere's wire frame: its three great circles across the axes, each of `segments` lines.
[[nodiscard]] Lines WireSphere(Vector3 center, float radius, Color color = kWhite, int segments = 32);

}  // namespace Engine::DebugDraw
