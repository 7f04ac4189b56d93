#pragma once

#include <cstddef>
#include <vector>

#include "engine/maths/maths.h"

namespace Torvik::Experimental::Harnesses {

/// What an agent is made with.
struct CrowdAgentSettings {
    /// How far off other agents are taken into account.
    float neighborDist = 15.0f;
    /// The nearest this many agents within `neighborDist`; the rest are ignored.
    int maxNeighbors = 10;
    /// How far ahead, in seconds, the agent keeps clear of other agents; the further, the sooner it swerves.
    float timeHorizon = 2.0f;
    /// The same for static obstacles. This crowd has none, so it is checked and kept but steers nothing.
    float timeHorizonObst = 2.0f;
    float radius = 1.5f;
    float maxSpeed = 0.5f;
    /// What it starts moving at.
    Engine::Vector2 velocity{0.0f};
};

/// Agents on a plane that each head for their preferred velocity and swerve to stay clear of each other. Every step
/// each agent picks the velocity nearest its preferred one from those that keep it clear of its neighbours for a time
/// horizon, taking half of the swerve that two agents need (they both move); when no velocity keeps it clear of all of
/// them, it takes the one that comes closest. All agents choose from the same picture, so the result does not depend
/// on their order. Agents are numbered from 0 in the order they are added. Plain data: one thread at a time.
class CrowdSimulator {
public:
    /// Throws `std::invalid_argument` unless it is positive and finite.
    void SetTimeStep(float seconds);
    [[nodiscard]] float TimeStep() const noexcept { return m_timeStep; }
    [[nodiscard]] float GlobalTime() const noexcept { return m_globalTime; }

    /// Throws `std::invalid_argument` for a negative or non-finite length or a negative neighbour count.
    void SetAgentDefaults(const CrowdAgentSettings& settings);
    [[nodiscard]] const CrowdAgentSettings& AgentDefaults() const noexcept { return m_defaults; }

    /// With the defaults; returns its number.
    int AddAgent(Engine::Vector2 position);
    int AddAgent(Engine::Vector2 position, const CrowdAgentSettings& settings);

    [[nodiscard]] int NumAgents() const noexcept { return static_cast<int>(m_agents.size()); }

    // These throw `std::out_of_range` for a number that no agent has.
    [[nodiscard]] Engine::Vector2 GetAgentPosition(int agent) const;
    [[nodiscard]] Engine::Vector2 GetAgentVelocity(int agent) const;
    [[nodiscard]] Engine::Vector2 GetAgentPrefVelocity(int agent) const;
    void SetAgentPrefVelocity(int agent, Engine::Vector2 velocity);

    /// Moves every agent on by one time step.
    void DoStep();

private:
    struct Agent {
        CrowdAgentSettings settings;
        Engine::Vector2 position{0.0f};
        Engine::Vector2 prefVelocity{0.0f};
        Engine::Vector2 newVelocity{0.0f};
    };

    [[nodiscard]] const Agent& At(int agent) const;
    [[nodiscard]] Agent& At(int agent);
    /// The nearest `maxNeighbors` others within reach, nearest first.
    void FindNeighbors(std::size_t self, std::vector<std::size_t>& neighbors) const;
    [[nodiscard]] Engine::Vector2 ChooseVelocity(std::size_t self) const;

    float m_timeStep = 0.1f;
    float m_globalTime = 0.0f;
    CrowdAgentSettings m_defaults;
    std::vector<Agent> m_agents;
};

/// One bound on an agent's new velocity: those on the left of the line through `point` along `direction` (a unit
/// vector) are allowed.
struct VelocityBound {
    Engine::Vector2 point{0.0f};
    Engine::Vector2 direction{1.0f, 0.0f};
};

/// The bound that keeps an agent at `position` with `velocity` clear of a disc at `otherPosition` moving with
/// `otherVelocity` for `horizon` seconds, when the two radii sum to `combinedRadius`; the agent takes `share` of the
/// swerve. Discs that already overlap are pushed apart within `timeStep`.
[[nodiscard]] VelocityBound AvoidanceBound(Engine::Vector2 position, Engine::Vector2 velocity,
                                           Engine::Vector2 otherPosition, Engine::Vector2 otherVelocity,
                                           float combinedRadius, float horizon, float timeStep, float share);

/// The velocity of length at most `maxSpeed` nearest `preferred` that every bound allows. When none is allowed, the
/// bounds are broken as little as possible: the greatest distance by which one of them is broken is the least it can
/// be.
[[nodiscard]] Engine::Vector2 SolveVelocity(const std::vector<VelocityBound>& bounds, float maxSpeed,
                                            Engine::Vector2 preferred);

}  // namespace Torvik::Experimental::Harnesses
