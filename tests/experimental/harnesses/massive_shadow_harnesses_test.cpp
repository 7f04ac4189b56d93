/*
 * Checks two harnesses that switch shadow managers on when they are created and off when they are
 * destroyed. The first also drops copies of a template as the frame count passes multiples of a
 * hundred, so its test moves from one multiple to the next and watches the list of copies grow,
 * fill up and shrink. The managers' state is static, shared by the whole program, which is why
 * both tests end by checking that it has been cleared.
 */
#include "experimental/harnesses/massive_shadow_harnesses.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "experimental/experimental_test.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/shadow_baking/lightmapper.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::Harnesses {
namespace {

using namespace Engine;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// Values read back from a transform may be off by rounding, so 2.9995 passes as well as 3.0005.
bool IsWhole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

class MassiveShadowHarnesses : public ExperimentalTest {
protected:
    /// Runs frames until the frame count is the next multiple of a hundred.
    static void StepToHundredth() {
        // At least one frame runs, so a call made on a multiple of a hundred goes on to the next
        // one. The test counts on this for one new copy per call.
        do {
            StepFrame(kFrame);
        } while (Time::FrameCount() % MShadowTest::kEveryFrames != 0);
    }

    Testing::LogCapture log;
};

TEST_F(MassiveShadowHarnesses, MShadowTestDropsACasterEveryHundredthFrameAndKeepsAtMostSeventy) {
    const auto box = Create<SceneObject>("Box");
    const auto renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Cube();
    renderer->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kUnlit)));
    // Far outside the square from -20 to 20, so a copy left at its template's place would fail the
    // range check below.
    box->GetTransform()->SetPosition({100, 0, 100});
    lua.Set("box", box);
    lua.Run(R"(
        test = Engine.SceneObject.New("Harness"):AddComponent(MShadowTest)
        test.casterTemplate = box)");
    const auto test = lua.Run<Handle<MShadowTest>>("return test");
    EXPECT_TRUE(MShadowManager::isInit) << "as soon as it is created";
    EXPECT_TRUE(MShadowManager::MassiveShadow);
    EXPECT_TRUE(test->Copies().empty());

    StepToHundredth();
    ASSERT_EQ(test->Copies().size(), 1U);
    // Kept to show later that the oldest copy is destroyed and not merely dropped from the list.
    const Handle<SceneObject> first = test->Copies().front();
    const auto caster = first->GetComponent<MShadowCaster>();
    ASSERT_TRUE(caster);
    EXPECT_THAT(MShadowManager::casterList(), testing::Contains(caster));
    EXPECT_TRUE(caster->tileInfo) << "its shadow is in the atlas";

    std::set<float> spots;
    std::set<float> yaws;
    // One copy is there already, so 69 more hundredths make 70.
    for (int copies = 1; copies < 70; ++copies) {
        StepToHundredth();
    }
    ASSERT_EQ(test->Copies().size(), 70U);
    for (const Handle<SceneObject> copy : test->Copies()) {
        const Vector3 at = copy->GetTransform()->Position();
        EXPECT_TRUE(IsWhole(at.x) && IsWhole(at.z) && at.y == 0.0f) << at.x << ", " << at.z;
        EXPECT_TRUE(at.x >= -20 && at.x < 20 && at.z >= -20 && at.z < 20) << at.x << ", " << at.z;
        const Vector3 angles = copy->GetTransform()->EulerAngles();
        EXPECT_TRUE(IsWhole(angles.y) && IsWhole(angles.x) && IsWhole(angles.z)) << angles.y;
        spots.insert(at.x);
        yaws.insert(angles.y);
    }
    // The range holds 40 whole values of x, from -20 to 19, so 70 copies must share some. The
    // check asks for a spread, not for distinct places.
    EXPECT_GT(spots.size(), 15U);
    EXPECT_GT(yaws.size(), 40U);

    StepToHundredth();
    EXPECT_EQ(test->Copies().size(), 41U) << "the 71st takes the oldest 30 away";
    // Gives the destruction a frame to take effect. The manager's list then has the same 41 as the
    // harness, 70 + 1 - 30.
    StepFrame(kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(MShadowManager::casterList().size(), 41U);

    Engine::Destroy(test->Owner());
    StepFrame(kFrame);
    EXPECT_FALSE(MShadowManager::isInit);
    EXPECT_FALSE(MShadowManager::MassiveShadow);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MassiveShadowHarnesses, MShadowLightmapperTestStartsTheLightmapperWhenCreatedAndEndsItWhenDestroyed) {
    lua.Run("test = Engine.SceneObject.New('Harness'):AddComponent(MShadowLightmapperTest)");
    EXPECT_TRUE(MShadowLightmapperShadowManager::isInit);
    // Taken while the manager is up, so that the object can still be asked after once the harness
    // has gone.
    const Handle<SceneObject> registry = MShadowLightmapperShadowManager::MassiveShadow;
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->Name(), "MassiveShadowLightmapper");
    lua.Run("test.owner:DestroyNow()");
    EXPECT_FALSE(MShadowLightmapperShadowManager::isInit);
    StepFrame(kFrame);
    EXPECT_FALSE(registry);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Torvik::Experimental::Harnesses
