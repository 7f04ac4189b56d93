#include "experimental/harnesses/crowd_simulator.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Torvik::Experimental::Harnesses {
namespace {

using Engine::Vector2;

/// How far two agents may press into each other when a crowd is squeezed: the velocities are chosen for one step
/// and the neighbours choose at the same moment.
constexpr float kSqueeze = 0.05f;

CrowdSimulator Crowd(float timeStep = 0.25f, CrowdAgentSettings settings = {}) {
    CrowdSimulator crowd;
    crowd.SetTimeStep(timeStep);
    crowd.SetAgentDefaults(settings);
    return crowd;
}

/// Steps the crowd with every agent heading for its goal at full speed, and gives the least gap that any two agents
/// left between their edges on the way.
float WalkTo(CrowdSimulator& crowd, const std::vector<Vector2>& goals, int steps, float radius) {
    float least = std::numeric_limits<float>::max();
    for (int step = 0; step < steps; ++step) {
        for (int agent = 0; agent < crowd.NumAgents(); ++agent) {
            const Vector2 toGoal = goals[static_cast<std::size_t>(agent)] - crowd.GetAgentPosition(agent);
            crowd.SetAgentPrefVelocity(agent, glm::length(toGoal) > 0.01f ? glm::normalize(toGoal) : Vector2(0.0f));
        }
        crowd.DoStep();
        for (int a = 0; a < crowd.NumAgents(); ++a) {
            EXPECT_LE(glm::length(crowd.GetAgentVelocity(a)), crowd.AgentDefaults().maxSpeed + 1e-4f);
            for (int b = a + 1; b < crowd.NumAgents(); ++b) {
                least = std::min(least,
                                 glm::distance(crowd.GetAgentPosition(a), crowd.GetAgentPosition(b)) - 2.0f * radius);
            }
        }
    }
    return least;
}

TEST(CrowdSimulator, AgentsMeetingHeadOnSwerveAndBothGetThrough) {
    CrowdSimulator crowd = Crowd();
    crowd.AddAgent({-10, 0});
    crowd.AddAgent({10, 0.01f});
    const float gap = WalkTo(crowd, {{10, 0}, {-10, 0}}, 200, 1.5f);
    EXPECT_GE(gap, -kSqueeze) << "they kept clear of each other";
    EXPECT_LT(glm::distance(crowd.GetAgentPosition(0), Vector2(10, 0)), 0.2f);
    EXPECT_LT(glm::distance(crowd.GetAgentPosition(1), Vector2(-10, 0)), 0.2f);
    EXPECT_FLOAT_EQ(crowd.GlobalTime(), 50.0f);

    // Each took half of the swerve: they passed on opposite sides, equally far out.
    CrowdSimulator again = Crowd();
    again.AddAgent({-10, 0});
    again.AddAgent({10, 0.01f});
    float highest = 0.0f;
    for (int step = 0; step < 80; ++step) {
        again.SetAgentPrefVelocity(0, {1, 0});
        again.SetAgentPrefVelocity(1, {-1, 0});
        again.DoStep();
        highest = std::max(highest, std::abs(again.GetAgentPosition(0).y));
        EXPECT_NEAR(again.GetAgentPosition(0).y, -(again.GetAgentPosition(1).y - 0.01f), 0.02f);
    }
    EXPECT_GT(highest, 1.0f);
}

TEST(CrowdSimulator, ACrowdCloseAroundAnAgentStandingOnTheGoalKeepsClearOfItAndOfEachOther) {
    // The line that the crowd harness makes: ten agents ten apart, the goal ten away, and one agent on the goal.
    CrowdSimulator crowd = Crowd();
    std::vector<Vector2> goals;
    for (int i = 0; i < 10; ++i) {
        crowd.AddAgent({10.0f * static_cast<float>(i) - 50.0f, 10.0f});
        goals.emplace_back(0, 0);
    }
    crowd.AddAgent({0, 0});
    goals.emplace_back(0, 0);
    const float gap = WalkTo(crowd, goals, 600, 1.5f);
    EXPECT_GE(gap, -kSqueeze);
    int near = 0;
    for (int agent = 0; agent < 10; ++agent) {
        near += glm::length(crowd.GetAgentPosition(agent)) < 6.5f ? 1 : 0;
    }
    EXPECT_GE(near, 6) << "the first ring round the goal is full";
}

TEST(CrowdSimulator, AgentsOutOfReachOrOverTheNeighbourLimitAreIgnored) {
    struct Case {
        float neighborDist;
        int maxNeighbors;
        bool swerves;
    };
    // A second apart at their speeds: within the time horizon.
    for (const Case& c : {Case{15, 10, true}, Case{15, 0, false}, Case{3.5f, 10, false}, Case{15, 1, true}}) {
        CrowdAgentSettings settings;
        settings.neighborDist = c.neighborDist;
        settings.maxNeighbors = c.maxNeighbors;
        CrowdSimulator crowd = Crowd(0.25f, settings);
        crowd.AddAgent({-2, 0});
        crowd.AddAgent({2, 0});
        crowd.SetAgentPrefVelocity(0, {0.5f, 0});
        crowd.SetAgentPrefVelocity(1, {-0.5f, 0});
        crowd.DoStep();
        EXPECT_EQ(crowd.GetAgentVelocity(0) != Vector2(0.5f, 0), c.swerves) << c.neighborDist << " " << c.maxNeighbors;
    }
}

TEST(CrowdSimulator, AgentsOnOneSpotPartAndOverlappingOnesArePushedApart) {
    CrowdSimulator crowd = Crowd();
    crowd.AddAgent({0, 0});
    crowd.AddAgent({0, 0});
    crowd.AddAgent({2, 0});
    for (int step = 0; step < 40; ++step) {
        crowd.DoStep();
    }
    EXPECT_GE(WalkTo(crowd, {crowd.GetAgentPosition(0), crowd.GetAgentPosition(1), crowd.GetAgentPosition(2)}, 1, 1.5f),
              -kSqueeze);
    EXPECT_LT(crowd.GetAgentPosition(0).x, crowd.GetAgentPosition(1).x);
}

TEST(CrowdSimulator, SettingsOutOfRangeAndUnknownAgentsThrow) {
    CrowdSimulator crowd;
    EXPECT_THROW(crowd.SetTimeStep(0), std::invalid_argument);
    EXPECT_THROW(crowd.SetTimeStep(std::nanf("")), std::invalid_argument);
    CrowdAgentSettings settings;
    settings.timeHorizon = 0;
    EXPECT_THROW(crowd.SetAgentDefaults(settings), std::invalid_argument);
    settings = {};
    settings.maxNeighbors = -1;
    EXPECT_THROW(crowd.AddAgent({0, 0}, settings), std::invalid_argument);
    EXPECT_EQ(crowd.NumAgents(), 0);
    EXPECT_THROW(static_cast<void>(crowd.GetAgentPosition(0)), std::out_of_range);
    EXPECT_THROW(crowd.SetAgentPrefVelocity(-1, {1, 0}), std::out_of_range);
}

}  // namespace
}  // namespace Torvik::Experimental::Harnesses
