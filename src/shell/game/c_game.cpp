#include "shell/game/c_game.h"

#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "media/audio/audio_manager.h"
#include "media/effects/remains.h"
#include "media/effects/sfx_manager.h"
#include "media/scenes/scene_ex.h"
#include "media/screenfit/resolution_fitter.h"
#include "network/network_manager.h"
#include "rendering/lights/control_center.h"
#include "rendering/lights/realtime_light.h"
#include "rendering/material/material_controller_mgr.h"
#include "rendering/studio/photostudio.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "script/host/lua_script_mgr.h"
#include "script/preferences/c_game_setting.h"
#include "script/script_hooks.h"
#include "shell/assets/lua_asset_helper.h"
#include "shell/launcher/launcher.h"

namespace Gameplay {
namespace {

using FixedPoint::FP;
using Framework::SceneMgr::SceneEx;
using Framework::Utils::EngineEx::ResolutionFitter;
using Torvik::Graphics::MaterialControllerMgr;
using Torvik::Lua::LuaScriptMgr;
using Torvik::Network::NetworkManager;

/// Null if the boot scene has no such object.
Engine::Handle<Engine::SceneObject> KeepAcrossScenes(std::string_view name) {
    const auto object = Engine::SceneObject::Find(name);
    if (object) {
        object->KeepAcrossScenes();
    }
    return object;
}

float LastFrameTime() {
    return CGame::Instance() ? CGame::Instance()->deltaTimeWithoutBattleWorldTimeScale : 0.0f;
}

// A game that the scripts left running ends as their `Dispose` would end it, while the scenes are still there, so that
// a start in the same process can create and initialise another.
const bool kDisposedAtShutdown = (
    Engine::Application::OnQuitting() +=
    [] {
        if (CGame* const game = CGame::Instance()) {
            game->Dispose();
        }
    },
    true);

}  // namespace

void CGame::Init() {
    if (m_machine || m_disposed) {
        throw std::logic_error("The game has been initialised already");
    }
    if (!Ilvo::Launcher::Instance()) {
        throw Base::NullError("The game needs a launcher, and the boot scene has none");
    }
    _InitConfig();
    if (const auto camera = KeepAcrossScenes("UICamera_Front")) {
        uiCamera_front = camera->GetComponent<Engine::Camera>();
    }
    KeepAcrossScenes("EventSystem");

    SfxMgr = Base::Share(&Framework::Sfx::SfxManager::Instance());
    AudioMgr = Base::Share(&Framework::Audio::AudioManager::Instance());
    LuaMgr = Base::Share(&LuaScriptMgr::Instance());
    s_isValid = true;
    Character::CCharacterUIModelMgr::isGameValid = &CGame::isValid;
    uiModelMgr = Base::Share(&Character::CCharacterUIModelMgr::Instance());
    uiModelMgr->Init();
    battleTimeScaler = std::make_shared<Battle::BattleTimeScaler>();
    Torvik::Lua::ScriptHooks::Get().gameFrameTime = &LastFrameTime;
    Framework::Sfx::TotalTimeScaleSource() = {this, &CGame::totalTimeScaleWithPaused};
    m_machine = std::make_shared<Framework::SM::StateMachine>(Base::Value::Of(this));
    CGameSetting::LoadSettingData();
    _InitLifetimeCallback();
}

void CGame::_InitConfig() {
    SceneEx::Initialize();
    if (!Torvik::Graphics::ControlCenter::current()) {
        Torvik::Graphics::ControlCenter::Create();
    }
    if (!Torvik::Graphics::RealtimeLightGroup::current()) {
        Torvik::Graphics::RealtimeLightGroup::Create();
    }
    if (!Torvik::Graphics::Photostudio::current()) {
        Torvik::Graphics::Photostudio::Create()->SetActive(false);
    }
    if (!MaterialControllerMgr::current()) {
        MaterialControllerMgr::Create();
    }
    ResolutionFitter::Init();
    const int height = Engine::Screen::Height();
    resolutionRatio = static_cast<float>(height == 0 ? 0 : Engine::Screen::Width() / height);
}

void CGame::_InitLifetimeCallback() {
    const auto launcher = Ilvo::Launcher::Instance();
    launcher->onTick += {this, &CGame::_Tick};
    launcher->onLateTick += {this, &CGame::_LateTick};
    launcher->onFixedTick += {this, &CGame::_FixedTick};
    NetworkManager::AttachTicker(this);
}

void CGame::_ClearLifetimeCallback() {
    NetworkManager::DetachTicker(this);
    if (const auto launcher = Ilvo::Launcher::Instance()) {
        launcher->onTick -= {this, &CGame::_Tick};
        launcher->onLateTick -= {this, &CGame::_LateTick};
        launcher->onFixedTick -= {this, &CGame::_FixedTick};
    }
}

void CGame::Dispose() {
    if (std::exchange(m_disposed, true)) {
        return;
    }
    _ClearLifetimeCallback();
    s_isValid = false;
    if (!m_ticking) {
        TearDownWhenIdle();
    }
}

void CGame::TearDownWhenIdle() {
    if (LuaScriptMgr::IsValid()) {
        LuaScriptMgr::GetMainState()->WhenIdle(Base::Action<>(this, &CGame::TearDown));
    } else {
        TearDown();
    }
}

void CGame::TearDown() {
    if (LuaScriptMgr::IsValid()) {
        Base::Guarded([] { LuaScriptMgr::Instance().CallFunction("ExitGameState"); });
    }
    if (const auto models = std::exchange(uiModelMgr, nullptr)) {
        models->Release();
    }
    Character::CCharacterUIModelMgr::isGameValid = nullptr;
    ShowcasePool->ReleaseAll();
    if (SfxMgr) {
        SfxMgr->Dispose();
    }
    if (AudioMgr) {
        AudioMgr->Dispose();
    }
    if (LuaMgr) {
        LuaMgr->Dispose();
    }
    NetworkManager::OnApplicationQuit();
    SceneEx::Release();
    Framework::Sfx::TotalTimeScaleSource() = nullptr;
    LazySingleton::Dispose();
}

template <class Steps>
void CGame::RunTick(Steps steps) {
    // The launcher's raise still calls a handler that an earlier one has unsubscribed.
    if (m_disposed) {
        return;
    }
    m_ticking = true;
    Base::Guarded(steps);
    m_ticking = false;
    if (m_disposed) {
        TearDownWhenIdle();
    }
}

void CGame::_Tick(float deltaTime, float /*unscaledDeltaTime*/) {
    RunTick([&] {
        _UpdateResolution();
        NetworkManager::Tick();
        deltaTimeWithoutBattleWorldTimeScale = WorldScale() * deltaTime;
        m_machine->Update(deltaTimeWithoutBattleWorldTimeScale);
        GameEventManager::Instance().Tick();
    });
}

void CGame::_LateTick(float deltaTime, float /*unscaledDeltaTime*/) {
    RunTick([&] {
        SfxMgr->Tick(deltaTime, WorldScale());
        AudioMgr->Tick(deltaTime);
        m_machine->LateUpdate(WorldScale() * deltaTime);
        if (uiModelMgr) {
            uiModelMgr->Tick(WorldScale() * deltaTime);
        }
        Torvik::Lua::LuaAssetHelper::Instance().LateTick(deltaTime);
    });
}

void CGame::_FixedTick(float /*step*/, FP fixedStep) {
    RunTick([&] { m_machine->FixedTick(fixedStep); });
}

void CGame::_UpdateResolution() {
    resolutionScale = Framework::Utils::EngineEx::ResolutionScale();
}

void CGame::ChangeState(std::string_view state, Parameter enterParam, Parameter exitParams) {
    Base::Require(m_machine, "the game's state machine").ChangeState(state, enterParam, false, exitParams);
}

void CGame::DisposeMaze() {
    Base::Require(SfxMgr, "the game's effect manager").StopAllSfx();
    Base::Require(AudioMgr, "the game's audio manager").StopAllSounds();
}

float CGame::GetBattleTimeScale() const {
    return WorldScale() * Base::Require(battleTimeScaler, "the battle time scaler").timeScale;
}

FP CGame::GetFPBattleTimeScale() const {
    const FP worldScale = paused ? FP::_0 : deltaTimeScaleFixed;
    return worldScale * Base::Require(battleTimeScaler, "the battle time scaler").timeScaleFixed();
}

std::shared_ptr<Binding::LuaTable> CGame::LuaBattleProxy() {
    if (!m_BattleProxy && LuaScriptMgr::IsValid()) {
        m_BattleProxy = LuaScriptMgr::GetMainState()->GetTable("BattleProxy");
    }
    return m_BattleProxy;
}

}  // namespace Gameplay
