#pragma once

#include <gtest/gtest.h>

#include <map>

#include "binding/binding_types.h"
#include "core/core_types.h"
#include "engine/assets/packer.h"
#include "engine/engine_types.h"
#include "engine/host/desktop_host.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "fixedpoint/fixedpoint_types.h"
#include "media/audio/audio_manager.h"
#include "media/media_types.h"
#include "rendering/rendering_types.h"
#include "resources/manager/resource_manager.h"
#include "resources/resources_types.h"
#include "scenes/scenes_types.h"
#include "script/host/lua_script_mgr.h"
#include "script/script_types.h"
#include "shell/game/c_game.h"
#include "shell/launcher/game_root.h"
#include "shell/shell_types.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace Testing {

/// The script host and a launcher that never launches: the test raises its frame events.
/// Scripts see `Util`, and `game` once it has been started.
class GameTest : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    /// The files, and a mixer, are packed as the device's application.
    explicit GameTest(const Files& files = {}) {
        for (const auto registerTypes :
             {Engine::RegisterEngineTypes, FixedPoint::RegisterFixedPointTypes, Binding::RegisterBindingTypes,
              Framework::RegisterCoreTypes, Ilvo::RegisterResourcesTypes, RegisterScriptTypes,
              Framework::RegisterMediaTypes, Torvik::Graphics::RegisterRenderingTypes, Gameplay::RegisterScenesTypes,
              RegisterShellTypes}) {
            registerTypes(Base::Types());
        }
        Install(files);
        Start();
    }

    /// Ends a game that the test left running too, so the next test can start one.
    ~GameTest() override { Engine::Application::Shutdown(); }

    /// After `Engine::Application::Shutdown`, as the same process starts again.
    void Restart() {
        Ilvo::ResourceManager::Instance().InitInEditorMode();
        Start();
    }

    void StartGame() {
        Run("Gameplay.CGame.CreateInstance(); game = Gameplay.CGame.Instance; game:Init()");
        log.Clear();
    }

    void Frame(float seconds = 0.25f) {
        launcher->onFixedTick(launcher->fixedDeltaTime(), launcher->fixedFpDeltaTime());
        launcher->onTick(seconds, seconds);
        launcher->onLateTick(seconds, seconds);
        Engine::StepFrame(seconds);
    }

    /// The script's first result. A failed `assert` is thrown, and so fails the test.
    template <class Result = void>
    Result Run(std::string_view script) {
        return host.luaState()->Load(script, "test")->Call<Result>();
    }

    /// The expression's value as text, or else its error.
    std::string Eval(const std::string& expression) {
        return Run<std::string>("return tostring((select(2, pcall(function() return " + expression + " end))))");
    }

    TestHost& device = TestHost::Install();
    LogCapture log;
    Torvik::Lua::LuaScriptMgr& host = Torvik::Lua::LuaScriptMgr::Instance();
    Engine::Handle<Ilvo::Launcher> launcher;

private:
    void Start() {
        launcher = Engine::Create<Engine::SceneObject>("GameRoot")->AddComponent<GameRoot>();
        launcher->SetEnabled(false);
        host.Init();
        host.luaState()->BindTypes();
        Run("Util = Torvik.Lua.Util");
    }

    void Install(const Files& files) {
        const TempFolder source;
        for (const auto& [path, content] : files) {
            source.Write(path, content);
        }
        source.Write(Framework::Audio::AudioManager::kMixerPath, R"({"groups": [{"name": "Master", "groups": [
            {"name": "BGM"}, {"name": "Effect"}, {"name": "UI"}, {"name": "Environmental"}, {"name": "Voice"}]}]})");
        const Engine::PackResult packed = Engine::Pack(source.Path(), device.folders.data);
        device.folders = Engine::FoldersOfApp(packed.appFolder, device.folders.persistent);
        Ilvo::ResourceManager::Instance().InitInEditorMode();
    }
};

}  // namespace Testing
