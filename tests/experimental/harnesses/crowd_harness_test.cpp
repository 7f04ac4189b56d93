/*
 * Runs a scripted crowd harness in a scene and checks it against the simulator behind it. The
 * agents move as frames pass, and the copies of the template object have to follow them, with the
 * simulator's second coordinate as their z. The main test looks at both sides after one frame and
 * again during and after a long walk; the other leaves a required setting out.
 */
#include "experimental/harnesses/crowd_harness.h"

#include <gmock/gmock.h>

#include "engine/loop/frame_loop.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::Harnesses {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

class CrowdHarness : public ExperimentalTest {
protected:
    Testing::LogCapture log;
};

TEST_F(CrowdHarness, ALineOfCopiesWalksToTheGoalFacingItsWayAndTurnsToTheGoalOnArrival) {
    lua.Run(R"(
        walker = Engine.SceneObject.New("Walker")
        goal = Engine.SceneObject.New("Goal").transform
        goal.position = {3, 0, -2}
        test = Engine.SceneObject.New("Crowd"):AddComponent(TestCrowdAvoidance)
        test.agentCount, test.agentGap, test.agentTemplate, test.goal = 4, 10, walker, goal)");
    const auto test = lua.Run<Handle<TestCrowdAvoidance>>("return test");
    const auto goal = lua.Run<Handle<Transform>>("return goal");
    StepFrame(kFrame);
    const CrowdSimulator& crowd = test->Simulator();
    ASSERT_EQ(crowd.NumAgents(), 5);
    ASSERT_EQ(test->Copies().size(), 4U);
    EXPECT_EQ(crowd.TimeStep(), 0.25f);
    EXPECT_EQ(crowd.GetAgentPosition(4), Vector2(3, -2)) << "one more agent on the goal, with no copy";
    EXPECT_TRUE(test->HasArrived(4));
    // An index from 0 to 3 names both an agent and its copy. The agent on the goal has index 4, so
    // this bound leaves it out.
    for (int agent = 0; agent < 4; ++agent) {
        const Handle<SceneObject> copy = test->Copies()[static_cast<std::size_t>(agent)];
        EXPECT_EQ(copy->Name(), "Walker(Copy)");
        // One step taken from the line at x = -20, -10, 0 and 10, z = 10.
        const Vector2 start(10.0f * static_cast<float>(agent) - 20.0f, 10.0f);
        // The bound allows about half a unit a second over the step of 0.25, which is 0.125, and a
        // little for rounding.
        EXPECT_LT(glm::distance(crowd.GetAgentPosition(agent), start), 0.126f);
        const Vector2 at = crowd.GetAgentPosition(agent);
        EXPECT_EQ(copy->GetTransform()->Position(), Vector3(at.x, 0, at.y));
        const Vector2 velocity = crowd.GetAgentVelocity(agent);
        EXPECT_LT(glm::distance(copy->GetTransform()->Forward(), glm::normalize(Vector3(velocity.x, 0, velocity.y))),
                  1e-4f)
            << "faces the way it walks";
    }

    for (int frame = 0; frame < 600; ++frame) {
        StepFrame(kFrame);
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 5; ++b) {
                // Two radii of 1.5 less a squeeze of 0.05. The agent on the goal is among the
                // pairs, so the walkers have to keep clear of it too.
                ASSERT_GT(glm::distance(crowd.GetAgentPosition(a), crowd.GetAgentPosition(b)), 2.95f)
                    << a << " and " << b << " in frame " << frame;
            }
        }
    }
    int arrived = 0;
    // The goal itself is occupied and early arrivals take the room around it, so one of the four
    // may still be on its way.
    for (int agent = 0; agent < 4; ++agent) {
        if (!test->HasArrived(agent)) {
            continue;
        }
        ++arrived;
        const Handle<Transform> copy = test->Copies()[static_cast<std::size_t>(agent)]->GetTransform();
        EXPECT_LT(glm::distance(copy->Forward(), glm::normalize(goal->Position() - copy->Position())), 1e-4f)
            << "looks at the goal";
        EXPECT_EQ(crowd.GetAgentPrefVelocity(agent), Vector2(0.0f));
    }
    EXPECT_GE(arrived, 3);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CrowdHarness, WithoutATemplateItSaysSoAndMakesNothing) {
    lua.Run(R"(
        test = Engine.SceneObject.New("Crowd"):AddComponent(TestCrowdAvoidance)
        test.goal = Engine.SceneObject.New("Goal").transform)");
    // The second frame would bring a second error if the harness tried again.
    StepFrame(kFrame);
    StepFrame(kFrame);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("agentTemplate is null"));
    // Agent 0 was not made. The harness answers false for it, where the simulator throws for an
    // unknown agent.
    EXPECT_TRUE(lua.Run<bool>("return #test.copies == 0 and not test:HasArrived(0)"));
}

}  // namespace
}  // namespace Torvik::Experimental::Harnesses
