/*
 * Turns the lean of the hourglass into fill levels for two containers and into a running or
 * stopped particle stream. Each update measures the uprightness once, settles the stream first and
 * then moves the levels, so the stream works even while a container is not set.
 */
#include "experimental/fluid/hour_glass.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "engine/loop/time.h"

namespace Torvik::Experimental::Fluid {
namespace {

/// The uprightness beyond which the bulbs move, and the stream runs.
constexpr float kMoving = 0.7f;
// Both limits are cosines of the lean: 0.8 is about 37 degrees and 0.7 about 46. Between them the
// bulbs still move though the stream has stopped.
constexpr float kStreaming = 0.8f;

}  // namespace

HourGlassTargets HourGlassTargetsFor(float upright, float topMin, float topMax, float bottomMin, float bottomMax) {
    if (std::abs(upright) <= kMoving) {
        return {};
    }
    return upright > 0.0f ? HourGlassTargets{true, topMin, bottomMax} : HourGlassTargets{true, topMax, bottomMin};
}

bool HourGlassStreams(float upright) {
    return std::abs(upright) > kStreaming;
}

float MoveFill(float fill, float target, float deltaTime) {
    // Covers a share of what is left, so the level slows as it nears its target: from 0.4 towards
    // 0.2 with a delta of 0.1 it moves by 5 percent of -0.2, to 0.39. The clamp keeps a frame
    // longer than 2 seconds from overshooting.
    return fill + (target - fill) * Engine::Clamp01(deltaTime * 0.5f);
}

void HourGlass::OnCreate() {
    CacheTrans = GetTransform();
}

void HourGlass::Update() {
    const float upright = glm::dot(Engine::kUp, CacheTrans->Up());
    if (Middle_WaterDropper) {
        if (!HourGlassStreams(upright)) {
            Middle_WaterDropper->Stop();
            Middle_WaterDropper->Clear();
        } else if (!Middle_WaterDropper->IsEmitting()) {
            // Started only when it is not emitting, so that a running stream is not started anew
            // every frame.
            Middle_WaterDropper->Play();
        }
    }
    if (!Container_Top || !Container_Bottom) {
        if (!std::exchange(m_reported, true)) {
            Base::LogError("The hourglass \"{}\" has no {} container, so its sand stays where it is", Name(),
                           Container_Top ? "bottom" : "top");
        }
        return;
    }
    LiquidContainer& top = *Container_Top;
    LiquidContainer& bottom = *Container_Bottom;
    const HourGlassTargets targets = HourGlassTargetsFor(upright, Container_TopFill_Min, Container_TopFill_Max,
                                                         Container_BottomFill_Min, Container_BottomFill_Max);
    if (targets.moves) {
        const float delta = Engine::Time::Delta();
        // Writes the field rather than calling the setter; the container's own update moves the
        // surface.
        top.fillAmountPercent = MoveFill(top.fillAmountPercent, targets.top, delta);
        bottom.fillAmountPercent = MoveFill(bottom.fillAmountPercent, targets.bottom, delta);
    }
}

}  // namespace Torvik::Experimental::Fluid
