#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fixedpoint/fp.h"

namespace Gameplay {

/// The logic step, and the names of the game's scenes. Main thread only.
struct GP_Consts {
    static constexpr FixedPoint::FP FIXED_LOGIC_INTERVAL = FixedPoint::FP::_0_05;
    /// The same in milliseconds.
    static constexpr int FIXED_LOGIC_INTERVAL_32 = 50;
    static constexpr std::string_view ENTRY_SCENE_NAME = "Entry";

    /// The scene that the data table "global_scene" gives for an id. The table is read once, at the first call that
    /// succeeds; a repeated id in it throws.
    [[nodiscard]] static std::optional<std::string> Get_SCENE_NAME(int id);

    /// A scene that the game knows by name. Calling it gives the table's name, or else `fallback`.
    struct SceneName {
        [[nodiscard]] std::string operator()() const;

        int id;
        std::string_view fallback;
    };
    static constexpr SceneName MAIN_CITY_SCENE_NAME{1, "interface02_MainCity"};
    static constexpr SceneName CHARACTER_SCENE_NAME{2, "interface01_character"};
    static constexpr SceneName TABLE_SCENE_NAME{3, "interface02_Table"};
    static constexpr SceneName ARENA_SCENE_NAME{4, "D01_1Arena01"};
    static constexpr SceneName CARD_SCENE_NAME{5, "interface02_Card"};
    static constexpr SceneName ENTRUST_BOUNTY_SCENE_NAME{6, "interface02_EntrustBounty"};
    static constexpr SceneName DUNGEONS_ENTRY_SCENE_NAME{7, "interface01_dungeonEnter"};
    static constexpr SceneName DUNGEONS_TOWER_SCENE_NAME{8, "interface01_dungeon"};
    static constexpr SceneName TRIAL_SCENE_NAME{9, "D01_0Trial"};
    static constexpr SceneName MAIN_STAGE_SCENE_NAME{10, "interface02_MainStageBook"};
    static constexpr SceneName TABLE_EVENT_SCENE_NAME{11, "interface02_TableEvent"};
    static constexpr SceneName PLAYERCARD_SCENE_NAME{12, "interface02_PlayerCard"};
    static constexpr SceneName EQUIP_DETAIL_SCENE_NAME{13, "interface01_weaponry"};
    static constexpr SceneName NEW_WORLD_SCENE_NAME{14, "W01_0mapDesert"};
};

}  // namespace Gameplay
