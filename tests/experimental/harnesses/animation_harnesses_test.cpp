/*
 * Drives two animation harness components from Lua scripts and key presses, and checks what they
 * do to a body with two limbs. The fixture hands the body to the scripts; a test then adds a
 * harness, presses keys, and reads the result from the controller's state name or from the limbs'
 * local positions. Frames last a tenth of a second and the clips move a limb one unit a second, so
 * a position reads directly as seconds played times blend weight. Errors are counted through a log
 * capture.
 */
#include "experimental/harnesses/animation_harnesses.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::Harnesses {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrame = 0.1f;

void Press(Key key) {
    Input::InjectKey(key, true);
    StepFrame(kFrame);
    Input::InjectKey(key, false);
    StepFrame(kFrame);
}

/// A clip that moves one child from the origin a unit along `axis` in a second.
Handle<MotionClip> Slide(std::string path, Vector3 axis) {
    Track track;
    track.channel = {std::move(path), ChannelKind::Position};
    track.times = {0.0f, 1.0f};
    track.values = {Vector4(0.0f), Vector4(axis, 0.0f)};
    return Create<MotionClip>(std::vector<Track>{track});
}

/// A body with an animation controller, an arm and a leg.
class AnimationHarnesses : public ExperimentalTest {
protected:
    AnimationHarnesses() {
        body->AddComponent<AnimationController>();
        // The names are the paths that the clips' channels use, so a clip made for "Arm" moves
        // this child.
        for (const char* limb : {"Arm", "Leg"}) {
            Create<SceneObject>(limb)->GetTransform()->SetParent(body->GetTransform(), false);
        }
        lua.Set("body", body);
    }

    [[nodiscard]] testing::AssertionResult IsAt(std::string_view limb, Vector3 expected) const {
        const Vector3 at = body->GetTransform()->Find(limb)->LocalPosition();
        if (glm::distance(at, expected) < 1e-4f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << limb << " is at " << at.x << ", " << at.y << ", " << at.z;
    }

    Testing::LogCapture log;
    Handle<SceneObject> body = Create<SceneObject>("Body");
};

TEST_F(AnimationHarnesses, BoxAnimationTestPlaysAChestStateOnLayerZeroForEachKey) {
    StateChart::Layer layer;
    // The layer is in its first state before a key is pressed, so "rest" has to stay at the front.
    for (const char* state : {"rest", "chest_idle_1", "chest_idle_2", "chest_idle_3", "chest_idle_4", "chest_idle_5",
                              "chest_close", "chest_open"}) {
        layer.states.push_back({.name = state});
    }
    const auto controller = body->GetComponent<AnimationController>();
    controller->SetChart(Create<StateChart>(std::vector<StateChart::Layer>{layer}, StateChart::Parameters{}));
    lua.Run("body:AddComponent(Test.BoxAnimationTest)");
    StepFrame(kFrame);
    EXPECT_EQ(controller->StateName(0), "rest");

    const std::pair<Key, std::string_view> keys[] = {
        {Key::A, "chest_idle_1"}, {Key::S, "chest_idle_2"}, {Key::D, "chest_idle_3"}, {Key::F, "chest_idle_4"},
        {Key::G, "chest_idle_5"}, {Key::H, "chest_close"},  {Key::J, "chest_open"},   {Key::K, "chest_open"},
    };
    for (const auto& [key, state] : keys) {
        Press(key);
        EXPECT_EQ(controller->StateName(0), state);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());

    // Without a controller it says so once, and its keys do nothing.
    lua.Run("Engine.SceneObject.New('Lid'):AddComponent(Test.BoxAnimationTest)");
    Press(Key::A);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("finds no animation controller"));
}

TEST_F(AnimationHarnesses, TestLayerPlayerPlaysAndFadesIntoItsPairsByKeyAndLetsGoWhenDestroyed) {
    lua.Set("idle", Slide("Arm", {1, 0, 0}));
    lua.Set("idleExtra", Slide("Leg", {1, 0, 0}));
    lua.Set("move", Slide("Arm", {0, 1, 0}));
    lua.Set("moveExtra", Slide("Leg", {0, 1, 0}));
    lua.Set("attack", Slide("Arm", {0, 0, 1}));
    lua.Set("attackExtra", Slide("Leg", {0, 0, 1}));
    // The holder is inactive while the fields are filled in, because the harness builds its player
    // as soon as it becomes active. The assert finds the player before a frame has run.
    lua.Run(R"(
        local holder = Engine.SceneObject.New("Harness")
        holder.active = false
        test = holder:AddComponent(Animation.TestLayerPlayer)
        test.m_animator = body:GetComponent(Engine.AnimationController)
        test.Anim_idle, test.Anim_idle_Ext = idle, idleExtra
        test.Anim_move, test.Anim_move_Ext = move, moveExtra
        test.Anim_Atk, test.Anim_Atk_Ext = attack, attackExtra
        holder.active = true
        assert(test.player))");

    // Each key acts after the frame's tick, so the next frame shows a tenth of a second of it.
    Press(Key::U);
    EXPECT_TRUE(IsAt("Arm", {0.1f, 0, 0}));
    EXPECT_TRUE(IsAt("Leg", {0.1f, 0, 0})) << "with its extra clip";
    Press(Key::I);
    EXPECT_TRUE(IsAt("Arm", {0, 0.1f, 0}));
    EXPECT_TRUE(IsAt("Leg", {0, 0.1f, 0}));
    Press(Key::O);
    EXPECT_TRUE(IsAt("Arm", {0, 0, 0.1f}));

    // The fade's weight is where its clock stood before the tick: nothing of the move yet, then half of it.
    Press(Key::K);
    // The attack had played 0.1 after O and plays 0.2 more during this press, which makes 0.3.
    EXPECT_TRUE(IsAt("Arm", {0, 0, 0.3f}));
    StepFrame(kFrame);
    // The move has played 0.2 and the attack 0.4; at half weight each, y is 0.1 and z is 0.2.
    EXPECT_TRUE(IsAt("Arm", {0, 0.1f, 0.2f}));
    EXPECT_TRUE(IsAt("Leg", {0, 0.1f, 0.2f}));
    Press(Key::K);
    // Two more frames take the move from 0.2 to 0.4, now at full weight. Had the second K started
    // it over, y would be less.
    EXPECT_TRUE(IsAt("Arm", {0, 0.4f, 0})) << "the pair that plays goes on undisturbed";
    Press(Key::J);
    StepFrame(kFrame);
    // By now the move has played 0.7 and the idle 0.2, and their halves are 0.35 and 0.1.
    EXPECT_TRUE(IsAt("Arm", {0.1f, 0.35f, 0}));
    EXPECT_THAT(log.Errors(), IsEmpty());

    lua.Run("test.owner:DestroyNow()");
    // Two frames would have carried the fade to its end, with the idle alone at 0.4, had it gone
    // on.
    StepFrame(kFrame);
    StepFrame(kFrame);
    EXPECT_TRUE(IsAt("Arm", {0.1f, 0.35f, 0})) << "nothing plays once it has gone";
}

TEST_F(AnimationHarnesses, TestLayerPlayerWithoutAControllerSaysSoAndIgnoresItsKeys) {
    lua.Run("test = Engine.SceneObject.New('Harness'):AddComponent(Animation.TestLayerPlayer)");
    EXPECT_TRUE(lua.Run<bool>("return test.player == nil"));
    Press(Key::U);
    Press(Key::J);
    // The presses ran four frames, with one key that plays and one that fades, and neither added
    // an error of its own.
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("null"));
}

}  // namespace
}  // namespace Torvik::Experimental::Harnesses
