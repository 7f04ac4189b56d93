// Opening a hero model whose pool holds it, against opening one cold from its loaded bundle: from `OpenUIModel` until
// the model is built, the frames that this takes included.
#include "bench/harness.h"
#include "core/dispatch/synchronization_context.h"
#include "engine/loop/frame_loop.h"
#include "media/media_types.h"
#include "rendering/rendering_types.h"
#include "resources/manager/resource_manager.h"
#include "resources/resources_types.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "scenes/scenes_types.h"
#include "script/script_host.h"

namespace {

using Gameplay::Character::CCharacterUIModelMgr;

constexpr float kFrame = 1.0f / 30;
// Two heroes of one model: the first is opened from its pool, the second always cold.
constexpr int kWarm = 1;
constexpr int kCold = 2;

/// A body of twelve parts, half of them drawn, with a controller to animate them.
std::string HeroTemplate() {
    std::string children;
    for (int i = 0; i < 12; ++i) {
        children += fmt::format(
            R"({}{{"name": "Part{}", "position": [0, {}, 0]{}}})", i == 0 ? "" : ", ", i, i * 0.1,
            i % 2 == 0 ? R"(, "components": [{"class": "Engine.MeshRenderer", "mesh": "meshes/cube"}])" : "");
    }
    return fmt::format(R"({{"components": [{{"class": "Engine.AnimationController"}}], "children": [{}]}})", children);
}

void Frame() {
    SynchronizationContext::Instance().Update();
    Engine::StepFrame(kFrame);
    CCharacterUIModelMgr::Instance().Tick(kFrame);
}

}  // namespace

int main() {
    Testing::ScriptHost lua;
    Ilvo::RegisterResourcesTypes(Base::Types());
    Framework::RegisterMediaTypes(Base::Types());
    Torvik::Graphics::RegisterRenderingTypes(Base::Types());
    Gameplay::RegisterScenesTypes(Base::Types());
    lua.Install({{"Heroes/Hero.prefab", HeroTemplate()}});
    lua.host.Init();
    lua.host.InitFunc();
    lua.Run(R"(
        local rows = {{name = "Warm", model = "Heroes/Hero.prefab"}, {name = "Cold", model = "Heroes/Hero.prefab"}}
        g_game = {datapool = {actor = function(id) return rows[id] end, actor_list = function() return rows end,
                              actor_all = function() return rows end}})");
    CCharacterUIModelMgr& manager = CCharacterUIModelMgr::Instance();
    manager.Init();
    // The bundle stays loaded throughout, so the cold side pays for the model, not for its bundle.
    const auto bundle =
        Ilvo::ResourceManager::Instance().Load("Heroes/Hero.prefab", Base::TypeOf<Engine::SceneObject>());
    const auto warm = manager.OpenUIModel(kWarm, nullptr, 1, false, 1.0f);
    while (!warm->IsLoaded()) {
        Frame();
    }
    manager.CloseUIModel(warm, false);

    int frames = 0;
    const int code = Bench::Compare(
        "model_open", 0.1,
        [&] {
            const auto model = manager.OpenUIModel(kWarm, nullptr, 1, false, 1.0f);
            benchmark::DoNotOptimize(model->IsLoaded());
            manager.CloseUIModel(model, false);
        },
        [&](benchmark::State& state) {
            const auto model = manager.OpenUIModel(kCold, nullptr, 1, false, 1.0f);
            while (!model->IsLoaded()) {
                Frame();
                ++frames;
            }
            state.PauseTiming();
            manager.CloseUIModel(model, true);
            state.ResumeTiming();
        });
    Bench::Note("the cold opens took {} frames in all", frames);
    manager.Release();
    bundle->Release();
    return code;
}
