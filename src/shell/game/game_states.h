#pragma once

#include <array>
#include <string_view>

/// The names under which the scripts add the game's states. A feature is entered through its loading state.
namespace Gameplay::E_Game_State {

inline constexpr std::string_view INITIALIZE = "INITIALIZE";
inline constexpr std::string_view LOGIN = "LOGIN";
inline constexpr std::string_view LOGIN_LOADING = "LOGIN_LOADING";
inline constexpr std::string_view HOME = "HOME";
inline constexpr std::string_view HOME_LOADING = "HOME_LOADING";
inline constexpr std::string_view BATTLE = "BATTLE";
inline constexpr std::string_view BATTLE_LOADING = "BATTLE_LOADING";
inline constexpr std::string_view CHARACTER = "CHARACTER";
inline constexpr std::string_view CHARACTER_LOADING = "CHARACTER_LOADING";
inline constexpr std::string_view MAZE = "MAZE";
inline constexpr std::string_view MAZE_LOADING = "MAZE_LOADING";
inline constexpr std::string_view TRIAL_LOADING = "TRIAL_LOADING";
inline constexpr std::string_view SUMMON_LOADING = "SUMMON_LOADING";
inline constexpr std::string_view SUMMON = "SUMMON";
inline constexpr std::string_view DUNGEONS_LOADING = "DUNGEONS_LOADING";
inline constexpr std::string_view DUNGEONS = "DUNGEONS";
inline constexpr std::string_view WORLD_LOADING = "WORLD_LOADING";
inline constexpr std::string_view WORLD = "WORLD";

inline constexpr std::array kAll{INITIALIZE,     LOGIN,     LOGIN_LOADING,     HOME,     HOME_LOADING,  BATTLE,
                                 BATTLE_LOADING, CHARACTER, CHARACTER_LOADING, MAZE,     MAZE_LOADING,  TRIAL_LOADING,
                                 SUMMON_LOADING, SUMMON,    DUNGEONS_LOADING,  DUNGEONS, WORLD_LOADING, WORLD};

}  // namespace Gameplay::E_Game_State
