/*
 * Tests a studio that lights a scene with its own rig of one directional and three point lights,
 * driven by a profile. Each frame moves the lights and a handed-over camera part of the way
 * towards the profile, while UpdateParams(true) jumps there at once. The tests step frames of
 * known length and compare the values with that share worked out by hand. Others cover the single
 * instance, rebuilding a lost light, holding back a light of the scene, and loading a profile for
 * scripts.
 */
#include "rendering/studio/photostudio.h"

#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using testing::FloatNear;

struct Studio : testing::Test {
    // Only hands the profile over and steps no frame, so the rig is still dark when a test begins.
    // A test that needs it lit calls UpdateParams(true) first.
    Studio() {
        profile->directionalLight = {2.0f, AngleAxis(90.0f, kUp), 0.3f, Testing::kRed};
        for (PointLightParams* point : {&profile->pointLight1, &profile->pointLight2, &profile->pointLight3}) {
            *point = {true, 1.0f, 5.0f, {0.0f, 2.0f, 0.0f}, kWhite};
        }
        profile->camera = {40.0f, {}, {0.0f, 0.0f, -8.0f}, kIdentityRotation};
        studio->profile = profile;
    }

    Handle<Light> Lamp(Handle<RealtimeLight> light) { return light->FindLight(); }

    // Members are made in the order declared, so the group already exists when the studio builds
    // its lights.
    Handle<RealtimeLightGroup> group = RealtimeLightGroup::Create();
    Handle<Photostudio> studio = Photostudio::Create();
    Handle<PhotostudioProfile> profile = Create<PhotostudioProfile>();
};

TEST_F(Studio, ItFindsOrMakesItsRigAndASecondStudioDestroysItself) {
    // The fixture's studio is already in force, so a second one yields an empty handle and leaves
    // the current one untouched.
    EXPECT_FALSE(Photostudio::Create());
    EXPECT_EQ(Photostudio::current(), studio);
    ASSERT_EQ(studio->GetTransform()->ChildCount(), 4);
    EXPECT_EQ(studio->directionalLight()->Owner()->Name(), "DirectionalLight");
    EXPECT_EQ(studio->pointLight3()->Owner()->Name(), "PointLight3");
    EXPECT_EQ(Lamp(studio->directionalLight())->shadows, LightShadows::Soft);
    EXPECT_EQ(Lamp(studio->pointLight1())->bounceIntensity, 0.0f);
    EXPECT_EQ(studio->GetActiveLightCount(), 4) << "all four are published at once, dark";

    // A light of the rig that goes missing is made again by the next frame.
    DestroyNow(studio->pointLight2()->Owner());
    StepFrame(1.0f / 60);
    EXPECT_EQ(studio->GetTransform()->ChildCount(), 4);
    EXPECT_TRUE(studio->pointLight2());
}

TEST_F(Studio, AProfileBlendsInAtItsShareOfTheWayPerSixtiethOfASecond) {
    StepFrame(1.0f / 60);
    // From dark towards 2.0 at a share of 0.02 for a sixtieth of a second: 2.0 * 0.02 = 0.04.
    EXPECT_THAT(Lamp(studio->directionalLight())->intensity, FloatNear(0.04f, 1e-6f));
    StepFrame(1.0f / 30);
    // A step twice as long takes twice the share, 0.04, of the 1.96 still to go, which gives
    // 0.1184.
    EXPECT_THAT(Lamp(studio->directionalLight())->intensity, FloatNear(0.04f + 1.96f * 0.04f, 1e-5f));
    // Already at the profile's value after two short steps, so the bias is set outright and not
    // blended.
    EXPECT_EQ(Lamp(studio->directionalLight())->shadowBias, 0.3f);
    EXPECT_EQ(studio->GetActiveLightCount(), 4);

    studio->UpdateParams(true);
    EXPECT_EQ(Lamp(studio->directionalLight())->intensity, 2.0f);
    EXPECT_EQ(Lamp(studio->directionalLight())->color, Testing::kRed);
    EXPECT_EQ(Lamp(studio->pointLight1())->GetTransform()->Position(), Vector3(0.0f, 2.0f, 0.0f));

    studio->profile = nullptr;
    studio->UpdateParams(true);
    StepFrame(1.0f / 60);
    EXPECT_EQ(Lamp(studio->directionalLight())->intensity, 2.0f) << "no profile, nothing changes";
}

TEST_F(Studio, AHandedOverCameraTakesTheProfileExactlyThenKeepsSmoothing) {
    const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    Photostudio::SetGlobalHandlingCamera(camera, true);
    // Changed after the handover but before the frame, and still met exactly, so the jump happens
    // in the frame step and reads the profile as it is then.
    profile->camera.fieldOfView = 30.0f;
    StepFrame(1.0f / 60);
    EXPECT_EQ(studio->handlingCamera, camera);
    EXPECT_EQ(camera->GetTransform()->Position(), Vector3(0.0f, 0.0f, -8.0f));
    EXPECT_EQ(camera->fieldOfView, 30.0f);

    profile->camera.fieldOfView = 80.0f;
    StepFrame(1.0f / 60);
    // The jump is good for one frame only. After it the usual share applies again: 30 + (80 - 30)
    // * 0.02 = 31.
    EXPECT_THAT(camera->fieldOfView, FloatNear(31.0f, 1e-4f));
}

TEST_F(Studio, APointLightSwitchesOffThreeTimesFasterAndOnAtOnce) {
    studio->UpdateParams(true);
    profile->pointLight2.activeSelf = false;
    StepFrame(1.0f / 60);
    // Three times the usual share: 1 - 3 * 0.02 = 0.94.
    EXPECT_THAT(Lamp(studio->pointLight2())->intensity, FloatNear(0.94f, 1e-6f));
    EXPECT_TRUE(studio->pointLight2()->Owner()->IsActiveSelf());
    // The object stays active until its light has nearly faded. At 0.94 a step the intensity falls
    // below 0.01 after 75 steps, so 400 is just a bound that keeps the loop from running on.
    for (int i = 0; i < 400 && studio->pointLight2()->Owner()->IsActiveSelf(); ++i) {
        StepFrame(1.0f / 60);
    }
    EXPECT_FALSE(studio->pointLight2()->Owner()->IsActiveSelf());
    EXPECT_LT(Lamp(studio->pointLight2())->intensity, 0.01f);
    EXPECT_EQ(studio->GetActiveLightCount(), 3);

    profile->pointLight2 = {true, 1.0f, 7.0f, {1.0f, 0.0f, 0.0f}, Testing::kGreen};
    StepFrame(1.0f / 60);
    EXPECT_TRUE(studio->pointLight2()->Owner()->IsActiveSelf());
    // The range jumps from 5 to 7 without blending, which could not show on a light that was dark.
    EXPECT_EQ(Lamp(studio->pointLight2())->range, 7.0f);
    // The usual share of 0.02 would give less than 0.03 here, so the light also comes on faster
    // than it would normally blend.
    EXPECT_GT(Lamp(studio->pointLight2())->intensity, 0.05f);
}

TEST_F(Studio, AStepThatIsNotANumberFinishesTheMove) {
    studio->UpdateParams(true);
    const auto light = studio->pointLight1();
    PointLightParams wanted{true, 3.0f, 6.0f, {2.0f, 1.0f, 0.0f}, Testing::kGreen};
    // A step of NaN counts as the whole way, so a single call reaches the wanted values.
    Photostudio::InterpolatePointLight(light, wanted, std::nanf(""));
    EXPECT_EQ(Lamp(light)->intensity, 3.0f);
    EXPECT_EQ(Lamp(light)->range, 6.0f);
    EXPECT_EQ(Lamp(light)->color, Testing::kGreen);
    EXPECT_LT(SquaredLength(Lamp(light)->GetTransform()->Position() - wanted.position), 1e-10f);

    // Switching off with such a step skips the fade: dark and inactive after one call.
    wanted.activeSelf = false;
    Photostudio::InterpolatePointLight(light, wanted, std::nanf(""));
    EXPECT_EQ(Lamp(light)->intensity, 0.0f);
    EXPECT_FALSE(light->Owner()->IsActiveSelf());
}

TEST_F(Studio, TheLockerKeepsASceneLightOffWhileTheRigFillsTheSlots) {
    // Put together outside the active scene and moved in at the end, so the light and its locker
    // enter it together.
    const auto object = Create<SceneObject>("Lamp", nullptr);
    object->AddComponent<Light>()->kind = LightKind::Point;
    const auto light = object->AddComponent<RealtimeLight>();
    object->AddComponent<NonPhotostudioLightLocker>();
    object->MoveToScene(*Scene::Active());
    studio->UpdateParams(true);
    StepFrame(1.0f / 60);
    StepFrame(1.0f / 60);
    EXPECT_EQ(studio->GetActiveLightCount(), 4);
    EXPECT_FALSE(light->IsEnabled());

    // With the rig switched off the locker lets go, and the light returns by a fade instead of at
    // full strength.
    studio->SetActive(false);
    StepFrame(1.0f / 60);
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_TRUE(light->isLerping()) << "it fades back in";
}

TEST_F(Studio, ProfilesLoadFromTheirFilesAndScriptsCanSetThem) {
    Testing::Lua lua{&RegisterRenderingTypes};
    // Answers every path with the same text, so the profile needs no file on disk.
    const auto store = std::make_shared<AssetStore>([](const std::string&) -> std::string {
        return R"({"directionalLight": {"intensity": 1.5, "color": "#ff8000"},
            "pointLight1": {"activeSelf": true, "intensity": 2, "range": 3, "position": [1, 2, 3]},
            "fog": {"mode": "Exponential", "fogDensity": 0.2}})";
    });
    store->Add("Showcase/warm.asset");
    const Handle<PhotostudioProfile> loaded =
        static_cast<PhotostudioProfile*>(store->Load("Showcase/warm.asset", Base::TypeOf<PhotostudioProfile>()).Get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->directionalLight.intensity, 1.5f);
    EXPECT_EQ(loaded->pointLight1.position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(loaded->fog.mode, FogMode::Exponential);

    lua.Set("profile", loaded);
    // The script sets the same profile through its bindings and jumps to it, so the range of 3
    // comes from the loaded text.
    lua.Run(R"(
        local studio = Torvik.Graphics.Photostudio.current
        studio.profile = profile
        studio.lerpSpeed = Torvik.Graphics.Photostudio.DEFAULT_LERP_SPEED
        studio:UpdateParams(true)
        assert(studio.pointLight1.lightComp.range == 3)
        assert(studio:GetActiveLightCount() >= 1)
    )");
}

}  // namespace
}  // namespace Torvik::Graphics
