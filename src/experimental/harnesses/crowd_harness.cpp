/*
 * Runs a CrowdSimulator in step with the scene: Start fills it and clones one object for each
 * walking agent, then each Update sets the preferred velocities, advances the simulation once and
 * moves the clones to match. One index names an agent, its arrival flag and its clone, so all
 * three must keep the same order. The simulation's y is the scene's z.
 */
#include "experimental/harnesses/crowd_harness.h"

#include "base/errors.h"
#include "engine/scene/cloning.h"

namespace Torvik::Experimental::Harnesses {

using Engine::Vector2;
using Engine::Vector3;

bool TestCrowdAvoidance::HasArrived(int agent) const {
    return agent >= 0 && static_cast<std::size_t>(agent) < m_arrived.size() &&
           m_arrived[static_cast<std::size_t>(agent)];
}

Vector2 TestCrowdAvoidance::GoalOnGround() const {
    const Vector3 position = goal->Position();
    return {position.x, position.z};
}

void TestCrowdAvoidance::Start() {
    const Engine::SceneObject& original = Base::Require(agentTemplate, "TestCrowdAvoidance's agentTemplate");
    static_cast<void>(Base::Require(goal, "TestCrowdAvoidance's goal"));
    m_simulator.SetTimeStep(kTimeStep);
    // AddAgent copies the defaults into the new agent, so they must be set before the loop.
    m_simulator.SetAgentDefaults(kAgent);
    const float span = agentGap * static_cast<float>(agentCount) / 2.0f;
    for (int i = 0; i < agentCount; ++i) {
        const int agent = m_simulator.AddAgent({agentGap * static_cast<float>(i) - span, 10.0f});
        const Engine::Handle<Engine::SceneObject> copy = Engine::Clone(original);
        const Vector2 at = m_simulator.GetAgentPosition(agent);
        copy->GetTransform()->SetPosition({at.x, 0.0f, at.y});
        m_copies.push_back(copy);
    }
    // Added last, so that the copies' indices equal their agents' numbers: with 10 copies this is
    // agent 10, and m_arrived gets 11 flags.
    m_simulator.AddAgent(GoalOnGround());
    m_arrived.assign(static_cast<std::size_t>(m_simulator.NumAgents()), false);
    m_started = true;
}

void TestCrowdAvoidance::Update() {
    // GoalOnGround and PlaceCopies dereference goal, so the whole crowd halts while it is unset.
    if (!m_started || !goal) {
        return;
    }
    SetPreferredVelocities();
    m_simulator.DoStep();
    PlaceCopies();
}

void TestCrowdAvoidance::SetPreferredVelocities() {
    const Vector2 target = GoalOnGround();
    for (int agent = 0; agent < m_simulator.NumAgents(); ++agent) {
        const auto index = static_cast<std::size_t>(agent);
        if (m_arrived[index]) {
            continue;
        }
        const Vector2 toGoal = target - m_simulator.GetAgentPosition(agent);
        // The test also keeps a zero vector away from normalize, which would turn it into NaN.
        if (glm::dot(toGoal, toGoal) > kArrivalSquared) {
            m_simulator.SetAgentPrefVelocity(agent, glm::normalize(toGoal));
        } else {
            m_arrived[index] = true;
            m_simulator.SetAgentPrefVelocity(agent, Vector2(0.0f));
        }
    }
}

void TestCrowdAvoidance::PlaceCopies() {
    for (std::size_t i = 0; i < m_copies.size(); ++i) {
        const Engine::Handle<Engine::SceneObject> copy = m_copies[i];
        // The agent of a copy that is gone stays in the simulation, and the others still avoid it.
        if (!copy) {
            continue;
        }
        const int agent = static_cast<int>(i);
        const Vector2 at = m_simulator.GetAgentPosition(agent);
        const Engine::Handle<Engine::Transform> transform = copy->GetTransform();
        transform->SetPosition({at.x, 0.0f, at.y});
        if (m_arrived[i]) {
            transform->LookAt(goal->Position());
        } else if (const Vector2 velocity = m_simulator.GetAgentVelocity(agent); velocity != Vector2(0.0f)) {
            // A copy that stands still keeps the way it faced.
            transform->SetRotation(Engine::LookRotation({velocity.x, 0.0f, velocity.y}));
        }
    }
}

}  // namespace Torvik::Experimental::Harnesses
