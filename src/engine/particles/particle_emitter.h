#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/maths/curve.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Engine {

class Mesh;
class Renderer;
class Sprite;
class Transform;

/// Planes that particles do not pass. Each plane's up axis points to the side that they stay on.
struct ParticleCollision {
    bool enabled = false;
    std::vector<Handle<Transform>> planes;
    /// The share of its speed into a plane that a particle keeps, turned back. At 0 it stops there and slides.
    float bounce = 0.0f;
};

/// A push along the world's axes, besides gravity, while it is enabled.
struct ForceOverLifetime {
    bool enabled = false;
    /// The acceleration along x, y and z.
    Vector3 multiplier{0.0f};
};

enum class TextureSheetMode {
    Grid,     ///< Frames are the tiles of the texture, left to right, then top to bottom.
    Sprites,  ///< Frames are the sprites, which share the first one's texture.
};

/// While it is enabled, each particle shows frames of a sheet in turn over its life.
struct TextureSheet {
    bool enabled = false;
    TextureSheetMode mode = TextureSheetMode::Grid;
    int columns = 1;
    int rows = 1;
    std::vector<Handle<Sprite>> sprites;
    /// How many times a particle runs through the frames.
    float cycles = 1.0f;
};

/// Each particle draws a number between the two.
struct Spread {
    float min = 0.0f;
    float max = 0.0f;
};

/// Particles that are born together, `time` seconds into each cycle.
struct Burst {
    float time = 0.0f;
    int count = 0;
};

enum class ParticleSpace {
    Local,  ///< Particles move with the object.
    World,  ///< They stay behind when it moves.
};

/// Where particles are born, and which way they leave.
enum class EmitterShape {
    Cone,     ///< From a disc of `radius` in the XZ plane, up to `angle` away from +Y.
    Sphere,   ///< From within `radius`, outwards.
    Ring,     ///< From a circle of `radius` in the XZ plane, outwards.
    Box,      ///< From within `box`, along +Y.
    Surface,  ///< From the triangles of `surface`, away from them; as a cone while there are none.
};

/// Makes and moves particles; a `ParticleRenderer` on the same object draws them. It runs on the frame clock from
/// `Play`, and by hand from `Simulate`. Emitters below its object are not affected by either.
class ParticleEmitter final : public Component {
public:
    /// Runs on the frame clock. An emitter that has stopped or finished begins a new cycle.
    void Play();
    /// No more particles are born; the living ones go on.
    void Stop() noexcept { m_emitting = false; }
    void Clear() noexcept { m_particles.clear(); }
    /// Leaves the frame clock and moves on by `seconds`, if that is positive. With `restart`, it first clears and
    /// begins a new cycle. Throws for a time that is not finite.
    void Simulate(float seconds, bool restart = false);

    [[nodiscard]] bool IsEmitting() const noexcept { return m_emitting; }
    /// There are particles, or more are to come.
    [[nodiscard]] bool IsBusy() const noexcept { return m_emitting || !m_particles.empty(); }
    /// Seconds since the first cycle began, the delay included.
    [[nodiscard]] float Elapsed() const noexcept { return static_cast<float>(m_elapsed); }
    /// Oldest first. Good until the emitter moves on.
    [[nodiscard]] std::span<const Particle> Particles() const noexcept { return m_particles; }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(m_particles.size()); }
    [[nodiscard]] bool HasTrails() const noexcept { return trails && trailTime > 0.0f; }
    /// From the particles' space to the world.
    [[nodiscard]] Matrix4 ToWorld() const;

    bool playOnEnable = true;
    float delay = 0.0f;
    /// Of one cycle.
    float duration = 1.0f;
    bool looping = true;
    ParticleSpace space = ParticleSpace::Local;
    int maxParticles = 1000;

    /// Births a second, and for each unit that the object travels.
    float rate = 10.0f;
    float ratePerUnit = 0.0f;
    std::vector<Burst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.0f;
    float angle = 25.0f;
    Vector3 box{1.0f};
    /// A mesh renderer, or a skinned one.
    Handle<Renderer> surface;

    // At birth.
    Spread lifetime{1.0f, 1.0f};
    Spread speed{1.0f, 1.0f};
    Spread size{1.0f, 1.0f};
    Spread roll;
    Spread spin;
    /// Each particle takes its colour from a random place between 0 and 1.
    Gradient color;

    // Over a particle's life, which runs from 0 to 1. A curve without keys leaves the size alone.
    Curve sizeOverLife;
    Gradient colorOverLife;

    /// An acceleration along the world's axes.
    Vector3 gravity{};
    /// The speed falls to 1/e of itself in 1/`drag` seconds.
    float drag = 0.0f;
    /// Degrees a second around the object's Y axis.
    float swirl = 0.0f;
    ForceOverLifetime forceOverLifetime;
    ParticleCollision collision;

    /// Whether particles draw trails, `trailTime` seconds of their path behind them.
    bool trails = true;
    float trailTime = 0.0f;
    TextureSheet textureSheet;

private:
    struct Step;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Rewind();
    void GatherPlanes();
    void Advance(float seconds);
    void Move(Particle& particle, const Step& step, float seconds) const;
    /// Puts the particle back on the near side of each plane, in the particles' space.
    void Collide(Particle& particle) const;
    void Emit(const Step& step);
    /// Spreads the births evenly over the times from `first` to `last` of the step, which runs from 0 to 1.
    void Spawn(double count, const Step& step, float first, float last);
    [[nodiscard]] Particle Newborn(const Matrix4& placement, const Mesh* surfaceMesh) const;

    std::vector<Particle> m_particles;
    /// The collision planes of this advance, in the particles' space: a point of each and its unit normal.
    std::vector<std::pair<Vector3, Vector3>> m_planes;
    double m_elapsed = 0.0;
    /// The fraction of a birth that the rates still owe.
    double m_owed = 0.0;
    /// Where the object was after the last advance.
    std::optional<Vector3> m_lastPosition;
    bool m_emitting = false;
    bool m_onClock = false;
};

}  // namespace Engine
