/*
 * Forwards the utility's calls to the script state, the log, the running game, the event manager
 * and the audio manager. The four script calls all end in `CallFunctionLazy`, the one place that
 * checks whether there is a script state. The calls that steer the game go through `Game`, which
 * throws if there is none. Sound goes straight to the audio manager, with background and
 * environmental music started and stopped by separate functions.
 */
#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "media/audio/audio_manager.h"
#include "script/host/lua_script_mgr.h"
#include "shell/game/c_game.h"
#include "shell/util/util.h"

namespace Torvik::Lua::Util {
namespace {

using Framework::Audio::AudioManager;

Gameplay::CGame& Game() {
    // The instance is looked up on every call and not stored, so no reference outlives a game that
    // has been replaced.
    return Base::Require(Gameplay::CGame::Instance(), "the game");
}

}  // namespace

void CallFunction(Text name, Arguments arguments) {
    // The results are dropped, and with them the sign that nothing was called, so a caller who
    // must know should use the lazy form.
    CallFunctionLazy(name, arguments);
}

std::optional<Base::Value::List> CallFunctionLazy(Text name, Arguments arguments) {
    // The order matters: the conditional reaches `Instance` only when `IsValid` has confirmed a
    // state. Otherwise the caller gets `nullopt`, not an empty list.
    return LuaScriptMgr::IsValid() ? LuaScriptMgr::Instance().CallFunctionLazy(name, arguments) : std::nullopt;
}

void CallMethod(Text module, Text name, Arguments arguments) {
    CallMethodLazy(module, name, arguments);
}

std::optional<Base::Value::List> CallMethodLazy(Text module, Text name, Arguments arguments) {
    // The two names are joined with a dot, so module "Shop" and name "Open" arrive as the single
    // name "Shop.Open".
    return CallFunctionLazy(module + "." + name, arguments);
}

void Log(Text text) {
    Base::Log(Base::LogKind::Info, text);
}

void LogWarning(Text text) {
    Base::Log(Base::LogKind::Warning, text);
}

void LogError(Text text) {
    Base::Log(Base::LogKind::Error, text);
}

void GoToLogin() {
    Game().GoToLogin();
}

void GoToHome(Parameter enterParam, Parameter exitParams) {
    Game().GoToHome(enterParam, exitParams);
}

void GoToBattle(Parameter battleContext, Parameter exitParams) {
    Game().GoToBattle(battleContext, exitParams);
}

void GoToCharacter(Parameter characterContext, Parameter exitParams) {
    Game().GoToCharacter(characterContext, exitParams);
}

void GoToMaze(Parameter mazeContext, Parameter exitParams) {
    Game().GoToMaze(mazeContext, exitParams);
}

void GoToSummon() {
    // Scripts have no parameter to give for this destination or the next two, so a default one is
    // passed on.
    Game().GoToSummon({});
}

void GoToDungeons() {
    Game().GoToDungeons({});
}

void GoToNewWorld() {
    Game().GoToNewWorld({});
}

void DisposeMaze() {
    Game().DisposeMaze();
}

void DispatchNotiCenterBool(Text name, bool value) {
    // The dispatcher belongs to the game, so even this plain notification throws while no game
    // exists.
    Game().notiCenter->Dispatch<bool>(name, value);
}

void SetChatBadWordsFilter(bool enabled) {
    // This goes to the event manager and not through `Game`, so it does not depend on a running
    // game.
    GameEventManager::Instance().SendEvent("C_UI_CHAT_DABWORDS_FILTER", {enabled});
}

int PlaySound(Text path, Text group, const std::optional<std::string>& tag, bool looping, float volume, float speed,
              double startTime) {
    const auto player =
        AudioManager::Instance().PlaySound(path, group, tag.value_or(""), looping, volume, speed, startTime, 0, 0);
    // A null player becomes -1, so callers get a plain number and never have to handle a player
    // object.
    return player ? player->ID : -1;
}

void StopSound(int playerId) {
    AudioManager::Instance().StopSound(playerId, 0);
}

void StopSoundByTag(const std::optional<std::string>& tag) {
    // The type of the first argument picks the overload: text stops by tag here, while the number
    // in `StopSound` stops by player id.
    AudioManager::Instance().StopSound(tag.value_or(""), 0);
}

void StopAllSounds() {
    AudioManager::Instance().StopAllSounds();
}

void PlayBGM(Text path, float transitionTime, float volume, float speed, double startTime) {
    AudioManager::Instance().PlayBGM(path, transitionTime, volume, speed, startTime);
}

Engine::Handle<Engine::SoundClip> PlayBGMSync(Text path, float transitionTime, float volume, float speed,
                                              double startTime) {
    return AudioManager::Instance().PlayBGMSync(path, transitionTime, volume, speed, startTime);
}

void StopBGM(float transitionTime) {
    AudioManager::Instance().StopBGM(transitionTime);
}

// Has its own counterpart in `StopEnvBGM`; `StopBGM` calls a different function of the audio
// manager.
void PlayEnvBGM(Text path, float transitionTime, float volume, float speed, double startTime) {
    AudioManager::Instance().PlayEnvironmental(path, transitionTime, volume, speed, startTime);
}

void StopEnvBGM(float transitionTime) {
    AudioManager::Instance().StopEnvironmental(transitionTime);
}

}  // namespace Torvik::Lua::Util
