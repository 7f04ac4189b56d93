/*
 * Tests harnesses for planar shadows, a render pipeline and footprints by building small scenes in
 * Lua, stepping frames and reading the state of the systems they drive. Much of that state is
 * static, such as the shadow commander's camera, light and pawns, so a test sees the combined
 * effect of the harnesses it has added. Timing is part of what is checked: some effects are due in
 * the frame in which a component starts, others a frame later. Settings left out must be logged by
 * name, and a test that provokes no error ends by checking that the log has none.
 */
#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "experimental/experimental_test.h"
#include "experimental/harnesses/footprint_harness.h"
#include "experimental/harnesses/pipeline_harness.h"
#include "experimental/harnesses/shadow_harnesses.h"
#include "rendering/footprints/normal_printer.h"
#include "rendering/shadow/shadow_commander.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::Harnesses {
namespace {

using namespace Engine;
using Graphics::Shadow::ShadowCommander;
using Graphics::Shadow::ShadowPawn;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

/// Holds the keys down for a frame, then lets them go for one.
void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        Input::InjectKey(key, true);
    }
    // Both frames matter: the harness has to see the key down, and then up, before another press
    // of the same key can count as a new one.
    StepFrame(kFrame);
    for (const Key key : keys) {
        Input::InjectKey(key, false);
    }
    StepFrame(kFrame);
}

class RenderingHarnesses : public ExperimentalTest {
protected:
    /// The pawns registered for planar shadows, by their roots, in the order they were registered.
    static std::vector<Handle<SceneObject>> Shadowed() {
        std::vector<Handle<SceneObject>> roots;
        for (const auto& [id, pawn] : ShadowCommander::ShadowPawnDict()) {
            // A pawn that has gone while still registered gives a null root instead of being
            // skipped, so a leftover entry makes the list differ from what a test expects.
            roots.push_back(pawn ? pawn->Owner() : nullptr);
        }
        return roots;
    }

    Testing::LogCapture log;
};

TEST_F(RenderingHarnesses, TestShadowsItsTwoObjectsAFrameAfterItStartsFromTheFirstCameraBelowCam2) {
    // The camera sits on a child, and cam2 is given the parent, so the harness has to search below
    // the object it gets.
    lua.Run(R"(
        rig = Engine.SceneObject.New("Rig")
        local eye = Engine.SceneObject.New("Eye")
        eye.transform.parent = rig.transform
        camera = eye:AddComponent(Engine.Camera)
        obj3, obj4 = Engine.SceneObject.New("Three"), Engine.SceneObject.New("Four")
        test = Engine.SceneObject.New("Harness"):AddComponent(TEST)
        test.cam2, test.obj3, test.obj4 = rig, obj3, obj4)");
    const auto test = lua.Run<Handle<DelayedShadowTest>>("return test");
    StepFrame(kFrame);
    EXPECT_TRUE(test->IsBusy());
    EXPECT_FALSE(ShadowCommander::TargetCamera);
    EXPECT_TRUE(Shadowed().empty()) << "nothing in the frame in which it starts";

    // The work waits for this second frame, so the later cases also step twice before they look
    // for an error.
    StepFrame(kFrame);
    EXPECT_EQ(ShadowCommander::TargetCamera, lua.Run<Handle<Camera>>("return camera"));
    EXPECT_THAT(Shadowed(), testing::ElementsAre(lua.Run<Handle<SceneObject>>("return obj3"),
                                                 lua.Run<Handle<SceneObject>>("return obj4")));
    EXPECT_TRUE(test->IsBusy());
    StepFrame(kFrame);
    EXPECT_FALSE(test->IsBusy()) << "its task ends a frame later";
    EXPECT_THAT(log.Errors(), IsEmpty());

    // A missing setting is named; what came before it is done.
    lua.Run("Engine.SceneObject.New('Unset'):AddComponent(TEST)");
    StepFrame(kFrame);
    StepFrame(kFrame);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("TEST's cam2 is null"));
    log.Clear();
    // With cam2 and obj3 set and obj4 left out, the error comes after obj3 has been shadowed, and
    // "Alone" is the last root registered.
    lua.Run(R"(
        local half = Engine.SceneObject.New('Half'):AddComponent(TEST)
        half.cam2, half.obj3 = rig, Engine.SceneObject.New("Alone"))");
    StepFrame(kFrame);
    StepFrame(kFrame);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("TEST's obj4 is null"));
    EXPECT_EQ(Shadowed().back()->Name(), "Alone");
}

TEST_F(RenderingHarnesses, ShadowTestShadowsItsRootsAndSwitchesThemByKeyAlongItsLight) {
    // The roots are listed as b, a, against the order in which they were made, so the check on the
    // pawns shows that the list's order is kept.
    lua.Run(R"(
        local eye = Engine.SceneObject.New("Eye")
        camera = eye:AddComponent(Engine.Camera)
        sun = Engine.SceneObject.New("Sun")
        sun.transform.eulerAngles = {50, 30, 0}
        a, b = Engine.SceneObject.New("A"), Engine.SceneObject.New("B")
        test = Engine.SceneObject.New("Harness"):AddComponent(Torvik.Graphics.Shadow.Test.ShadowTest)
        test.cam, test.dirLight, test.allRoots = eye, sun, {b, a})");
    StepFrame(kFrame);
    const auto a = lua.Run<Handle<SceneObject>>("return a");
    const auto b = lua.Run<Handle<SceneObject>>("return b");
    const auto sun = lua.Run<Handle<SceneObject>>("return sun");
    EXPECT_EQ(ShadowCommander::TargetCamera, lua.Run<Handle<Camera>>("return camera"));
    EXPECT_THAT(Shadowed(), testing::ElementsAre(b, a));
    // The commander holds the direction towards the light, the reverse of the way the light faces.
    EXPECT_LT(glm::distance(ShadowCommander::DirLightForward, -sun->GetTransform()->Forward()), 1e-6f);
    // A pitch of 90 degrees turns the light straight down, to (0, -1, 0), and its reverse is (0,
    // 1, 0).
    sun->GetTransform()->SetEulerAngles({90, 0, 0});
    StepFrame(kFrame);
    EXPECT_LT(glm::distance(ShadowCommander::DirLightForward, Vector3(0, 1, 0)), 1e-6f) << "followed every frame";

    const auto test = lua.Run<Handle<ShadowTest>>("return test");
    Press({Key::U});
    EXPECT_FALSE(ShadowCommander::enableShadow);
    EXPECT_FALSE(a->GetComponent<ShadowPawn>()->IsEnabled());
    // The harness's own flag holds what the next press will apply: the first press applied false
    // and turned it to true, the second applies true and turns it back to false.
    EXPECT_TRUE(test->enable);
    Press({Key::U});
    EXPECT_TRUE(ShadowCommander::enableShadow);
    EXPECT_TRUE(a->GetComponent<ShadowPawn>()->IsEnabled());
    EXPECT_FALSE(test->enable);

    // T takes the pawns off the roots altogether, where U only switches them on and off.
    Press({Key::T});
    EXPECT_TRUE(Shadowed().empty());
    EXPECT_FALSE(a->GetComponent<ShadowPawn>());
    EXPECT_FALSE(b->GetComponent<ShadowPawn>());
    EXPECT_THAT(log.Errors(), IsEmpty());

    // A root that has gone is named by its place in the list.
    lua.Run(R"(
        local gone = Engine.SceneObject.New("Gone")
        local again = Engine.SceneObject.New("Again"):AddComponent(Torvik.Graphics.Shadow.Test.ShadowTest)
        again.allRoots = {a, gone}
        gone:DestroyNow())");
    // Root a comes first in the list and is shadowed before the missing one is reported. The place
    // is counted from 1, as in Lua. The camera and light are unset here too, yet the missing root
    // gives the one error.
    StepFrame(kFrame);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("ShadowTest's allRoots[2] is null"));
    EXPECT_THAT(Shadowed(), testing::ElementsAre(a));
}

TEST_F(RenderingHarnesses, PipelineTestBuildsAnHdPipelineFollowsTheDynamicScaleAndTakesItDownWhenDisabled) {
    // The buffer's size follows from this screen: HD is 1280 wide, and the height keeps the
    // screen's shape, 1080 * 1280 / 2400 = 576. The half grab pass is then 640 wide.
    Screen::SetResolution(2400, 1080);
    lua.Run(R"(
        camera = Engine.SceneObject.New("Main"):AddComponent(Engine.Camera)
        test = camera.owner:AddComponent(Torvik.Graphics.RenderPipeline.PipelineTest)
        test.grabPass = Torvik.Graphics.RenderPipeline.GrabPass.GrabPassHalf
        test.allowDynamicResolution = true)");
    StepFrame(kFrame);
    const auto test = lua.Run<Handle<PipelineTest>>("return test");
    const auto camera = lua.Run<Handle<Camera>>("return camera");
    EXPECT_EQ(test->cameraResolution, PipelineTest::CameraResolution::HD);
    ASSERT_TRUE(test->Pipeline());
    ASSERT_TRUE(test->FrameBuffer());
    EXPECT_EQ(glm::ivec2(test->FrameBuffer()->Width(), test->FrameBuffer()->Height()), glm::ivec2(1280, 576));
    EXPECT_EQ(test->GrabPassBuffer()->Width(), 640);
    EXPECT_EQ(test->BlitBackCamera(), test->Pipeline()->GetBlitBackCamera());
    EXPECT_EQ(camera->target, test->FrameBuffer());

    // Half of 1280 gives a buffer 640 wide.
    lua.Run("test.dynamicResolution = 0.5");
    StepFrame(kFrame);
    EXPECT_FLOAT_EQ(test->Pipeline()->GetDynamicResolution(), 0.5f);
    EXPECT_EQ(test->Pipeline()->GetFrameBuffer()->Width(), 640) << "the buffers follow";
    // This is 0.005 away from the scale in use, too little for a change; the 0.8 further down is
    // 0.3 away and is taken up.
    lua.Run("test.dynamicResolution = 0.505");
    StepFrame(kFrame);
    EXPECT_FLOAT_EQ(test->Pipeline()->GetDynamicResolution(), 0.5f) << "within 0.01, left alone";
    lua.Run("test.dynamicResolution = 0.8");
    StepFrame(kFrame);
    EXPECT_FLOAT_EQ(test->Pipeline()->GetDynamicResolution(), 0.8f);

    // Fetched before the harness is disabled, so that the handle can show afterwards that the
    // blit-back camera was destroyed.
    const auto blitBack = test->BlitBackCamera();
    test->SetEnabled(false);
    // The pipeline component and the frame buffer are gone without a frame in between; the
    // camera's target and the blit-back camera are checked a frame later.
    EXPECT_FALSE(camera->Owner()->GetComponent<Graphics::RenderPipeline::PostPipeline>());
    EXPECT_FALSE(test->FrameBuffer());
    StepFrame(kFrame);
    EXPECT_FALSE(camera->target) << "the camera draws into the screen again";
    EXPECT_FALSE(blitBack);

    // Destroying the whole camera takes the pipeline down with the harness.
    const auto other = Create<SceneObject>("Other");
    other->AddComponent<Camera>();
    const auto second = other->AddComponent<PipelineTest>();
    StepFrame(kFrame);
    // The harness is destroyed along with its object, so the pipeline is held by a handle of its
    // own to be checked afterwards.
    const auto pipeline = second->Pipeline();
    ASSERT_TRUE(pipeline);
    Destroy(other);
    StepFrame(kFrame);
    EXPECT_FALSE(pipeline);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(RenderingHarnesses, NormapPrinterTestLeavesAFootprintEveryTenthFrameWithinFiveUnitsOfTheOrigin) {
    const auto printer = Create<SceneObject>("Printer");
    printer->AddComponent<Camera>();
    printer->AddComponent<Graphics::NormalPrinterCamera>();
    printer->AddComponent<Graphics::NormalPrinterManager>();
    lua.Run("Engine.SceneObject.New('Harness'):AddComponent(Torvik.Graphics.NormapPrinterTest)");
    const std::int64_t before = Time::FrameCount();
    for (int frame = 0; frame < 150; ++frame) {
        StepFrame(kFrame);
    }
    // Counts the multiples of ten passed since the harness was added, whatever the frame count was
    // then: from 7 to 157 it is 15 - 0, and from 10 to 160 it is 16 - 1, both 15.
    const std::int64_t tenths = Time::FrameCount() / 10 - before / 10;
    const auto& prints = Graphics::NormalPrinterManager::footPrinterList();
    ASSERT_EQ(static_cast<std::int64_t>(prints.size()), tenths);
    // Each starts at the opposite limit, so the first footprint replaces both. The y of these
    // vectors holds the footprints' z.
    Vector2 least(5.0f);
    Vector2 most(-5.0f);
    for (const auto& print : prints) {
        EXPECT_EQ(print.m_pos.y, -0.5f);
        EXPECT_LE(std::max(std::abs(print.m_pos.x), std::abs(print.m_pos.z)), 5.0f);
        // A rotation that leaves the up vector in place can only be a turn about that axis,
        // whatever its angle.
        EXPECT_LT(glm::distance(print.m_rot * kUp, kUp), 1e-5f) << "turned about the vertical only";
        EXPECT_EQ(print.m_scale, Vector3(1.0f));
        least = glm::min(least, Vector2(print.m_pos.x, print.m_pos.z));
        most = glm::max(most, Vector2(print.m_pos.x, print.m_pos.z));
    }
    // The footprints have to reach beyond 1 on both sides of both axes, which a harness that used
    // a single place would fail.
    EXPECT_LT(least.x, -1.0f);
    EXPECT_GT(most.x, 1.0f);
    EXPECT_LT(least.y, -1.0f);
    EXPECT_GT(most.y, 1.0f);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Torvik::Experimental::Harnesses
