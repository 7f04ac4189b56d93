/*
 * Registers point and directional lights with one light group and checks the shader globals that
 * the group publishes for them. The helpers build a light outside the scene and then move it in; a
 * stepped frame or a direct RefreshShaderParams sorts the point lights, runs the hooks and writes
 * the slots. Disabling a light or the group rewrites the globals without waiting for a frame.
 * Further tests cover fades, hooks written in Lua, and the pixels that the lit shader makes of the
 * published values.
 */
#include "rendering/lights/realtime_light.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/properties.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/rendering_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;

Vector4 Global(std::string_view name) {
    return ShaderGlobals::Instance().GetVector(name);
}

/// The published colour of point slot `i`.
Vector4 PointColor(int i) {
    // The array holds four floats per slot, so slot 3 is read from elements 12 to 15. A missing
    // global gives -1, which matches none of the expected colours. The index is not checked, so it
    // must lie within the published array.
    const auto* values = std::get_if<std::vector<float>>(ShaderGlobals::Instance().Find("torvik_LightColor"));
    return values ? Vector4((*values)[i * 4], (*values)[i * 4 + 1], (*values)[i * 4 + 2], (*values)[i * 4 + 3])
                  : Vector4(-1.0f);
}

struct Lights : testing::Test {
    /// The tests' hooks hold their locals, which are gone before the application shuts down.
    ~Lights() override {
        // A test may have destroyed the group itself, which leaves this handle empty.
        if (group) {
            group->BeforeRefreshSortCallback.Clear();
            group->OnLightRefreshCallback.Clear();
        }
    }

    // The range follows from the position, so a slot can be recognised by either: a light at x = 3
    // has range 4 and squared range 16. The object joins the active scene last, when kind, range,
    // tag and priority are already set.
    Handle<RealtimeLight> Point(float x, int priority = 0, std::string_view tag = "Untagged") {
        const auto object = Create<SceneObject>("Point", nullptr);
        object->SetTag(std::string(tag));
        object->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        const auto light = object->AddComponent<Light>();
        light->kind = LightKind::Point;
        light->range = x + 1.0f;
        const auto realtime = object->AddComponent<RealtimeLight>();
        realtime->priority = priority;
        object->MoveToScene(*Scene::Active());
        return realtime;
    }

    Handle<RealtimeLight> Directional(Color color, float intensity = 1.0f) {
        const auto object = Create<SceneObject>("Sun", nullptr);
        // A quarter turn about x makes the light shine straight down, so the direction towards it
        // is +y.
        object->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
        const auto light = object->AddComponent<Light>();
        light->color = color;
        light->intensity = intensity;
        const auto realtime = object->AddComponent<RealtimeLight>();
        object->MoveToScene(*Scene::Active());
        return realtime;
    }

    Handle<RealtimeLightGroup> group = RealtimeLightGroup::Create();
};

// The light tagged "MainLight" comes first although its priority of 5 is the highest number. The
// others follow by ascending priority, and equal priorities keep their registration order: 1 and
// 2, then 3 and 4. The shader gets four slots, so the light at x = 4 is handed to the hook but not
// published.
TEST_F(Lights, TheFirstFourInListOrderArePublishedAndTheHookGetsAllFive) {
    // Registration order: 3 (priority 1), 1 (priority 0), 4 (priority 1), 2 (priority 0), then the main light.
    Point(3.0f, 1);
    Point(1.0f, 0);
    Point(4.0f, 1);
    Point(2.0f, 0);
    Point(9.0f, 5, "MainLight");
    std::vector<float> seen;
    group->OnLightRefreshCallback +=
        [&](const RealtimeLightGroup::LightList&, const RealtimeLightGroup::LightList& points) {
            seen.clear();
            for (const auto light : points) {
                seen.push_back(light->GetTransform()->Position().x);
            }
        };
    StepFrame(1.0f / 60);

    EXPECT_THAT(seen, ElementsAre(9.0f, 1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(9.0f, 1.0f, 2.0f, 3.0f));
    // Ranges are x + 1, so the squares are 10, 2, 3 and 4 squared.
    EXPECT_EQ(Global("torvik_LightSqRange"), Vector4(100.0f, 4.0f, 9.0f, 16.0f));
    EXPECT_THAT(Global("torvik_LightAttenFactor").y, FloatEq(2.5f));
    // Slot 2 holds the light at x = 2 with range 3, and the published value is one over its
    // squared range.
    EXPECT_THAT(Global("torvik_LightRsqRange").z, FloatEq(1.0f / 9.0f));
    EXPECT_EQ(PointColor(3), Vector4(1.0f));
    EXPECT_EQ(group->pointLights().size(), 5U);
}

TEST_F(Lights, ASortHookMayReplaceTheListAndAHandlerMayRemoveALight) {
    Point(1.0f);
    const auto far = Point(2.0f);
    group->BeforeRefreshSortCallback += [&](RealtimeLightGroup::LightList& points) {
        // The hook gets the list by reference, and the order it leaves there is the order of the
        // slots.
        points = RealtimeLightGroup::LightList{points.rbegin(), points.rend()};
    };
    group->RefreshShaderParams();
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(2.0f, 1.0f, 0.0f, 0.0f));

    int raises = 0;
    group->OnLightRefreshCallback += [&](const RealtimeLightGroup::LightList&, const RealtimeLightGroup::LightList&) {
        // Only the first raise disables the light, so a refresh that the removal itself sets off
        // does not repeat it.
        if (++raises == 1) {
            far->SetEnabled(false);
        }
    };
    // The hook from above runs again on the list it reversed last time. One call is enough for the
    // removed light to be gone from both the list and the slots.
    group->RefreshShaderParams();
    EXPECT_EQ(group->pointLights().size(), 1U);
    EXPECT_FALSE(far->isManaged());
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(1.0f, 0.0f, 0.0f, 0.0f));
}

// A Lua hook cannot assign to the list it is given, so a returned table takes its place. A hook
// that returns nothing, like looks, leaves the list as it is. An error goes to the log, and the
// hooks after it still run on the list as it stood.
TEST_F(Lights, AScriptsSortHookReplacesTheListByReturningOneAndItsErrorDoesNotStopTheRefresh) {
    const Testing::LogCapture log;
    Point(1.0f);
    Point(2.0f);
    Point(3.0f);
    Testing::Lua lua{&RegisterRenderingTypes};
    lua.Run(R"(
        group = Torvik.Graphics.RealtimeLightGroup.current
        function reverse(points)
            local reversed = {}
            for i = #points, 1, -1 do reversed[#reversed + 1] = points[i] end
            return reversed
        end
        function broken(points)
            error("the hook has no order for " .. #points .. " lights")
        end
        function looks(points) seen = #points end
        group.BeforeRefreshSortCallback:Add(reverse)
        group.BeforeRefreshSortCallback:Add(broken)
        group.BeforeRefreshSortCallback:Add(looks)
        group:RefreshShaderParams())");
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(3.0f, 2.0f, 1.0f, 0.0f));
    EXPECT_EQ(lua.Run<int>("return seen"), 3) << "the hook after the broken one ran";
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("test:9: the hook has no order for 3 lights")));

    lua.Run("group.BeforeRefreshSortCallback:Remove(reverse) group:RefreshShaderParams()");
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(3.0f, 2.0f, 1.0f, 0.0f)) << "the group keeps the list it was given";
    // The group starts from the reversed list it kept, so reversing once more gives 1, 2, 3.
    lua.Run("group.BeforeRefreshSortCallback:Add(reverse) group:RefreshShaderParams()");
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    // The hooks are functions of the local Lua state, which is gone before the fixture's
    // destructor runs, so they must be cleared here.
    lua.Run("group.BeforeRefreshSortCallback:Clear()");
}

TEST_F(Lights, DirectionalLightsCarryTheirRealtimeFlagAndPointTowardsTheLight) {
    const auto sun = Directional({1.0f, 0.5f, 0.25f, 1.0f}, 2.0f);
    const auto moon = Directional(kWhite);
    StepFrame(1.0f / 60);
    // Colour times intensity: (1, 0.5, 0.25) * 2. The fourth component is the realtime flag, not
    // alpha.
    EXPECT_EQ(Global("_TorvikDirLightColor0"), Vector4(2.0f, 1.0f, 0.5f, 1.0f));
    const Vector4 towards = Global("_TorvikDirLightWorldDir0");
    EXPECT_THAT(towards.y, FloatNear(1.0f, 1e-5f));
    EXPECT_EQ(towards.w, 0.0f);
    // The mark keeps the engine from adding the light a second time on its own.
    EXPECT_TRUE(sun->lightComp->publishedElsewhere);

    // A mixed light counts as realtime only while it casts no shadows; a realtime light does so
    // even with soft ones.
    const struct {
        LightBakeType bake;
        LightShadows shadows;
        float flag;
    } cases[] = {{LightBakeType::Realtime, LightShadows::Soft, 1.0f},
                 {LightBakeType::Mixed, LightShadows::None, 1.0f},
                 {LightBakeType::Mixed, LightShadows::Soft, 0.0f},
                 {LightBakeType::Baked, LightShadows::None, 0.0f}};
    for (const auto& [bake, shadows, flag] : cases) {
        moon->bakeType = bake;
        moon->lightComp->shadows = shadows;
        group->RefreshShaderParams();
        EXPECT_EQ(Global("_TorvikDirLightColor1").w, flag) << static_cast<int>(bake);
    }

    // No frame is stepped after this: both slots are zeroed and the engine gets its light back
    // during the calls.
    sun->SetEnabled(false);
    moon->SetEnabled(false);
    EXPECT_EQ(Global("_TorvikDirLightColor0"), Vector4(0.0f));
    EXPECT_EQ(Global("_TorvikDirLightWorldDir1"), Vector4(0.0f));
    EXPECT_FALSE(sun->lightComp->publishedElsewhere);
}

TEST_F(Lights, ASecondGroupDestroysItselfAndTheFirstStays) {
    const auto second = RealtimeLightGroup::Create();
    EXPECT_FALSE(second);
    EXPECT_EQ(RealtimeLightGroup::current(), group);
    // After the group is destroyed, current() stays empty instead of making a new one.
    DestroyNow(group->Owner());
    EXPECT_FALSE(RealtimeLightGroup::current());
}

// Unlike the control center's, this speed is scaled by the length of the frame. At 0.1 the first
// sixtieth takes 1 to 0.9. A thirtieth counts as two shares in one step, 0.2 of what is left, so
// 0.9 becomes 0.72 and not the 0.729 of two separate steps.
TEST_F(Lights, FadesCoverTheirShareOfTheWayPerSixtiethOfASecond) {
    const auto light = Point(1.0f);
    light->SetLerpTarget(kWhite, 0.0f, 0.1f);
    StepFrame(1.0f / 60);
    EXPECT_THAT(light->lightComp->intensity, FloatNear(0.9f, 1e-5f));
    StepFrame(1.0f / 30);
    EXPECT_THAT(light->lightComp->intensity, FloatNear(0.72f, 1e-5f));
    EXPECT_TRUE(light->isLerping());

    for (int i = 0; i < 200 && light->IsEnabled(); ++i) {
        StepFrame(1.0f / 60);
    }
    EXPECT_EQ(light->lightComp->intensity, 0.0f);
    EXPECT_FALSE(light->IsEnabled()) << "a light that fades to dark leaves";
    EXPECT_FALSE(light->isManaged());

    // A new target with some intensity enables the light again and puts it back under the group
    // before the call returns.
    light->SetLerpTarget({0.0f, 1.0f, 0.0f, 1.0f}, 3.0f, 1.0f);
    EXPECT_TRUE(light->isManaged());
    StepFrame(1.0f / 60);
    // Intensity scales all four components here, alpha included, so the green of intensity 3 has 3
    // in the last place.
    EXPECT_EQ(PointColor(0), Vector4(0.0f, 3.0f, 0.0f, 3.0f));
    // Going dark at full speed needs no frame: the light is disabled and off the list when the
    // call returns.
    light->SetLerpTarget(kWhite, 0.0f, 1.0f);
    EXPECT_FALSE(light->IsEnabled());
    EXPECT_EQ(group->pointLights().size(), 0U);
}

TEST_F(Lights, FadeInRisesFromNothingToTheFirstIntensity) {
    const auto light = Point(1.0f);
    // Written after the light has joined the scene, so the fade still ends at the 1 it had then,
    // not at 4.
    light->lightComp->intensity = 4.0f;
    light->FadeIn(1.0f / 60 * 60);  // all the way in one frame
    EXPECT_EQ(light->lightComp->intensity, 0.0f);
    StepFrame(1.0f / 60);
    EXPECT_EQ(light->lightComp->intensity, 1.0f) << "the intensity as first seen";
}

TEST_F(Lights, APointLightsOwnComponentStaysOffAndItsValuesStayReadable) {
    const auto light = Point(2.0f);
    EXPECT_FALSE(light->lightComp->IsEnabled());
    // Switching the component on by hand lasts until the next frame, when it is put off again. The
    // group goes on reading its intensity: white times 0.5.
    light->lightComp->SetEnabled(true);
    light->lightComp->intensity = 0.5f;
    StepFrame(1.0f / 60);
    EXPECT_FALSE(light->lightComp->IsEnabled());
    EXPECT_EQ(PointColor(0), Vector4(0.5f));
}

TEST_F(Lights, DisablingTheGroupZeroesTheGlobalsUntilTheLightsComeBack) {
    Point(1.0f);
    Directional(kWhite);
    StepFrame(1.0f / 60);
    group->SetEnabled(false);
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(0.0f));
    EXPECT_EQ(Global("_TorvikDirLightColor0"), Vector4(0.0f));
    EXPECT_EQ(PointColor(0), Vector4(0.0f));

    group->SetEnabled(true);
    // Enabling the group does not gather the lights by itself; they register again during the next
    // frame.
    EXPECT_EQ(group->pointLights().size(), 0U);
    StepFrame(1.0f / 60);
    EXPECT_EQ(Global("torvik_LightPosX").x, 1.0f);
    EXPECT_EQ(Global("_TorvikDirLightColor0").x, 1.0f);
}

TEST_F(Lights, OneWithoutALightRemovesItself) {
    const auto object = Create<SceneObject>("Bare");
    // The handle comes back empty because the component is already gone; the object it was added
    // to survives.
    EXPECT_FALSE(object->AddComponent<RealtimeLight>());
    EXPECT_TRUE(object);
}

TEST_F(Lights, ADestroyedLightLeavesItsSlotEmpty) {
    Point(1.0f);
    const auto doomed = Point(2.0f);
    Point(3.0f);
    StepFrame(1.0f / 60);
    DestroyNow(doomed->Owner());
    StepFrame(1.0f / 60);
    // The later light moves up: x = 3 goes from slot 2 to slot 1, and the zeroed slots are at the
    // end.
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(1.0f, 3.0f, 0.0f, 0.0f));
}

TEST_F(Lights, TheLitShaderSeesEachPublishedLightOnce) {
    Testing::TestScreen screen;
    Create<SceneObject>("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
    Create<SceneObject>("Air")->AddComponent<Atmosphere>()->ambientColor = {0.0f, 0.0f, 0.0f, 1.0f};
    const auto cube = Create<SceneObject>("Cube")->AddComponent<MeshRenderer>();
    cube->mesh = Mesh::Cube();
    cube->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kLit)));
    const auto sun = Create<SceneObject>("Sun");
    // At 0.4 the pixel stays well below full brightness, so a light counted twice would show as a
    // brighter one.
    sun->AddComponent<Light>()->intensity = 0.4f;
    const Color plain = screen.Frame().At(32, 32);
    ASSERT_GT(plain.r, 0.3f);

    sun->AddComponent<RealtimeLight>();
    EXPECT_THAT(screen.Frame().At(32, 32), Testing::IsColor(plain)) << "published, and no longer the engine's own";
    sun->SetActive(false);
    const Color dark = screen.Frame().At(32, 32);
    EXPECT_LT(dark.r, 0.02f);

    const auto lamp = Point(0.0f);
    lamp->GetTransform()->SetPosition({0.0f, 0.0f, -1.5f});
    // Point(0) gave the lamp a range of 1; the wider one lets it reach the cube from its new place
    // in front of it.
    lamp->lightComp->range = 4.0f;
    lamp->lightComp->color = Testing::kGreen;
    const Color lit = screen.Frame().At(32, 32);
    EXPECT_GT(lit.g, 0.1f);
    EXPECT_LT(lit.r, 0.02f);
    Testing::KeepPicture(screen.Frame(), "published_point_light");
}

// What C++ writes straight into a light cannot be refused, so the group leaves such a light dark and says so once.
TEST_F(Lights, ALightWhoseValuesAreNotFiniteIsPublishedDarkAndNamedOnce) {
    const Testing::LogCapture log;
    const auto lamp = Point(1.0f);
    const auto sun = Directional(kWhite);
    // One bad value each, on different fields: the range darkens even a directional light.
    lamp->lightComp->intensity = std::numeric_limits<float>::quiet_NaN();
    sun->lightComp->range = std::numeric_limits<float>::infinity();
    // Three refreshes with the same fault must still give one message per light.
    for (int frame = 0; frame < 3; ++frame) {
        group->RefreshShaderParams();
    }
    EXPECT_EQ(PointColor(0), Vector4(0.0f));
    EXPECT_EQ(Global("torvik_LightPosX"), Vector4(0.0f));
    EXPECT_EQ(Global("_TorvikDirLightColor0"), Vector4(0.0f));
    EXPECT_EQ(log.Count("The light of \"Point\" is left dark"), 1);
    EXPECT_EQ(log.Count("The light of \"Sun\" is left dark"), 1);

    // The light is not shut out for good; once its value is finite, the next refresh publishes it
    // again.
    lamp->lightComp->intensity = 2.0f;
    group->RefreshShaderParams();
    EXPECT_EQ(PointColor(0), Vector4(2.0f));
}

}  // namespace
}  // namespace Torvik::Graphics
