/*
 * Disturbs the static state of several prototypes, shuts the application down once, and checks
 * that the state is back at its starting values. A table pairs each change with its check: all
 * changes run first, then one frame, then Application::Shutdown, then all checks. The rows reset
 * nothing themselves, so a check passes through what the shutdown does.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "experimental/forward_plus/forward_plus_man.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/shadow_baking/lightmapper.h"
#include "experimental/shadow_baking/single_baker.h"
#include "experimental/ssdo/ssdo.h"
#include "experimental/subsurface/kernel_calculate.h"
#include "experimental/texture_compression/runtime_texture_compress.h"
#include "support/test_screen.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;

/// What a game does before its restart, and what the run after it must find as a fresh process would.
struct Row {
    const char* what;
    // Must move the state away from its start, or the row would pass without any reset.
    std::function<void()> change;
    std::function<bool()> atStart;
};

// The mesh renderer is added before the object is returned, so it is already there when the caller
// adds a caster component.
Handle<SceneObject> Caster() {
    const auto object = Create<SceneObject>("Caster");
    object->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    object->AddComponent<MeshRenderer>()->mesh = Mesh::Cube();
    return object;
}

TEST(ExperimentalRestart, BringsTheSwitchesLightsAndRegistriesBackToTheirStart) {
    Testing::TestScreen screen;
    const Row rows[] = {
        {"occlusion switched on", [] { SSDOUtil::SetEnable(false); }, [] { return SSDOUtil::enableSSDO; }},
        {"tiled culling switched on, and none managed",
         [] {
             // Culling starts switched on, so the change is to switch it off; the added camera
             // gives current() something to lose.
             ForwardPlusUtil::SetEnable(false);
             static_cast<void>(ForwardPlusUtil::AddForwardPlus(Create<SceneObject>("Eye")->AddComponent<Camera>()));
         },
         [] { return ForwardPlusUtil::enableForwardPlus() && !ForwardPlusUtil::current(); }},
        {"massive shadows uninitialised, with no caster",
         [] {
             MShadowManager::Init(false);
             Caster()->AddComponent<MShadowCaster>();
         },
         [] {
             return !MShadowManager::isInit && !MShadowManager::MassiveShadow && MShadowManager::casterList().empty();
         }},
        {"the massive shadows' light",
         [] {
             MShadowCaster::SetLightDirection(0.0f, -1.0f, 0.0f);
             // Differs from the starting value of 10, which the check asks for.
             MShadowCaster::dist = 3.0f;
         },
         [] { return MShadowCaster::lightDirection == DefaultLightDirection() && MShadowCaster::dist == 10.0f; }},
        {"the lightmapper uninitialised, with no caster, under the first light",
         [] {
             MShadowLightmapperShadowManager::Init();
             Caster()->AddComponent<MShadowLightmapperCaster>();
             MShadowLightmapperCaster::SetLightDirection(0.0f, -1.0f, 0.0f);
         },
         [] {
             return !MShadowLightmapperShadowManager::isInit && MShadowLightmapperShadowManager::casterList().empty() &&
                    MShadowLightmapperCaster::lightDirection == DefaultLightDirection();
         }},
        {"the single bakers' light",
         [] {
             MShadowSingleBaker::lightDirection = {0.0f, -1.0f, 0.0f};
         },
         [] { return MShadowSingleBaker::lightDirection == DefaultLightDirection(); }},
        {"the scattering's falloff",
         [] {
             // The kernel is thrown away. What counts is the falloff kept by the class, which must
             // read (1, 1, 1) again and not the (0, 0, 1) passed here.
             std::vector<Vector4> kernel;
             SSS::KernelCalculate::CalculateKernel(kernel, 25, Vector3(1.0f), {0.0f, 0.0f, 1.0f});
         },
         [] { return SSS::KernelCalculate::Falloff() == Vector3(1.0f); }},
        {"texture compression not set up", [] { RTC::RuntimeTextureCompress::Init(64); },
         [] { return !RTC::RuntimeTextureCompress::IsInit() && RTC::RuntimeTextureCompress::Size() == 256; }},
    };
    // Finishing all changes before the shutdown leaves the systems set up side by side, and one
    // shutdown has to undo them together.
    for (const Row& row : rows) {
        row.change();
    }
    screen.Frame();
    Application::Shutdown();
    for (const Row& row : rows) {
        // A row that fails does not stop the rest, and its text names it in the output.
        EXPECT_TRUE(row.atStart()) << row.what;
    }
}

}  // namespace
}  // namespace Torvik::Experimental
