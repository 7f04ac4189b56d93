/*
 * Simulates particles in equal steps: each step moves the living, removes the expired and then
 * lets new ones out. Time comes from the frame clock through LateUpdate, or by hand through
 * Simulate, which leaves the clock; both lead to Advance. Emit works out from bursts and rates how
 * many births fall into a step, and Spawn gives each its moment and moves it over the rest of the
 * step. Collision planes are gathered once for each advance.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/loop/time.h"
#include "engine/particles/emitter_shapes.h"
#include "engine/particles/ribbon.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// A long advance is cut into steps of this length, or into `kMaxSteps` longer ones.
constexpr float kStepSeconds = 1.0f / 30.0f;
constexpr float kMaxSteps = 300.0f;
/// Holds whatever `maxParticles` says.
constexpr int kParticleLimit = 100'000;

/// Apart from the shared one, so that effects do not disturb a sequence that a script has seeded.
Random& Dice() {
    static Random random;
    return random;
}

float Draw(Spread spread) {
    return spread.min == spread.max ? spread.min : Dice().Float(spread.min, spread.max);
}

/// How many of the moments `first`, `first + period`, ... lie before `time`. A period of 0 leaves only the first.
double MomentsBefore(double time, double first, double period) {
    // A moment exactly at the given time is not counted, so it falls to the next step. With first
    // 0.5, period 2 and time 4.5 the result is 2.
    if (!(time > first)) {
        return 0.0;
    }
    return period > 0.0 ? std::ceil((time - first) / period) : 1.0;
}

void ExtendTrail(Particle& particle, float seconds, float trailTime) {
    // With 8 points and a trailTime of 0.7, an entry is due after each 0.1 seconds. Move calls
    // this only if HasTrails, which keeps the divisor above 0.
    particle.trailPhase += seconds * (Particle::kTrailPoints - 1) / trailTime;
    if (particle.trailPhase >= 1.0f) {
        std::shift_right(particle.trail.begin(), particle.trail.end(), 1);
        particle.trail.front() = particle.position;
        particle.trailPhase = Repeat(particle.trailPhase, 1.0f);
    }
}

}  // namespace

/// What all particles have in common during one step. Vectors are in the particles' space, but for `from` and `to`.
struct ParticleEmitter::Step {
    float seconds;
    Matrix4 localToWorld;
    /// The object's way through the world.
    Vector3 from;
    Vector3 to;
    Vector3 gravity;
    Vector3 swirlCenter;
    Vector3 swirlAxis;
};

void ParticleEmitter::Play() {
    if (!m_emitting) {
        Rewind();
    }
    m_onClock = true;
}

void ParticleEmitter::Simulate(float seconds, bool restart) {
    // Checked before anything changes, so a throw leaves the emitter as it was.
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("particles cannot be simulated over a time that is not finite");
    }
    if (restart) {
        Clear();
        Rewind();
    }
    m_onClock = false;
    Advance(seconds);
}

Matrix4 ParticleEmitter::ToWorld() const {
    return space == ParticleSpace::Local ? GetTransform()->LocalToWorld() : Matrix4(1.0f);
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::LateUpdate() {
    if (m_onClock) {
        Advance(Time::Delta());
    }
}

void ParticleEmitter::Rewind() {
    m_elapsed = 0.0;
    m_owed = 0.0;
    // Without a last position, the next advance starts where the object is by then, so a jump made
    // before the new cycle causes no births by distance.
    m_lastPosition.reset();
    m_emitting = true;
}

void ParticleEmitter::Advance(float seconds) {
    if (seconds <= 0.0f || !IsBusy()) {
        return;
    }
    const Transform& transform = *GetTransform();
    const Vector3 end = transform.Position();
    const Vector3 start = std::exchange(m_lastPosition, end).value_or(end);
    // An advance of 0.05 seconds makes 2 steps of 0.025. The time is above 0 here, so there is at
    // least one step.
    const float steps = std::min(std::ceil(seconds / kStepSeconds), kMaxSteps);

    const Vector3 push = gravity + (forceOverLifetime.enabled ? forceOverLifetime.multiplier : Vector3(0.0f));
    Step step{seconds / steps, transform.LocalToWorld(), start, start, push, end, transform.Up()};
    GatherPlanes();
    if (space == ParticleSpace::Local) {
        step.gravity = transform.DirectionToLocal(push);
        step.swirlCenter = Vector3(0.0f);
        step.swirlAxis = kUp;
    }
    for (int done = 1; done <= static_cast<int>(steps); ++done) {
        step.from = std::exchange(step.to, Lerp(start, end, static_cast<float>(done) / steps));
        // The living move before Emit runs, because Spawn already moves newborns over their own
        // share of the step; the other way round they would move twice.
        for (Particle& particle : m_particles) {
            Move(particle, step, step.seconds);
        }
        // Erasing before the births frees room under maxParticles, and it keeps the oldest first.
        std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        if (m_emitting) {
            Emit(step);
        }
        m_elapsed += step.seconds;
    }
}

void ParticleEmitter::Move(Particle& particle, const Step& step, float seconds) const {
    const Vector3 before = particle.velocity;
    particle.velocity += step.gravity * seconds;
    if (drag > 0.0f) {
        particle.velocity *= std::exp(-drag * seconds);
    }
    // Uses the mean of the old and new velocity. From rest under a gravity of 10, one second
    // without drag gives a speed of 10 and a way of 5.
    particle.position += (before + particle.velocity) * (0.5f * seconds);
    if (swirl != 0.0f) {
        const Quaternion turn = AngleAxis(swirl * seconds, step.swirlAxis);
        particle.position = step.swirlCenter + turn * (particle.position - step.swirlCenter);
        particle.velocity = turn * particle.velocity;
    }
    if (!m_planes.empty()) {
        Collide(particle);
    }
    particle.roll += particle.spin * seconds;
    particle.age += seconds;
    if (HasTrails()) {
        ExtendTrail(particle, seconds, trailTime);
    }
}

void ParticleEmitter::GatherPlanes() {
    m_planes.clear();
    if (!collision.enabled) {
        return;
    }
    const Transform& transform = *GetTransform();
    for (const Handle<Transform>& plane : collision.planes) {
        if (!plane) {
            continue;
        }
        if (space == ParticleSpace::Local) {
            // Normalised in local space, since Collide takes the dot product with the normal as a
            // distance.
            m_planes.emplace_back(transform.PointToLocal(plane->Position()),
                                  Normalized(transform.DirectionToLocal(plane->Up())));
        } else {
            m_planes.emplace_back(plane->Position(), plane->Up());
        }
    }
}

void ParticleEmitter::Collide(Particle& particle) const {
    for (const auto& [point, normal] : m_planes) {
        const float depth = glm::dot(particle.position - point, normal);
        if (depth >= 0.0f) {
            continue;
        }
        particle.position -= normal * depth;
        const float into = glm::dot(particle.velocity, normal);
        if (into < 0.0f) {
            // With a bounce of 0.5, a speed of 4 into the plane gets 6 added along the normal, so
            // the particle leaves at 2.
            particle.velocity -= normal * (into * (1.0f + std::max(collision.bounce, 0.0f)));
        }
    }
}

void ParticleEmitter::Emit(const Step& step) {
    const double begin = m_elapsed - delay;
    const double end = begin + step.seconds;
    const auto shareAt = [&](double time) { return Clamp01(static_cast<float>((time - begin) / step.seconds)); };

    const double period = looping ? duration : 0.0;
    for (const Burst& burst : bursts) {
        const double past = MomentsBefore(begin, burst.time, period);
        // Taking the difference of two counts puts each moment into one step. For a looping burst
        // at 0 with a duration of 1, a step from 0.95 to 1.05 has 1 moment past and 2 by its end,
        // so 1 is due, at share 0.5.
        const double due = MomentsBefore(end, burst.time, period) - past;
        Spawn(due * burst.count, step, shareAt(burst.time + past * period),
              shareAt(burst.time + (past + due - 1.0) * period));
    }

    const float first = shareAt(0.0);
    const float last = looping ? 1.0f : shareAt(duration);
    const float wanted = (rate * step.seconds + ratePerUnit * glm::distance(step.from, step.to)) * (last - first);
    if (wanted > 0.0f) {
        double births = 0.0;
        // An owed 0.4 plus a wanted 0.8 makes one birth and leaves 0.2 for later steps. Births
        // that find no room in Spawn are dropped, not owed.
        m_owed = std::modf(m_owed + wanted, &births);
        Spawn(births, step, first, last);
    }
    m_emitting = looping || end <= duration;
}

void ParticleEmitter::Spawn(double count, const Step& step, float first, float last) {
    const int room = std::clamp(maxParticles, 0, kParticleLimit) - Count();
    // Room is negative once maxParticles is set below the present count, and then the loop does
    // not run. The minimum is taken as a double, so a huge count cannot overflow the int.
    const int births = count > 0.0 ? static_cast<int>(std::min<double>(count, room)) : 0;
    const Mesh* surfaceMesh = births > 0 ? SurfaceMesh(*this) : nullptr;
    Matrix4 placement = space == ParticleSpace::World ? step.localToWorld : Matrix4(1.0f);
    for (int i = 0; i < births; ++i) {
        const float moment = Lerp(first, last, (static_cast<float>(i) + 0.5f) / static_cast<float>(births));
        if (space == ParticleSpace::World) {
            placement[3] = Vector4(Lerp(step.from, step.to, moment), 1.0f);
        }
        Particle particle = Newborn(placement, surfaceMesh);
        Move(particle, step, (1.0f - moment) * step.seconds);
        // A particle that would end within its first step is not kept. Those that are kept have a
        // lifetime above 0, by which Progress can divide.
        if (particle.age < particle.lifetime) {
            m_particles.push_back(particle);
        }
    }
}

Particle ParticleEmitter::Newborn(const Matrix4& placement, const Mesh* surfaceMesh) const {
    const Ray birthplace = PickBirthplace(*this, surfaceMesh, Dice());
    Particle particle;
    particle.position = MapPoint(placement, birthplace.origin);
    particle.velocity = MapVector(placement, birthplace.direction * Draw(speed));
    particle.color = color.Evaluate(Dice().Float());
    particle.lifetime = Draw(lifetime);
    particle.size = Draw(size) * MeanScale(placement);
    particle.roll = Draw(roll);
    particle.spin = Draw(spin);
    // All entries start at the birthplace, so a young trail does not reach back to the origin.
    particle.trail.fill(particle.position);
    return particle;
}

}  // namespace Engine
