/*
 * Registers the path builders and the fixed content names with a type registry, under the names
 * they have in C++. RegisterPathTypes is the entry point and runs two independent steps, one for
 * each class. The constants and patterns stay defined in their headers; this code only lists them.
 */
#include "resources/paths/asset_path_consts.h"
#include "resources/paths/asset_path_helper.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

// The builders are function objects, not static methods, so what is passed is the object itself.
// Their argument counts differ: the two animation builders for battle and showcase actors, and the
// offset one, take a group and a name, while the others take a single name or number.
void RegisterBuilders(Base::TypeRegistry& types) {
    using Helper = CAssetPathHelper;
    // Each name is a string separate from the member it stands for, so renaming a member in C++
    // leaves the registered name as it was. The list now covers every pattern of the helper; a new
    // one is not picked up by itself and needs its own line.
    types.Class<Helper>("CAssetPathHelper")
        .Doc("Builds the resource paths of the battle's actors, animations and effects.")
        .Static("GetBattleActorAnimPath", Helper::GetBattleActorAnimPath)
        .Static("GetBattleActorAnimOffsetPath", Helper::GetBattleActorAnimOffsetPath)
        .Static("GetBattleActorPrefabPath", Helper::GetBattleActorPrefabPath)
        .Static("GetBattleArtifactPrefabPath", Helper::GetBattleArtifactPrefabPath)
        .Static("GetBattleCardPath", Helper::GetBattleCardPath)
        .Static("GetBattleCutscenePath", Helper::GetBattleCutscenePath)
        .Static("GetMythicalBattlePath", Helper::GetMythicalBattlePath)
        .Static("GetShowcaseActorAnimPath", Helper::GetShowcaseActorAnimPath)
        .Static("GetShowcaseActorPrefabPath", Helper::GetShowcaseActorPrefabPath)
        .Static("GetShowcaseActorPhotostudioPath", Helper::GetShowcaseActorPhotostudioPath)
        .Static("GetShowcaseActorShowupPath", Helper::GetShowcaseActorShowupPath)
        .Static("GetMythicalShowcasePath", Helper::GetMythicalShowcasePath)
        .Static("GetDeclarationXmlFilePath", Helper::GetDeclarationXmlFilePath)
        .Static("GetActorExtraDeclarationXmlName", Helper::GetActorExtraDeclarationXmlName)
        .Static("GetElfExtraDeclarationXmlName", Helper::GetElfExtraDeclarationXmlName)
        .Static("GetBadWordsFilePath", Helper::GetBadWordsFilePath)
        .Static("GetActorHeadIcon", Helper::GetActorHeadIcon)
        .Static("GetMythicalAnimalsHeadIcon", Helper::GetMythicalAnimalsHeadIcon)
        .Static("GetMythicalAnimalsFrameIcon", Helper::GetMythicalAnimalsFrameIcon)
        .Static("GetHeroCardIcon", Helper::GetHeroCardIcon)
        .Static("GetSkillIcon", Helper::GetSkillIcon)
        .Static("GetEquipmentIcon", Helper::GetEquipmentIcon)
        .Static("GetRunestoneIcon", Helper::GetRunestoneIcon)
        .Static("GetTalentIcon", Helper::GetTalentIcon)
        .Static("GetHeadFrame", Helper::GetHeadFrame);
}

// Fixed values go in as constants. The five sounds go in as static properties, because each is a
// callable whose result can change once the scripts supply a path.
void RegisterConstants(Base::TypeRegistry& types) {
    using Consts = CAssetPathConsts;
    // COMMON_ANIMS, COMMON_SFXS and SFX_SIZE_FIXS are arrays, registered through the same call as
    // the single texts. As with the builders, a constant added to the header has to be added here
    // as well.
    types.Class<Consts>("CAssetPathConsts")
        .Doc("The names of the battle's standard animations.")
        .Constant("ANIM_STAND_LOOP", Consts::ANIM_STAND_LOOP)
        .Constant("ANIM_MOVE_LOOP", Consts::ANIM_MOVE_LOOP)
        .Constant("ANIM_HURT", Consts::ANIM_HURT)
        .Constant("ANIM_KNOCKAWAY", Consts::ANIM_KNOCKAWAY)
        .Constant("ANIM_LIE_LOOP", Consts::ANIM_LIE_LOOP)
        .Constant("ANIM_GETUP", Consts::ANIM_GETUP)
        .Constant("ANIM_DIE", Consts::ANIM_DIE)
        .Constant("ANIM_DIE_LYING", Consts::ANIM_DIE_LYING)
        .Constant("ANIM_STUN_LOOP", Consts::ANIM_STUN_LOOP)
        .Constant("ANIM_TRIAL_BOSS_STAND_LOOP", Consts::ANIM_TRIAL_BOSS_STAND_LOOP)
        .Constant("ANIM_TRIAL_BOSS_JUMP_IN", Consts::ANIM_TRIAL_BOSS_JUMP_IN)
        .Constant("ANIM_TRIAL_BOSS_GOUND_STAND_LOOP", Consts::ANIM_TRIAL_BOSS_GOUND_STAND_LOOP)
        .Constant("ANIM_TRIAL_BOSS_DIE", Consts::ANIM_TRIAL_BOSS_DIE)
        .Constant("COMMON_ANIMS", Consts::COMMON_ANIMS)
        .Constant("KNOCK_AWAY_LAND_EFFECT", Consts::KNOCK_AWAY_LAND_EFFECT)
        .Constant("COMMON_SFXS", Consts::COMMON_SFXS)
        .Constant("SFX_SIZE_FIXS", Consts::SFX_SIZE_FIXS)
        .Constant("UI_BATTLE", Consts::UI_BATTLE)
        .Constant("MAZE_SHADOW_DEFAULT_CHESSMAN", Consts::MAZE_SHADOW_DEFAULT_CHESSMAN)
        .Constant("MAZE_PERFORMANCE_TRAIL_SFX", Consts::MAZE_PERFORMANCE_TRAIL_SFX)
        .StaticProperty("MAZE_PACE_SOUND", Consts::MAZE_PACE_SOUND)
        .StaticProperty("SOUND_CAST_ULT", Consts::SOUND_CAST_ULT)
        .StaticProperty("BGM_LOGIN", Consts::BGM_LOGIN)
        .StaticProperty("BGM_HOME", Consts::BGM_HOME)
        .StaticProperty("BGM_TRIAL", Consts::BGM_TRIAL);
}

}  // namespace

// Needs a registry that outlives the call only as far as its caller does; neither step depends on
// the other's result, so their order is free.
void RegisterPathTypes(Base::TypeRegistry& types) {
    RegisterBuilders(types);
    RegisterConstants(types);
}

}  // namespace Ilvo
