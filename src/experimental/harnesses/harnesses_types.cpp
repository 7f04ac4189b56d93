/*
 * Publishes the harness components to the type registry, giving each a registered name, a
 * description and the members to expose. RegisterHarnessesTypes is the way in: it describes the
 * name prefixes, then calls one helper for each group of harnesses. Members are bound by pointer
 * to member or by a small lambda, so a renamed C++ member stops the build here, while the names
 * and descriptions are plain strings that nothing checks against the code. A change in what a
 * harness does therefore needs its text changed here by hand.
 */
#include "experimental/harnesses/harnesses_types.h"

#include "base/type_registry.h"
#include "experimental/harnesses/animation_harnesses.h"
#include "experimental/harnesses/compare_bytes.h"
#include "experimental/harnesses/crowd_harness.h"
#include "experimental/harnesses/footprint_harness.h"
#include "experimental/harnesses/massive_shadow_harnesses.h"
#include "experimental/harnesses/pipeline_harness.h"
#include "experimental/harnesses/shadow_harnesses.h"

namespace Torvik::Experimental {
namespace {

using namespace Harnesses;

void RegisterShadowHarnesses(Base::TypeRegistry& types) {
    // The registered name is independent of the C++ one: renaming the class leaves "TEST" as it
    // is, and changing the string does not touch the class.
    types.Class<DelayedShadowTest, Engine::Component>("TEST")
        .Doc("A frame after it starts, aims the planar shadows at cam2's first camera and gives obj3 and obj4 their "
             "shadows.")
        .Field("cam2", &DelayedShadowTest::cam2)
        .DocMember("The target camera is the first one in this object or below it.")
        .Field("obj3", &DelayedShadowTest::obj3)
        .Field("obj4", &DelayedShadowTest::obj4)
        .ReadOnly("busy", &DelayedShadowTest::IsBusy)
        .DocMember("True from its start until its task ends, a frame after the shadows are made.");

    // The part before the last dot, Torvik.Graphics.Shadow.Test, is the same string that
    // RegisterHarnessesTypes describes; the two must be changed together.
    types.Class<ShadowTest, Engine::Component>("Torvik.Graphics.Shadow.Test.ShadowTest")
        .Doc("Gives allRoots planar shadows when it starts; T clears them, U switches them by enable, and they fall "
             "along dirLight.")
        .Field("cam", &ShadowTest::cam)
        .DocMember("Its camera becomes the shadows' target camera, when it is set.")
        .Field("dirLight", &ShadowTest::dirLight)
        .DocMember("The shadows fall along its forward axis, reversed, every frame.")
        .Field("allRoots", &ShadowTest::allRoots)
        .Field("enable", &ShadowTest::enable)
        .DocMember("What the next U sets; each U turns it over.");

    // The constant follows the class, but "hundredth" and "70" in the description are literal text
    // and stay put when the class's numbers change.
    types.Class<MShadowTest, Engine::Component>("MShadowTest")
        .Doc("Starts the massive shadows when created and drops a casting copy of casterTemplate every hundredth "
             "frame, keeping at most 70.")
        .Constant("kEveryFrames", MShadowTest::kEveryFrames)
        .Field("casterTemplate", &MShadowTest::casterTemplate)
        .DocMember("Copied at a random whole-unit spot within 20 of the origin, turned by whole degrees.")
        .ReadOnly("copies",
                  [](const MShadowTest& self) {
                      // Each read builds a new vector, so a caller that alters the list leaves the
                      // harness's own untouched; the handles in it still refer to the same scene
                      // objects.
                      return std::vector<Engine::Handle<Engine::SceneObject>>(self.Copies().begin(),
                                                                              self.Copies().end());
                  })
        .DocMember("The copies that it keeps, oldest first.");

    types.Class<MShadowLightmapperTest, Engine::Component>("MShadowLightmapperTest")
        .Doc("Starts the massive-shadow lightmapper when created and ends it when destroyed.");
}

void RegisterRenderingHarnesses(Base::TypeRegistry& types) {
    // Field takes a pointer to a data member, whereas the pipeline and its buffers are bound
    // through getters as ReadOnly, so the harness alone decides which ones it holds.
    types.Class<PipelineTest, Engine::Component>("Torvik.Graphics.RenderPipeline.PipelineTest")
        .Doc("Builds an HD post pipeline on its camera when it starts, follows dynamicResolution, and destroys the "
             "pipeline when disabled.")
        .Field("allowDynamicResolution", &PipelineTest::allowDynamicResolution)
        .Field("cameraResolution", &PipelineTest::cameraResolution)
        .DocMember("Set to HD when it starts.")
        .Field("grabPass", &PipelineTest::grabPass)
        .Field("dynamicResolution", &PipelineTest::dynamicResolution)
        .DocMember("The pipeline's dynamic scale is brought to this when they differ by more than 0.01.")
        .ReadOnly("pipeline", &PipelineTest::Pipeline)
        .ReadOnly("blitBackCamera", &PipelineTest::BlitBackCamera)
        .ReadOnly("frameBuffer", &PipelineTest::FrameBuffer)
        .ReadOnly("grabPassBuffer", &PipelineTest::GrabPassBuffer);

    // There is nothing to expose: the interval, reach and depth are constants private to the
    // harness's source file.
    types.Class<NormapPrinterTest, Engine::Component>("Torvik.Graphics.NormapPrinterTest")
        .Doc("Leaves a footprint at a random spot within 5 units of the origin every tenth frame.");

    // The file names are string_view constants, so each is turned into an owning string for the
    // registry. The bar may be nil because ShowProgress tests it before use. The time slice is not
    // published.
    types.Class<CompareBytes, Engine::Component>("CompareBytes")
        .Doc("Compares two files of the data folder byte by byte over several frames, and logs each run of "
             "differing bytes.")
        .Constant("kFirstFile", std::string(CompareBytes::kFirstFile))
        .Constant("kSecondFile", std::string(CompareBytes::kSecondFile))
        .Field("bar", &CompareBytes::bar)
        .DocMember("A progress bar, scaled along x by the share compared; it may be nil.");
}

void RegisterAnimationHarnesses(Base::TypeRegistry& types) {
    types.Class<BoxAnimationTest, Engine::Component>("Test.BoxAnimationTest")
        .Doc("Plays a chest's states on its controller's layer 0: A to G the idles, H closes and J opens it.")
        .ReadOnly("animator", &BoxAnimationTest::Animator)
        .DocMember("Its object's controller, taken when it was created.");

    // The member names repeat the C++ spelling exactly, m_ prefixes and mixed capitals included.
    types.Class<TestLayerPlayer, Engine::Component>("Animation.TestLayerPlayer")
        .Doc("Drives a layered animation player: U, I and O play the idle, move and attack pairs, J, K and L fade "
             "into them.")
        .Field("m_animator", &TestLayerPlayer::m_animator)
        .DocMember("Set it before the object first becomes active: the player is made then.")
        .Field("m_avatarMask", &TestLayerPlayer::m_avatarMask)
        .Field("Anim_idle", &TestLayerPlayer::Anim_idle)
        .Field("Anim_idle_Ext", &TestLayerPlayer::Anim_idle_Ext)
        .Field("Anim_move", &TestLayerPlayer::Anim_move)
        .Field("Anim_move_Ext", &TestLayerPlayer::Anim_move_Ext)
        .Field("Anim_Atk", &TestLayerPlayer::Anim_Atk)
        .Field("Anim_Atk_Ext", &TestLayerPlayer::Anim_Atk_Ext)
        .ReadOnly("player", &TestLayerPlayer::Player)
        .DocMember("The layered player, nil when there was no controller to make it with.");

    // agentCount, agentGap and agentTemplate are read in Start alone, so setting them later
    // changes nothing in a running crowd. The goal is read every frame and can be moved, though
    // agents that have already arrived stay arrived. HasArrived also answers for the unseen agent
    // on the goal: with an agentCount of 10 that is number 10, which has no entry in copies.
    types.Class<TestCrowdAvoidance, Engine::Component>("TestCrowdAvoidance")
        .Doc("Walks a line of agents to a goal, each keeping clear of the others, and shows each by a copy of a "
             "template.")
        .Field("agentCount", &TestCrowdAvoidance::agentCount)
        .Field("agentGap", &TestCrowdAvoidance::agentGap)
        .Field("agentTemplate", &TestCrowdAvoidance::agentTemplate)
        .DocMember("Copied once for each agent when it starts.")
        .Field("goal", &TestCrowdAvoidance::goal)
        .ReadOnly("copies", &TestCrowdAvoidance::Copies)
        .Method("HasArrived", &TestCrowdAvoidance::HasArrived)
        .Names({"agent"})
        .DocMember("Whether that agent, counted from 0, has come within the square root of 10 of the goal.");
}

}  // namespace

void RegisterHarnessesTypes(Base::TypeRegistry& types) {
    // The keys are prefixes of names registered below: "Animation" belongs to
    // Animation.TestLayerPlayer and "Test" to Test.BoxAnimationTest.
    types.Describe("Animation", "A harness that drives the layered animation player from the keyboard.");
    types.Describe("Test", "A harness that plays a chest's animation states from the keyboard.");
    types.Describe("Torvik.Graphics.Shadow.Test", "A harness that switches planar shadows from the keyboard.");
    // Every class in the three helpers names Engine::Component as its base and none derives from
    // another harness, so no helper needs a base type that another one registers.
    RegisterShadowHarnesses(types);
    RegisterRenderingHarnesses(types);
    RegisterAnimationHarnesses(types);
}

}  // namespace Torvik::Experimental
