/*
 * Steps frames by hand over small scenes and checks what wind zones, rain, wetness and snow leave
 * in transforms, renderers and shader values. Wind is a Vector4 whose xyz is the push and whose w
 * is the turbulence: zones produce it, the manager sums it, and receivers and rain take it up
 * during a frame. There is one current manager at a time, so tests that need wind on a receiver or
 * on rain create it first. Disabling is checked at once, while values handed to renderers, rain
 * and shader globals are checked after StepFrame.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/engine_types.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/properties.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/rendering_types.h"
#include "rendering/weather/weather.h"
#include "rendering/weather/wind.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_host.h"

namespace Torvik::Graphics::WeatherSystem {
namespace {

using namespace Engine;

bool Near(Vector4 a, Vector4 b) {
    return glm::length(a - b) < 1e-4f;
}

// An unturned zone blows along +z, so a directional one gives (0, 0, 2, 0.5) from these strengths.
// Tests overwrite the fields afterwards, and the next calculation uses the new values.
Handle<WindForceZone> Zone(WIND_FORCE_ZONE_MODE mode, Vector3 position = Vector3(0.0f)) {
    const auto zone = Create<SceneObject>("Zone")->AddComponent<WindForceZone>();
    zone->GetTransform()->SetPosition(position);
    zone->mode = mode;
    zone->windMain = 2.0f;
    zone->windTurbulence = 0.5f;
    return zone;
}

// Each zone is asked directly, without a manager, so zones left from earlier rows add nothing to
// later ones. A pulse scales push and turbulence alike: 2.246668 / 2 and 0.561667 / 0.5 are both
// about 1.1233.
TEST(Wind, AZoneBlowsAlongItsAxisOrOutwardsFadingToItsRadiusAndPulses) {
    using enum WIND_FORCE_ZONE_MODE;
    struct Case {
        const char* name;
        WIND_FORCE_ZONE_MODE mode;
        float radius;
        float magnitude;
        Vector3 at;
        Vector4 wind;
    };
    // The spherical rows fit a fade of 1 - (distance / radius)^2. Halfway, at 1.5 of 3, that is
    // 0.75, hence 2 * 0.75 = 1.5 and 0.5 * 0.75 = 0.375. The centre has no outward direction, so
    // the push is zero there while the turbulence stays whole. A radius of zero must give zero
    // even at the centre, where the ratio would be 0 / 0.
    const Case cases[] = {
        {"directional, steady", DIRECTIONAL, 3.0f, 0.0f, {40.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 2.0f, 0.5f}},
        {"directional, pulsing", DIRECTIONAL, 3.0f, 1.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.246668f, 0.561667f}},
        {"spherical, at its radius", SPHERICAL, 3.0f, 0.0f, {3.0f, 0.0f, 0.0f}, Vector4(0.0f)},
        {"spherical, beyond", SPHERICAL, 3.0f, 0.0f, {0.0f, 5.0f, 0.0f}, Vector4(0.0f)},
        {"spherical, halfway", SPHERICAL, 3.0f, 0.0f, {0.0f, 1.5f, 0.0f}, {0.0f, 1.5f, 0.0f, 0.375f}},
        {"spherical, at its centre", SPHERICAL, 3.0f, 0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.5f}},
        {"spherical, no radius", SPHERICAL, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}, Vector4(0.0f)},
    };
    for (const Case& test : cases) {
        const auto zone = Zone(test.mode);
        zone->radius = test.radius;
        zone->windPulseMagnitude = test.magnitude;
        zone->windPulseFrequency = 1.0f;
        EXPECT_PRED2(Near, zone->CalculateWindForce(1.0f, test.at), test.wind) << test.name;
    }
}

TEST(Wind, ZonesJoinTheManagerWhenThereIsOneAndItSumsThem) {
    const auto early = Zone(WIND_FORCE_ZONE_MODE::DIRECTIONAL);
    StepFrame(0.1f);
    EXPECT_FALSE(early->IsManaged()) << "no manager yet";

    // From here a newly enabled zone joins without waiting for a frame, while the one enabled
    // earlier is given a frame to find the manager.
    const auto manager = WindForceManager::Create();
    EXPECT_EQ(WindForceManager::current(), manager);
    const auto second = Zone(WIND_FORCE_ZONE_MODE::DIRECTIONAL);
    EXPECT_TRUE(second->IsManaged()) << "when enabled";
    StepFrame(0.1f);
    EXPECT_TRUE(early->IsManaged()) << "in a later frame";
    EXPECT_PRED2(Near, manager->CalculateWindForce({}), Vector4(0.0f, 0.0f, 4.0f, 1.0f));

    // No frame passes before the next two checks, so a disabled zone must leave the sum, and a
    // disabled manager must report no wind, immediately.
    second->SetEnabled(false);
    EXPECT_PRED2(Near, manager->CalculateWindForce({}), Vector4(0.0f, 0.0f, 2.0f, 0.5f));
    manager->SetEnabled(false);
    EXPECT_PRED2(Near, manager->CalculateWindForce({}), Vector4(0.0f));
    manager->SetEnabled(true);

    const auto rival = WindForceManager::Create();
    EXPECT_FALSE(rival) << "one at a time";
    EXPECT_EQ(WindForceManager::current(), manager);
    // The manager has to let go of its zones as it is destroyed, since a zone that still counted
    // as managed could miss the next manager.
    DestroyNow(manager->Owner());
    EXPECT_FALSE(WindForceManager::current());
    EXPECT_FALSE(early->IsManaged());
    WindForceManager::Create();
    StepFrame(0.1f);
    EXPECT_TRUE(early->IsManaged()) << "it joins the next manager";
}

TEST(Wind, AReceiverHandsTheWindToEachSlotOrRemovesItselfWithoutRenderers) {
    WindForceManager::Create();
    Zone(WIND_FORCE_ZONE_MODE::DIRECTIONAL);
    // With no renderer beside it, this receiver destroys itself, which shows as its handle turning
    // false. The tree gets its renderer before its receiver, which must survive.
    const auto bare = Create<SceneObject>("Bare")->AddComponent<WindForceReceiver>();
    const auto tree = Create<SceneObject>("Tree");
    const auto renderer = tree->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({Create<Material>(), Create<Material>()});
    const auto receiver = tree->AddComponent<WindForceReceiver>();
    StepFrame(0.1f);
    EXPECT_FALSE(bare);
    ASSERT_TRUE(receiver);
    for (const int slot : {0, 1}) {
        PropertySet block;
        renderer->GetBlock(block, slot);
        EXPECT_PRED2(Near, block.GetVector("_TorvikWindForce"), Vector4(0.0f, 0.0f, 2.0f, 0.5f)) << slot;
    }
}

/// A rain object with a child "Rain" that holds two sheets.
Handle<Rain> RainWithSheets() {
    // Rain is added last because it gathers its sheets and splashes while being added: the tests
    // count them without stepping a frame.
    const auto root = Create<SceneObject>("Weather");
    const auto holder = Create<SceneObject>("Rain");
    holder->GetTransform()->SetParent(root->GetTransform(), false);
    for (int i = 0; i < 2; ++i) {
        const auto sheet = Create<SceneObject>("Raindrop");
        sheet->GetTransform()->SetParent(holder->GetTransform(), false);
        sheet->AddComponent<MeshRenderer>();
    }
    const auto splash = Create<SceneObject>("Splash");
    splash->GetTransform()->SetParent(root->GetTransform(), false);
    splash->AddComponent<MeshRenderer>();
    return root->AddComponent<Rain>();
}

TEST(Weather, RainShowsTheMeshOfItsIntensityWrapsAroundAndLeansIntoTheWind) {
    const auto rain = RainWithSheets();
    ASSERT_EQ(rain->_rainDrops.size(), 2u);
    EXPECT_EQ(rain->_splashes.size(), 1u);
    const auto light = Create<Mesh>();
    // LIGHT takes the first mesh and HEAVY would need a third, so with two meshes heavy rain hides
    // the sheets instead of reading past the end of the list.
    rain->rainMeshes = {light, Create<Mesh>()};
    rain->intensity = RAIN_INTENSITY::LIGHT;
    StepFrame(0.1f);
    EXPECT_EQ(rain->_rainDropMeshFilters[0]->mesh, light);
    EXPECT_TRUE(rain->_rainDrops[1]->Owner()->IsActiveSelf());
    rain->intensity = RAIN_INTENSITY::HEAVY;
    StepFrame(0.1f);
    EXPECT_FALSE(rain->_rainDrops[0]->Owner()->IsActiveSelf()) << "no third mesh";
    EXPECT_FALSE(rain->_rainDrops[1]->Owner()->IsActiveSelf());
    for (const RAIN_INTENSITY hidden : {RAIN_INTENSITY::NONE, static_cast<RAIN_INTENSITY>(-4)}) {
        // Going back to LIGHT makes the sheet visible first, so that hiding it is the work of the
        // value under test and not left over from the previous round.
        rain->intensity = RAIN_INTENSITY::LIGHT;
        StepFrame(0.1f);
        ASSERT_TRUE(rain->_rainDrops[0]->Owner()->IsActiveSelf());
        rain->intensity = hidden;
        StepFrame(0.1f);
        EXPECT_FALSE(rain->_rainDrops[0]->Owner()->IsActiveSelf()) << "no mesh before the first";
    }

    // The intensity is still -4 and the sheets are hidden, yet they keep moving. One frame of 0.1
    // takes y from -15.1 to 4.8, which fits a lift of 20 and a fall of 0.1. For x and z only a
    // range is required, 2 to either side.
    rain->_rainDrops[0]->SetLocalPosition({0.0f, -15.1f, 0.0f});
    StepFrame(0.1f);
    const Vector3 wrapped = rain->_rainDrops[0]->LocalPosition();
    EXPECT_NEAR(wrapped.y, 4.8f, 1e-4f);
    EXPECT_LE(std::max(std::abs(wrapped.x), std::abs(wrapped.z)), 2.0f);

    WindForceManager::Create();
    const auto zone = Zone(WIND_FORCE_ZONE_MODE::DIRECTIONAL);
    zone->windMain = 1.0f;
    // A quarter turn about y points the zone along +x, so the wind is (1, 0, 0) and up less the
    // wind is (-1, 1, 0), a lean of 45 degrees. Two frames must give that same lean, not a doubled
    // one.
    zone->GetTransform()->SetRotation(FromEuler({0.0f, 90.0f, 0.0f}));
    StepFrame(0.1f);
    StepFrame(0.1f);
    const Vector3 up = rain->_rainDropsParent->Up();
    EXPECT_LT(glm::distance(up, Normalized(Vector3(-1.0f, 1.0f, 0.0f))), 1e-4f) << up.x << " " << up.y;
}

TEST(Weather, TheLeanIsTurnedInTheRainsOwnFrame) {
    const auto rain = RainWithSheets();
    // Without a turn of its own the rain would lean the same way whichever rotation came first.
    // With it the orders differ: turned in the world, up would become (-1, 1, 0) before scaling;
    // turned in the rain's frame, it becomes (0, 1, 1).
    rain->_rainDropsParent->SetRotation(FromEuler({0.0f, 90.0f, 0.0f}));
    WindForceManager::Create();
    const auto zone = Zone(WIND_FORCE_ZONE_MODE::DIRECTIONAL);
    zone->windMain = 1.0f;
    zone->windTurbulence = 0.0f;
    zone->GetTransform()->SetRotation(FromEuler({0.0f, 90.0f, 0.0f}));
    StepFrame(0.1f);
    // The turn from up to up less the wind leans towards -x in the world, but it is applied after the rain's own
    // quarter turn, so the rain leans towards +z.
    const Vector3 up = rain->_rainDropsParent->Up();
    EXPECT_LT(glm::distance(up, Normalized(Vector3(0.0f, 1.0f, 1.0f))), 1e-4f) << up.x << " " << up.y << " " << up.z;
}

TEST(Weather, WetnessIsPublishedWhileEnabled) {
    const auto wetness = Create<SceneObject>("Wet")->AddComponent<WetnessController>();
    wetness->wetness = 0.7f;
    StepFrame(0.1f);
    EXPECT_EQ(ShaderGlobals::Instance().GetFloat("_TorvikWetness"), 0.7f);
    // The global outlives the controller, so disabling has to put it back to zero, and does so
    // without waiting for a frame.
    wetness->SetEnabled(false);
    EXPECT_EQ(ShaderGlobals::Instance().GetFloat("_TorvikWetness"), 0.0f);
}

class Snowfall : public testing::Test {
protected:
    // The host member is initialised before this body runs, so its data folder is known here. Only
    // light and blizzard get a template, which leaves MODERATE as the known intensity without one.
    Snowfall() {
        RegisterEngineTypes(Base::Types());
        for (const char* name : {"Snow_light", "Snow_blizzard"}) {
            Base::WriteBytes(
                host.folders.data + "/Resources/Snow/" + name + ".prefab",
                R"({"children": [{"name": "Flakes", "components": [{"class": "Engine.ParticleEmitter"}]}]})");
        }
    }

    // The object stays inactive while Snow is added and filled in, because Snow builds its
    // particles on activation from the fields as they are then. On an active object that would
    // come before intensity was set.
    Handle<Snow> Make(SNOW_INTENSITY intensity) {
        const auto object = Create<SceneObject>("Weather");
        object->SetActive(false);
        const auto snow = object->AddComponent<Snow>();
        snow->intensity = intensity;
        snow->EnableCollision = true;
        snow->EnableForce = true;
        snow->WorldForce_XZ = {1.0f, 5.0f, 2.0f};
        object->SetActive(true);
        return snow;
    }

    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
};

TEST_F(Snowfall, LandsOnTheGroundUnlessItIsABlizzardAndIsBlownAlongIt) {
    const auto light = Make(SNOW_INTENSITY::LIGHT);
    ASSERT_TRUE(light->snowParticleSystem);
    EXPECT_TRUE(light->snowParticleSystem->collision.enabled);
    EXPECT_EQ(light->snowParticleSystem->collision.planes.at(0), light->m_CollisionPlane);
    EXPECT_EQ(light->m_CollisionPlane->Owner()->Name(), "snowCollision");
    // The 5 in (1, 5, 2) is dropped, since only x and z count. The blizzard below multiplies them
    // by ten, giving (10, 0, 20), and keeps collision off although EnableCollision is set.
    EXPECT_EQ(light->snowParticleSystem->forceOverLifetime.multiplier, Vector3(1.0f, 0.0f, 2.0f));

    const auto blizzard = Make(SNOW_INTENSITY::BLIZZARD);
    ASSERT_TRUE(blizzard->snowParticleSystem);
    EXPECT_FALSE(blizzard->snowParticleSystem->collision.enabled);
    EXPECT_EQ(blizzard->snowParticleSystem->forceOverLifetime.multiplier, Vector3(10.0f, 0.0f, 20.0f));

    // The handles are copied now because light cannot be read once its owner is destroyed. Snow
    // must take both its flakes and its collision plane with it.
    const Handle<SceneObject> flakes = light->snowObject;
    const Handle<SceneObject> plane = light->m_CollisionPlane->Owner();
    DestroyNow(light->Owner());
    StepFrame(0.1f);
    EXPECT_FALSE(flakes);
    EXPECT_FALSE(plane);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Snowfall, NoneAnUnknownIntensityOrAMissingTemplateMakeNoSnow) {
    EXPECT_FALSE(Make(SNOW_INTENSITY::NONE)->snowObject);
    EXPECT_FALSE(Make(static_cast<SNOW_INTENSITY>(7))->snowObject);
    EXPECT_EQ(log.Count("There is no snow of intensity 7 on Weather"), 1);
    EXPECT_FALSE(Make(SNOW_INTENSITY::MODERATE)->snowObject);
    EXPECT_EQ(log.Count("The snow template \"Snow/Snow_moderate\" is missing"), 1);
}

TEST(Weather, ScriptsReachTheWindTheWetnessAndTheSnowTemplates) {
    Testing::Lua lua{&RegisterRenderingTypes};
    // The receiver is a Lua global because the second script reads it after the frame, whereas
    // locals end with their chunk. The gust repeats the halfway case above, hence 1.5 and 0.375
    // again.
    lua.Run(R"(
        local W = Torvik.Graphics.WeatherSystem
        local manager = W.WindForceManager.Create()
        assert(W.WindForceManager.current == manager)
        local zone = Engine.SceneObject("Gust"):AddComponent(W.WindForceZone)
        zone.mode, zone.radius, zone.windMain, zone.windTurbulence = W.WIND_FORCE_ZONE_MODE.SPHERICAL, 3, 2, 0.5
        assert(zone.isManaged and #manager.zones == 1)
        local wind = manager:CalculateWindForce({0, 1.5, 0})
        assert(math.abs(wind.y - 1.5) < 1e-4 and math.abs(wind.w - 0.375) < 1e-4)

        local tree = Engine.SceneObject("Tree")
        tree:AddComponent(Engine.MeshRenderer).sharedMaterial = Engine.Material(Engine.Shader.Find("Torvik/Unlit"))
        tree.transform.position = {0, 1.5, 0}
        receiver = tree:AddComponent(W.WindForceReceiver)
        assert(W.WindForceReceiver.TORVIK_WIND_FORCE == Engine.Shader.PropertyId("_TorvikWindForce"))

        wet = Engine.SceneObject("Wet"):AddComponent(W.WetnessController)
        wet.wetness = 0.25
        assert(W.WetnessController.TORVIK_WETNESS == "_TorvikWetness")
        assert(W.Snow.SnowTemplate(W.SNOW_INTENSITY.BLIZZARD) == "Snow/Snow_blizzard")
        assert(W.Snow.SnowTemplate(W.SNOW_INTENSITY.NONE) == nil)
    )");
    StepFrame(0.1f);
    // The equality on 0.25 holds because that value is exact in binary, both as a float and as a
    // Lua number.
    lua.Run(R"(
        assert(math.abs(receiver.windForce.y - 1.5) < 1e-4)
        assert(#receiver.cachedRenderers == 1 and #receiver.cachedMaterials[1] == 1)
        assert(Engine.Shader.globals:GetFloat("_TorvikWetness") == 0.25)
    )");
}

}  // namespace
}  // namespace Torvik::Graphics::WeatherSystem
