#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/transform.h"
#include "experimental/fluid/liquid_container.h"

namespace Torvik::Experimental::Fluid {

/// Which bulb fills and which drains, and how far, with the hourglass's up axis at `upright` (the world's up · its up):
/// nearly upright the top drains to its least and the bottom fills to its most, nearly upside down the other way, and
/// lying between, nothing moves.
struct HourGlassTargets {
    bool moves = false;
    float top = 0.0f;
    float bottom = 0.0f;
};
[[nodiscard]] HourGlassTargets HourGlassTargetsFor(float upright, float topMin, float topMax, float bottomMin,
                                                   float bottomMax);
/// Whether the stream in the neck runs at that uprightness: only near upright or upside down.
[[nodiscard]] bool HourGlassStreams(float upright);
/// A level half a frame time's share closer to its target, at most all the way.
[[nodiscard]] float MoveFill(float fill, float target, float deltaTime);

/// Drives two containers as the bulbs of an hourglass, and the stream of particles in its neck. Both containers must be
/// set (without either it logs once and stands still); the stream may be missing. Main thread only.
class HourGlass final : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> CacheTrans;
    Engine::Handle<LiquidContainer> Container_Top;
    float Container_TopFill_Min = 0.2f;
    float Container_TopFill_Max = 0.4f;
    Engine::Handle<LiquidContainer> Container_Bottom;
    float Container_BottomFill_Min = 0.2f;
    float Container_BottomFill_Max = 0.4f;
    Engine::Handle<Engine::ParticleEmitter> Middle_WaterDropper;

private:
    void OnCreate() override;
    void Update() override;

    bool m_reported = false;
};

}  // namespace Torvik::Experimental::Fluid
