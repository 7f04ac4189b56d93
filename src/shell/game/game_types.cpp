#include "shell/game/game_types.h"

#include "media/audio/audio_manager.h"
#include "media/effects/sfx_manager.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "script/host/lua_script_mgr.h"
#include "shell/game/c_game.h"

namespace Gameplay {

void RegisterGameTypes(Base::TypeRegistry& types) {
    auto states = types.Namespace("Gameplay.E_Game_State").Doc("The names of the game's states.");
    for (const std::string_view state : E_Game_State::kAll) {
        states.Constant(state, state);
    }

    types.Class<CGame>("Gameplay.CGame")
        .Doc("The running game: states, pause, time scale, and what each frame drives.")
        .Static("CreateInstance", &CGame::CreateInstance)
        .StaticProperty("Instance", &CGame::Instance)
        .StaticProperty("isValid", &CGame::isValid)
        .ReadOnly("SfxMgr", &CGame::SfxMgr)
        .ReadOnly("AudioMgr", &CGame::AudioMgr)
        .ReadOnly("LuaMgr", &CGame::LuaMgr)
        .ReadOnly("uiModelMgr", &CGame::uiModelMgr)
        .ReadOnly("m_machine", &CGame::m_machine)
        .ReadOnly("battleTimeScaler", &CGame::battleTimeScaler)
        .ReadOnly("MazePool", &CGame::MazePool)
        .ReadOnly("ShowcasePool", &CGame::ShowcasePool)
        .ReadOnly("notiCenter", &CGame::notiCenter)
        .ReadOnly("LuaBattleProxy", &CGame::LuaBattleProxy)
        .ReadOnly("totalTimeScaleWithPaused", &CGame::totalTimeScaleWithPaused)
        .Property("uiCamera_front", &CGame::uiCamera_front)
        .Property("uiCamera_back", &CGame::uiCamera_back)
        .Property("resolutionScale", &CGame::resolutionScale)
        .Property("resolutionRatio", &CGame::resolutionRatio)
        .Property("paused", &CGame::paused)
        .Property("deltaTimeScale", &CGame::deltaTimeScale)
        .Property("deltaTimeScaleFixed", &CGame::deltaTimeScaleFixed)
        .Property("deltaTimeWithoutBattleWorldTimeScale", &CGame::deltaTimeWithoutBattleWorldTimeScale)
        .Method("Init", &CGame::Init)
        .Method("Dispose", &CGame::Dispose)
        .Method("ChangeState", &CGame::ChangeState, {nullptr, nullptr})
        .Names({"state", "enterParam", "exitParams"})
        .Method("GoToLogin", &CGame::GoToLogin)
        .Method("GoToHome", &CGame::GoToHome, {nullptr, nullptr})
        .Method("GoToCharacter", &CGame::GoToCharacter, {nullptr, nullptr})
        .Method("GoToBattle", &CGame::GoToBattle, {nullptr, nullptr})
        .Method("GoToMaze", &CGame::GoToMaze, {nullptr, nullptr})
        .Method("GoToTrial", &CGame::GoToTrial, {nullptr, nullptr})
        .Method("GoToSummon", &CGame::GoToSummon, {nullptr})
        .Method("GoToDungeons", &CGame::GoToDungeons, {nullptr})
        .Method("GoToNewWorld", &CGame::GoToNewWorld, {nullptr})
        .Method("DisposeMaze", &CGame::DisposeMaze)
        .Method("SleepMaze", &CGame::SleepMaze)
        .Method("GetBattleTimeScale", &CGame::GetBattleTimeScale)
        .Method("GetFPBattleTimeScale", &CGame::GetFPBattleTimeScale);
}

}  // namespace Gameplay
