/*
 * Holds fixed animation names, prefab paths and sounds as compile-time constants. Plain text is
 * used as it stands, while a sound is an object to be called, which looks up its path anew at each
 * call.
 */
#pragma once

#include <array>
#include <string>

/// A sound that the scripts choose in their table "UISound", with the path that serves until they do. Main thread only.
struct ScriptedSound {
    // Both pointers are borrowed, so they must outlive the object; the constants below use string
    // literals, which last for the whole run.
    const char* key;
    const char* builtIn;

    [[nodiscard]] std::string operator()() const;
};

/// The names and paths of fixed pieces of content.
struct CAssetPathConsts {
    using Text = const char*;

    // The ANIM_ values are bare clip names, without folder or extension.
    static constexpr Text ANIM_STAND_LOOP = "stand_loop";
    static constexpr Text ANIM_MOVE_LOOP = "move_loop";
    static constexpr Text ANIM_HURT = "hurt";
    static constexpr Text ANIM_KNOCKAWAY = "knockaway";
    static constexpr Text ANIM_LIE_LOOP = "lie_loop";
    static constexpr Text ANIM_GETUP = "getup";
    static constexpr Text ANIM_DIE = "die";
    static constexpr Text ANIM_DIE_LYING = "die_lying";
    static constexpr Text ANIM_STUN_LOOP = "stun_loop";
    static constexpr Text ANIM_TRIAL_BOSS_STAND_LOOP = "trial_stand_loop";
    static constexpr Text ANIM_TRIAL_BOSS_JUMP_IN = "trial_showtime";
    static constexpr Text ANIM_TRIAL_BOSS_GOUND_STAND_LOOP = "trial_ground_stand_loop";
    static constexpr Text ANIM_TRIAL_BOSS_DIE = "trial_die";
    // Leaves out the four trial boss clips.
    static constexpr std::array COMMON_ANIMS{ANIM_STAND_LOOP, ANIM_MOVE_LOOP, ANIM_HURT,
                                             ANIM_KNOCKAWAY,  ANIM_LIE_LOOP,  ANIM_GETUP,
                                             ANIM_DIE,        ANIM_DIE_LYING, ANIM_STUN_LOOP};

    static constexpr Text KNOCK_AWAY_LAND_EFFECT = "Assets/InBundle/Battle/Sfx/public/ep_public_dust_01.prefab";
    // The element type is spelled out because an empty list gives the compiler nothing to deduce
    // it from.
    static constexpr std::array<Text, 0> COMMON_SFXS{};
    // Name endings, not paths. Both literals decay to `const char*`, so their different lengths
    // don't matter.
    static constexpr std::array SFX_SIZE_FIXS{"_normal", "_large"};
    static constexpr Text UI_BATTLE = "Assets/InBundle/UI/Prefabs/battle/Panel_Battle_UI.prefab";
    static constexpr Text MAZE_SHADOW_DEFAULT_CHESSMAN = "Assets/InBundle/Maze/Chessman/chessman_unknown.prefab";
    static constexpr Text MAZE_PERFORMANCE_TRAIL_SFX = "Assets/InBundle/Maze/Sfx/ep_maze_npc_trailfly_01.prefab";

    // Calling `MAZE_PACE_SOUND()` gives the scripts' path for "FX_raid_walk", or the .wav here if
    // they have none.
    static constexpr ScriptedSound MAZE_PACE_SOUND{"FX_raid_walk", "Assets/InBundle/Maze/Sound/FX_raid_walk.wav"};
    static constexpr ScriptedSound SOUND_CAST_ULT{"FX_cast_ult", "Assets/InBundle/UI/Sound/FX_battle_ult.wav"};
    static constexpr ScriptedSound BGM_LOGIN{"BGM_LOGIN", "Assets/InBundle/Battle/Bgm/BGM_menu_01.ogg"};
    static constexpr ScriptedSound BGM_HOME{"BGM_HOME", "Assets/InBundle/Battle/Bgm/BGM_menu_02.ogg"};
    static constexpr ScriptedSound BGM_TRIAL{"BGM_TRIAL", "Assets/InBundle/Battle/Bgm/BGM_trial_01.ogg"};
};
