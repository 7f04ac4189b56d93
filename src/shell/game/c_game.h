#pragma once

#include <memory>
#include <string_view>

#include "base/value.h"
#include "core/notifications/noti_center.h"
#include "core/singletons/singleton.h"
#include "core/states/state_machine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "fixedpoint/fp.h"
#include "script/tools/battle_time_scaler.h"
#include "script/tools/c_object_pool.h"
#include "shell/game/game_states.h"

namespace Binding {
class LuaTable;
}
namespace Framework::Audio {
class AudioManager;
}
namespace Framework::Sfx {
class SfxManager;
}
namespace Gameplay::Character {
class CCharacterUIModelMgr;
}
namespace Torvik::Lua {
class LuaScriptMgr;
}

namespace Gameplay {

/// The running game: its states, its pause and time scale, and the order in which each frame drives the network, the
/// states, the game events, the effects, the sound and the hero models of the UI. The scripts call `CreateInstance` and
/// `Init`, and then add their states to `m_machine`. Main thread only.
class CGame : public Framework::Utils::NonEngine::LazySingleton<CGame> {
public:
    using Parameter = const Base::Value&;
    using Pool = CObjectPool<Engine::SceneObject>;

    /// True from `Init` to `Dispose`.
    [[nodiscard]] static bool isValid() noexcept { return s_isValid; }

    /// Once. Throws without a launcher, whose frame events the game runs on, and without the audio manager's mixer.
    void Init();
    /// Calls the scripts' `ExitGameState`, and ends the effects, the sound, the scripts and the network sessions.
    /// Called from a script or from inside one of the game's ticks, it does so once those have returned.
    void Dispose() override;

    /// Does nothing for the current state, and for a name that no state has.
    void ChangeState(std::string_view state, Parameter enterParam = {}, Parameter exitParams = {});
    void GoToLogin() { ChangeState(E_Game_State::LOGIN_LOADING); }
    void GoToHome(Parameter enter, Parameter exit) { ChangeState(E_Game_State::HOME_LOADING, enter, exit); }
    void GoToCharacter(Parameter enter, Parameter exit) { ChangeState(E_Game_State::CHARACTER_LOADING, enter, exit); }
    void GoToBattle(Parameter enter, Parameter exit) { ChangeState(E_Game_State::BATTLE_LOADING, enter, exit); }
    void GoToMaze(Parameter enter, Parameter exit) { ChangeState(E_Game_State::MAZE_LOADING, enter, exit); }
    void GoToTrial(Parameter enter, Parameter exit) { ChangeState(E_Game_State::TRIAL_LOADING, enter, exit); }
    void GoToSummon(Parameter exit) { ChangeState(E_Game_State::SUMMON_LOADING, {}, exit); }
    void GoToDungeons(Parameter exit) { ChangeState(E_Game_State::DUNGEONS_LOADING, {}, exit); }
    /// The one feature that is entered without its loading state.
    void GoToNewWorld(Parameter exit) { ChangeState(E_Game_State::WORLD, {}, exit); }

    /// Both stop every effect and every sound but the music.
    void DisposeMaze();
    void SleepMaze() { DisposeMaze(); }

    /// The world's scale times the battle's; 0 while paused.
    [[nodiscard]] float GetBattleTimeScale() const;
    [[nodiscard]] float totalTimeScaleWithPaused() const { return GetBattleTimeScale(); }
    [[nodiscard]] FixedPoint::FP GetFPBattleTimeScale() const;

    /// The scripts' global `BattleProxy`, kept once it has been found; null until then.
    [[nodiscard]] std::shared_ptr<Binding::LuaTable> LuaBattleProxy();

    // Null until `Init`.
    std::shared_ptr<Framework::Sfx::SfxManager> SfxMgr;
    std::shared_ptr<Framework::Audio::AudioManager> AudioMgr;
    std::shared_ptr<Torvik::Lua::LuaScriptMgr> LuaMgr;
    std::shared_ptr<Character::CCharacterUIModelMgr> uiModelMgr;
    std::shared_ptr<Framework::SM::StateMachine> m_machine;
    std::shared_ptr<Battle::BattleTimeScaler> battleTimeScaler;

    /// For the scripts to fill. `Dispose` releases only the second.
    const std::shared_ptr<Pool> MazePool = std::make_shared<Pool>();
    const std::shared_ptr<Pool> ShowcasePool = std::make_shared<Pool>();
    const std::shared_ptr<Framework::Noti::NotiCenter> notiCenter = std::make_shared<Framework::Noti::NotiCenter>();

    /// That of the boot scene's "UICamera_Front", if it has one.
    Engine::Handle<Engine::Camera> uiCamera_front;
    /// For the scripts to set.
    Engine::Handle<Engine::Camera> uiCamera_back;
    /// From pixels to the units of a 1920 x 1080 layout, as of the last tick.
    float resolutionScale = 0.0f;
    /// The screen's width over its height at `Init`, rounded down.
    float resolutionRatio = 0.0f;

    /// Stops the states' updates and the effects, but neither the fixed ticks nor the sound.
    bool paused = false;
    /// The world's time scale, and its twin for battle logic. Neither is derived from the other.
    float deltaTimeScale = 1.0f;
    FixedPoint::FP deltaTimeScaleFixed = FixedPoint::FP::_1;
    /// The last tick's length in world time.
    float deltaTimeWithoutBattleWorldTimeScale = 0.0f;

private:
    [[nodiscard]] float WorldScale() const noexcept { return paused ? 0.0f : deltaTimeScale; }

    void _InitConfig();
    void _InitLifetimeCallback();
    void _ClearLifetimeCallback();
    void _UpdateResolution();
    void TearDownWhenIdle();
    void TearDown();

    /// Runs a tick, and then a `Dispose` that was called during it.
    template <class Steps>
    void RunTick(Steps steps);
    void _Tick(float deltaTime, float unscaledDeltaTime);
    void _LateTick(float deltaTime, float unscaledDeltaTime);
    void _FixedTick(float step, FixedPoint::FP fixedStep);

    static inline bool s_isValid = false;

    std::shared_ptr<Binding::LuaTable> m_BattleProxy;
    bool m_ticking = false;
    bool m_disposed = false;
};

}  // namespace Gameplay
