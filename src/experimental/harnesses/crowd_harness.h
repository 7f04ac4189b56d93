#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "experimental/harnesses/crowd_simulator.h"

namespace Torvik::Experimental::Harnesses {

/// A crowd that walks to a goal on the ground plane and keeps clear of itself on the way. When it starts it lines
/// `agentCount` agents up along x at z = 10, `agentGap` apart and centred on x = 0, each shown by a copy of
/// `agentTemplate`, and puts one more agent, unseen, on the goal, which the others then crowd around. Every frame each
/// agent heads for the goal at full speed until it comes within √10 of it, and then stands; its copy faces the way it
/// walks, and the goal once it stands. Main thread only.
class TestCrowdAvoidance final : public Engine::Component {
public:
    /// Of the agents' simulation, a step a frame.
    static constexpr float kTimeStep = 0.25f;
    /// Within this squared distance of the goal an agent has arrived.
    static constexpr float kArrivalSquared = 10.0f;
    /// What every agent is made with.
    static constexpr CrowdAgentSettings kAgent{15.0f, 10, 2.0f, 2.0f, 1.5f, 0.5f, Engine::Vector2(0.0f)};

    int agentCount = 10;
    float agentGap = 10.0f;
    Engine::Handle<Engine::SceneObject> agentTemplate;
    Engine::Handle<Engine::Transform> goal;

    [[nodiscard]] const CrowdSimulator& Simulator() const noexcept { return m_simulator; }
    /// One for each agent but the goal's, in the agents' order.
    [[nodiscard]] const std::vector<Engine::Handle<Engine::SceneObject>>& Copies() const noexcept { return m_copies; }
    /// Whether agent `agent` has come to the goal; it stays so.
    [[nodiscard]] bool HasArrived(int agent) const;

private:
    void Start() override;
    void Update() override;

    [[nodiscard]] Engine::Vector2 GoalOnGround() const;
    void SetPreferredVelocities();
    void PlaceCopies();

    CrowdSimulator m_simulator;
    std::vector<Engine::Handle<Engine::SceneObject>> m_copies;
    std::vector<bool> m_arrived;
    bool m_started = false;
};

}  // namespace Torvik::Experimental::Harnesses
