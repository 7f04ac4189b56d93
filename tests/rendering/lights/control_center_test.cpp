/*
 * Drives one control center through dimming and brightening requests and checks the multipliers it
 * publishes as shader globals. The fixture creates the center before each test body; a request
 * sets targets, StepFrame moves the multipliers towards them, and the test reads them back by
 * name. Two tests send the requests through Lua instead, and look at rendered pixels or at the
 * text of the error.
 */
#include "rendering/lights/control_center.h"

#include "base/text.h"
#include "engine/assets/scene_loader.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/properties.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/lights/realtime_light.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using testing::FloatNear;

Color Published(std::string_view name) {
    return ShaderGlobals::Instance().GetColor(name);
}

struct Dimmer : testing::Test {
    /// Lets the move run to its end.
    void Settle() {
        // The cap of 200 frames ends the loop even when a move never arrives, as with speed 0.
        for (int i = 0; i < 200 && center->isLerping(); ++i) {
            StepFrame(1.0f / 60);
        }
    }

    [[nodiscard]] float Main() const { return Published("_MainLightMultiplier").r; }

    Handle<ControlCenter> center = ControlCenter::Create();
};

// Requests are counted. "off off on" leaves one request open, so the scene stays at 0.2, and the
// second "on" brings it back to 1. A forced "off" sets the count to one whatever came before, so a
// single "on" is enough after it. A surplus "on" does not take the count below zero: in "off on on
// off" the last "off" still dims.
TEST_F(Dimmer, OnlyTheLastMatchingLightsOnBrightensTheScene) {
    const struct {
        const char* steps;
        float main;
    } cases[] = {
        {"off off on", 0.2f},    {"off off on on", 1.0f}, {"off off force-off on", 1.0f},
        {"off on on off", 0.2f}, {"force-on", 1.0f},
    };
    for (const auto& [steps, main] : cases) {
        // The forced call drops what the previous case left open; "off off on" ends with a count
        // of one, which would spoil the next case.
        center->LightsOn(1.0f, true);
        Settle();
        for (const std::string_view step : Base::Split(steps, " ")) {
            if (step == "off") {
                center->LightsOff(1.0f, 0.2f, false);
            } else if (step == "force-off") {
                center->LightsOff(1.0f, 0.2f, true);
            } else if (step == "on") {
                center->LightsOn(1.0f, false);
            } else {
                center->LightsOn(1.0f, true);
            }
        }
        Settle();
        EXPECT_THAT(Main(), FloatNear(main, 1e-6f)) << steps;
    }
}

TEST_F(Dimmer, ALaterRequestKeepsTheFirstCallersTargetsAndTheSpeedIsPerFrame) {
    center->LightsOff(0.1f, {0.5f, 0.5f, 0.5f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, false);
    // This call raises the count to 2 but changes neither targets nor speed: the main light still
    // heads for 0 at 0.1 per frame, not for 0.9 at once.
    center->LightsOff(1.0f, 0.9f, false);
    StepFrame(1.0f / 60);
    EXPECT_THAT(Main(), FloatNear(0.9f, 1e-6f));
    // The second step is six times as long as the first and still covers one tenth of what is
    // left: 1 to 0.9, then 0.9 to 0.81.
    StepFrame(1.0f / 10);
    EXPECT_THAT(Main(), FloatNear(0.81f, 1e-6f)) << "a tenth of the way, however long the frame";
    Settle();
    EXPECT_EQ(Published("_EnvironmentMultiplier"), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(center->lightsOffCount(), 2);

    center->SetLightLerpTarget(kWhite, kWhite, 0.0f);
    StepFrame(1.0f / 60);
    EXPECT_EQ(Main(), 0.0f) << "speed 0 never moves";
}

TEST_F(Dimmer, AnySceneLoadOrSwitchBringsTheLightBack) {
    center->LightsOff(1.0f, 0.0f, false);
    Settle();
    // Switching scenes drops the open request as well as the dimming, so no LightsOn is needed to
    // balance it.
    SceneLoader::Activate(*Create<Scene>("Other"));
    StepFrame(1.0f / 60);
    EXPECT_EQ(Main(), 1.0f);
    EXPECT_EQ(center->lightsOffCount(), 0);
}

TEST_F(Dimmer, ASecondDestroysItselfAndTheLastLeavesTheSceneBright) {
    EXPECT_FALSE(ControlCenter::Create());
    center->LightsOff(1.0f, 0.0f, true);
    Settle();
    // Shader globals outlive the center, so it has to publish full brightness on its way out;
    // otherwise the 0 set above would stay.
    DestroyNow(center->Owner());
    EXPECT_FALSE(ControlCenter::current());
    EXPECT_EQ(Main(), 1.0f);
}

TEST_F(Dimmer, TheLitShaderDimsWithTheMultipliers) {
    Testing::TestScreen screen;
    const auto camera = Create<SceneObject>("Camera");
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
    camera->AddComponent<Camera>();
    const auto sun = Create<SceneObject>("Sun");
    sun->AddComponent<Light>();
    const auto atmosphere = sun->AddComponent<Atmosphere>();
    // Black ambient leaves the directional light as the one source, so halving the multipliers
    // halves the pixel.
    atmosphere->ambientColor = {0.0f, 0.0f, 0.0f, 1.0f};
    const auto cube = Create<SceneObject>("Cube")->AddComponent<MeshRenderer>();
    cube->mesh = Mesh::Cube();
    cube->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kLit)));

    const Color bright = screen.Frame().At(32, 32);
    EXPECT_GT(bright.r, 0.9f);
    Testing::Lua lua{&RegisterRenderingTypes};
    lua.Run("Torvik.Graphics.ControlCenter.current:LightsOff(1, 0.5)");
    // This frame runs the move, which speed 1 finishes in one step; the next frame is the one
    // compared. Alpha stays at 1, hence the added 0.5: 1 * 0.5 + 0.5.
    screen.Frame();
    EXPECT_THAT(screen.Frame().At(32, 32), Testing::IsColor(bright * 0.5f + Color(0.0f, 0.0f, 0.0f, 0.5f)));
    lua.Run("Torvik.Graphics.ControlCenter.current:LightsOn(1)");
    screen.Frame();
    EXPECT_THAT(screen.Frame().At(32, 32), Testing::IsColor(bright));
    EXPECT_THAT(lua.ErrorOf("Torvik.Graphics.ControlCenter.current:LightsOff('dim')"), testing::HasSubstr("LightsOff"));
}

// A value that is not a number used to reach the published globals, and through them every lit pixel.
TEST_F(Dimmer, AValueThatIsNotFiniteIsRefusedByNameAndChangesNothing) {
    const auto lamp = RealtimeLight::CreatePointLight();
    Testing::Lua lua{&RegisterRenderingTypes};
    lua.Set("lamp", lamp);
    lua.Run("center, nan, inf = Torvik.Graphics.ControlCenter.current, 0/0, 1/0");
    struct Case {
        const char* script;
        const char* names;
    };
    // The table covers the three ways in: method arguments, a property of the center, and the
    // fields of a light component. The expected text names the argument or field, and for colours
    // also shows the components up to the bad one.
    const Case cases[] = {
        {"center:LightsOff(0.5, nan)", "offFactor is nan"},
        {"center:LightsOff(0.5, nan, true)", "offFactor is nan"},
        {"center:LightsOff(0.5, Engine.Color(1, inf, 1, 1), Engine.Color.white)",
         "targetEnvironmentMultiplier is (1, inf"},
        {"center:SetLightLerpTarget(Engine.Color.white, Engine.Color(nan, 0, 0, 1), 0.5)", "targetMainLightMultiplier"},
        {"center.mainLightMultiplier = Engine.Color(nan, 0, 0, 1)", "mainLightMultiplier is (nan"},
        {"lamp:SetLerpTarget(Engine.Color.white, nan, 0.5)", "the intensity is nan"},
        {"lamp:SetLerpTarget(Engine.Color(0, 0, -inf, 1), 1, 1)", "the colour is (0, 0, -inf"},
        {"lamp.lightComp.intensity = inf", "intensity is inf"},
        {"lamp.lightComp.range = nan", "range is nan"},
        {"lamp.lightComp.color = Engine.Color(nan, 1, 1, 1)", "color is (nan"},
    };
    StepFrame(1.0f / 60);
    for (const Case& bad : cases) {
        EXPECT_THAT(lua.ErrorOf(bad.script), testing::HasSubstr(bad.names)) << bad.script;
        EXPECT_EQ(center->lightsOffCount(), 0) << bad.script;
        // Checked before the frame is stepped, because a move with speed 0.5 or 1 could otherwise
        // start and be missed.
        EXPECT_FALSE(center->isLerping() || lamp->isLerping()) << bad.script;
        // The step gives a value that slipped through the chance to reach the globals before they
        // are read.
        StepFrame(1.0f / 60);
        EXPECT_EQ(Published("_MainLightMultiplier"), kWhite) << bad.script;
        EXPECT_EQ(Published("_EnvironmentMultiplier"), kWhite) << bad.script;
        EXPECT_EQ(lamp->lightComp->intensity, 1.0f) << bad.script;
        EXPECT_EQ(lamp->lightComp->range, 10.0f) << bad.script;
        EXPECT_EQ(lamp->lightComp->color, kWhite) << bad.script;
    }
}

}  // namespace
}  // namespace Torvik::Graphics
