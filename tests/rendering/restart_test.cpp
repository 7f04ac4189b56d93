/*
 * Checks that Application::Shutdown puts the static and singleton state of the rendering code back
 * to what a fresh process would find. One test holds a table of rows, each pairing a change made
 * in a first run with a check made after the shutdown. The changes of all rows come first, then a
 * single shutdown, then the checks in table order, so whatever one check creates is still there
 * for the next. Some rows also keep objects of the first run in locals of the test, which live on
 * across the shutdown.
 */
#include <functional>

#include "base/files.h"
#include "core/events/game_event_manager.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "media/effects/sfx_manager.h"
#include "rendering/capture/camera_capture_tool.h"
#include "rendering/footprints/normal_printer.h"
#include "rendering/lights/control_center.h"
#include "rendering/lights/realtime_light.h"
#include "rendering/material/card_material.h"
#include "rendering/material/material_change.h"
#include "rendering/material/material_controller.h"
#include "rendering/material/material_controller_mgr.h"
#include "rendering/material/material_effects.h"
#include "rendering/particles/particle_canvas.h"
#include "rendering/particles/particle_quality.h"
#include "rendering/reflection/reflect_plane.h"
#include "rendering/shadow/shadow_commander.h"
#include "rendering/studio/photostudio.h"
#include "rendering/weather/wind.h"
#include "resources/content.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using Shadow::ShadowCommander;
using Shadow::ShadowPawn;
using enum MATERIAL_EFFECT_TYPE;
using Framework::Utils::NonEngine::ScopedTuple;

// Gets defined under PETRIFIED although it makes a FreezeEffect, so the effect's type() tells
// whether that definition is still in force after the restart.
std::unique_ptr<MaterialEffectBase> StandIn() {
    return std::make_unique<FreezeEffect>();
}

// The body hangs under the root before the controller is added, so the controller finds a renderer
// with one material below it from its first moment.
Handle<MaterialController> Model() {
    const auto root = Create<SceneObject>("Hero");
    const auto body = Create<SceneObject>("Body");
    body->GetTransform()->SetParent(root->GetTransform(), false);
    body->AddComponent<MeshRenderer>()->SetSharedMaterials({Create<Material>(Shader::Find(Shaders::kUnlit))});
    return root->AddComponent<MaterialController>();
}

/// What a game does before its restart, and what the run after it must find as a fresh process would.
struct Row {
    // Words the state expected after the restart rather than the change, and is printed when the
    // check fails.
    const char* what;
    std::function<void()> change;
    // Free to create objects, play effects or step frames, since some starts show only in use. It
    // therefore has side effects and is called once.
    std::function<bool()> atStart;
};

// The rows that count reports capture the fixture to reach the log it inherits.
class Restart : public Testing::DeviceTest {};

TEST_F(Restart, BringsTheRenderingStateBackToItsStart) {
    // The shader is looked up beside the material: the path is cut after its last slash and the
    // shader's name put on, so "a/b.mat" would give "a/Grayscale.shader". A path without a slash
    // would give the bare name, as npos + 1 wraps to 0.
    const std::string grey(CardMaterialController::kGrayScalePath);
    const std::string greyShader = grey.substr(0, grey.rfind('/') + 1) + "Grayscale.shader";
    Testing::Files files;
    // The key is the path without the sample folder, the same one that the card row later passes
    // to Load.
    for (const std::string& path : {grey, greyShader}) {
        files[path] = Base::ReadBytes(std::string(SAMPLE_FOLDER "/") + path);
    }
    Launch(files);
    // The lambdas below take these by reference, so they must be declared outside the rows. They
    // keep their values through the shutdown, which lets a check look at something that the first
    // run still holds.
    Ilvo::ResourcePtr lastRunsGrey;
    std::unique_ptr<MaterialEffectBase> heldEffect;
    std::unique_ptr<MaterialChange::MaterialChangeBase> heldChange;
    int heardByTheLastRun = 0;

    // Order matters for the checks: the first row asks that no instance exists, while the studio
    // row further down creates a Photostudio in its own check. Put a row that creates an instance
    // after the row that wants none.
    const Row rows[] = {
        {"no instances in force",
         [] {
             ControlCenter::Create();
             RealtimeLightGroup::Create();
             Photostudio::Create();
             MaterialControllerMgr::Create();
             WeatherSystem::WindForceManager::Create();
         },
         [] {
             return !ControlCenter::current() && !RealtimeLightGroup::current() && !Photostudio::current() &&
                    !MaterialControllerMgr::current() && !WeatherSystem::WindForceManager::current();
         }},
        {"planar shadows on", [] { ShadowCommander::SetEnable(false); }, [] { return ShadowCommander::enableShadow; }},
        {"the shadows' light",
         [] {
             // Has to differ from the start value compared below, or the row would pass with
             // nothing reset. The same goes for the other values the rows set.
             ShadowCommander::DirLightForward = {1.0f, 0.0f, 0.0f};
         },
         [] { return ShadowCommander::DirLightForward == Vector3(0.3f, 0.5f, 0.2f); }},
        {"the shadows' ground",
         [] {
             ShadowCommander::ShadowPlane = {0.0f, 1.0f, 0.0f};
         },
         [] { return ShadowCommander::ShadowPlane == Vector3(0.0f, 0.95f, 0.0f); }},
        {"the shadows' camera",
         [] { Shadow::ShadowUtil::SetPlanerShadowTargetCamera(Create<SceneObject>("Camera")->AddComponent<Camera>()); },
         [] { return !ShadowCommander::TargetCamera; }},
        {"shadow sub-meshes drawn", [] { ShadowPawn::RenderSubMesh = false; },
         [] { return ShadowPawn::RenderSubMesh; }},
        {"shadow identifiers count from 1", [] { ShadowCommander::CreateOnTarget(Create<SceneObject>("Hero")); },
         [] {
             // The registry is read first because CreateOnTarget adds to it. The change has
             // already used up one identifier, so a counter that ran on would give at least 2
             // here.
             return ShadowCommander::ShadowPawnDict().empty() &&
                    ShadowCommander::CreateOnTarget(Create<SceneObject>("Hero"))->ID == 1;
         }},
        {"the grey card material of the last run left to its manager",
         [&] {
             Create<SceneObject>("Card")->AddComponent<CardMaterialController>();
             // The Release pairs with this Load, so the test keeps a pointer to the resource
             // without a counted use of its own.
             lastRunsGrey = Testing::Manager().Load(grey, Base::TypeOf<Material>());
             lastRunsGrey->Release();
         },
         [&] {
             // A controller made in the second run must not turn the first run's resource unused,
             // nor leave a grey material set.
             Create<SceneObject>("Card")->AddComponent<CardMaterialController>();
             return !lastRunsGrey->unused() && !CardMaterialController::GrayScaleMaterial();
         }},
        {"the effects' own classes, each with its idle ones",
         [&] {
             MaterialEffectFactory::instance().Define(PETRIFIED, &StandIn);
             // Ownership of the effect stays with the test across the shutdown, so the idle ones
             // can be back at POOL_INIT_NUM only by being made anew, not by this one coming home.
             heldEffect = MaterialEffectFactory::instance().Get(DISSOLVE, Model());
         },
         [] {
             auto& effects = MaterialEffectFactory::instance();
             return effects.CreateNew(PETRIFIED)->type() == PETRIFIED &&
                    effects.IdleCount(DISSOLVE) == MaterialEffectFactory::POOL_INIT_NUM;
         }},
        {"the particle quality of a fresh run",
         [] {
             // The call and the direct write together move the statics away from the four start
             // values that the check reads.
             ParticleSystemQualityUtils::SetParticleQuality(3, 0.5f, 2);
             ParticleSystemQualityUtils::quality = 0.5f;
         },
         [] {
             using Quality = ParticleSystemQualityUtils;
             return Quality::quality == 1.0f && Quality::qualityTier == 1 && Quality::qualitySacler == 1.0f &&
                    Quality::qualityInactive == -1;
         }},
        {"no statistics of baked particles",
         [] {
             ParticleCanvas::BackMeshCount = 40;
             ParticleCanvas::ActiveParticleCount = 2;
             ParticleCanvas::CurrentFrame = 9;
         },
         [] {
             return ParticleCanvas::BackMeshCount == 0 && ParticleCanvas::ActiveParticleCount == 0 &&
                    ParticleCanvas::CurrentFrame == -1;
         }},
        {"the idle changes", [&] { heldChange = MaterialChange::MaterialChangeFactory::instance().Get(Model()); },
         [] {
             // As with the effects, one change is still held by the test, and yet the full number
             // must be idle.
             return MaterialChange::MaterialChangeFactory::instance().IdleCount() ==
                    MaterialChange::MaterialChangeFactory::POOL_INIT_NUM;
         }},
        {"a missing effect shader reported again",
         [] {
             const ScopedTuple<float, float, Color> tuple(1.0f, 0.1f, kWhite);
             Model()->PlayMaterialEffect(DISSOLVE, MATERIAL_EFFECT_MODE::FORWARD, *tuple);
         },
         [this] {
             // Counted before and after, because the log may still hold the report of the first
             // run: 1 must become 2. A memory of shaders already reported, if it outlived the
             // shutdown, would keep it at 1.
             const int reported = log.Count("Dissolve.shader");
             const ScopedTuple<float, float, Color> tuple(1.0f, 0.1f, kWhite);
             Model()->PlayMaterialEffect(DISSOLVE, MATERIAL_EFFECT_MODE::FORWARD, *tuple);
             return log.Count("Dissolve.shader") == reported + 1;
         }},
        {"a missing capture shader reported again",
         [] {
             Create<SceneObject>("Camera")
                 ->AddComponent<Camera>()
                 ->Owner()
                 ->AddComponent<CameraCaptureTool>()
                 ->Capture();
         },
         [this] {
             const int reported = log.Count("CameraCapture.shader");
             const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
             // No frame is stepped in between, so the report has to come from within Capture
             // itself.
             camera->Owner()->AddComponent<CameraCaptureTool>()->Capture();
             return log.Count("CameraCapture.shader") == reported + 1;
         }},
        {"no camera handed over to the studio",
         [] { Photostudio::SetGlobalHandlingCamera(Create<SceneObject>("Camera")->AddComponent<Camera>(), false); },
         [] {
             const auto studio = Photostudio::Create();
             // A handover takes effect in a frame step and replaces this camera. One left over
             // from the first run would put in a camera that is gone, and the handle would test
             // false.
             studio->handlingCamera = Create<SceneObject>("Camera")->AddComponent<Camera>();
             StepFrame(1.0f / 60);
             return bool(studio->handlingCamera);
         }},
        {"no game events queued for the scripts of the last run",
         [&] {
             // The count is not reset between the runs, so a call of this handler at any time
             // fails the row. The Tick in the check is what would deliver an event still waiting.
             GameEventManager::Instance().RegisterSendHandlerEvent(
                 [&](const std::string&, const GameEventManager::Arguments&) { ++heardByTheLastRun; });
             GameEventManager::Instance().SendEvent("LAST_RUN");
         },
         [&] {
             GameEventManager::Instance().Tick();
             return heardByTheLastRun == 0;
         }},
        {"a sound output still to choose",
         [] {
             const auto source = Create<SceneObject>("Voice")->AddComponent<SoundSource>();
             source->clip = Create<SoundClip>(std::vector(1600, 0.5f), 2, 8000);
             source->Play();
             StepFrame(1.0f / 60);
         },
         [] {
             // SetOutput throws a logic_error when the output can no longer be chosen. Turning
             // that into false fails this row by name, where an escaping exception would end the
             // test and skip the rows after it.
             try {
                 SoundDevice::SetOutput(SoundDevice::Output::Offline);
                 return true;
             } catch (const std::logic_error&) {
                 return false;
             }
         }},
        {"no effect manager", [] { (void)Framework::Sfx::SfxManager::Instance(); },
         [] { return !Framework::Sfx::SfxManager::IsValid(); }},
        {"reflections off, with no plane",
         [] {
             ReflectPlane::SetReflectPlaneEnabled(true);
             (void)Create<SceneObject>("Mirror")->AddComponent<ReflectPlane>();
         },
         [] { return !ReflectPlane::IsReflectPlaneEnabled() && ReflectPlane::AllReflectPlanes().empty(); }},
        {"no footprint manager and no footprint",
         [] {
             const auto printer = Create<SceneObject>("Printer");
             printer->AddComponent<Camera>();
             printer->AddComponent<NormalPrinterManager>();
             NormalPrinterManager::AddFootPrinter(Vector3(0.0f), kIdentityRotation, Vector3(1.0f));
         },
         [] {
             // Called while no manager exists: it must neither bring one about nor leave a
             // footprint in the list.
             NormalPrinterManager::AddFootPrinter(Vector3(0.0f), kIdentityRotation, Vector3(1.0f));
             return !NormalPrinterManager::Instance() && !NormalPrinterManager::PrintCamera() &&
                    NormalPrinterManager::footPrinterList().empty();
         }},
    };
    for (const Row& row : rows) {
        row.change();
    }
    // Nothing is launched again afterwards, so the checks create objects and step frames straight
    // on top of the shutdown.
    Application::Shutdown();
    for (const Row& row : rows) {
        // An expectation rather than an assertion, so one failing row does not hide the others.
        EXPECT_TRUE(row.atStart()) << row.what;
    }
}

}  // namespace
}  // namespace Torvik::Graphics
