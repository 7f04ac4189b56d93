/*
 * Publishes the two preference classes to scripts through the type registry.
 * `RegisterPreferenceTypes` is the way in and registers each class in turn: `CGameSetting`
 * entirely as static members, `GP_Prefs` as an instance reached through "Instance". The strings
 * are the names that scripts use, so changing one breaks the scripts that mention it, even where
 * the spelling is odd. Nothing here holds state; reads and writes go straight to the two classes.
 */
#include "script/preferences/preference_types.h"

#include "base/type_registry.h"
#include "script/preferences/c_game_setting.h"
#include "script/preferences/gp_prefs.h"

namespace {

using Gameplay::CGameSetting;
using Gameplay::GP_Prefs;

// The fields are exposed directly, so a script that assigns to "Volume_BGM" gets neither clamping
// nor a change in the mixer until a setter or "ApplySettings" runs. "IniFilePath" needs its own
// setter because the getter is a function; the lambda assigns through the reference it returns.
// "CurLanguage" and "CurLanguage_Code" are given no setter, as the choice is stored elsewhere. The
// last entry's list supplies an argument for scripts that pass no language.
void RegisterSettings(Base::TypeRegistry& types) {
    types.Class<CGameSetting>("Gameplay.CGameSetting")
        .Doc("The player's options for this device, kept in a settings file.")
        .StaticProperty("IniFilePath", &CGameSetting::IniFilePath,
                        [](const std::string& path) { CGameSetting::IniFilePath() = path; })
        .StaticProperty("CurLanguage", &CGameSetting::CurLanguage)
        .StaticProperty("CurLanguage_Code", &CGameSetting::CurLanguage_Code)
        .StaticField("IsLuaProfiler", &CGameSetting::IsLuaProfiler)
        .StaticField("Volume_Efect_Fix", &CGameSetting::Volume_Efect_Fix)
        .StaticField("Volume_BGM_Fix", &CGameSetting::Volume_BGM_Fix)
        .StaticField("Volume_Voice_Fix", &CGameSetting::Volume_Voice_Fix)
        .StaticField("Volume_Effect", &CGameSetting::Volume_Effect)
        .StaticField("Volume_BGM", &CGameSetting::Volume_BGM)
        .StaticField("Volume_Voice", &CGameSetting::Volume_Voice)
        .StaticField("ShowTouchSfx", &CGameSetting::ShowTouchSfx)
        .StaticField("PowerSaveMode", &CGameSetting::PowerSaveMode)
        .StaticField("Battle_DisplayHealthBar", &CGameSetting::Battle_DisplayHealthBar)
        .StaticField("Battle_DisplayText", &CGameSetting::Battle_DisplayText)
        .StaticField("Battle_UnitCastUlt", &CGameSetting::Battle_UnitCastUlt)
        .StaticField("Battle_HeroVoice", &CGameSetting::Battle_HeroVoice)
        .StaticField("HighDetails", &CGameSetting::HighDetails)
        .StaticField("PlayVideo", &CGameSetting::PlayVideo)
        .Static("LoadSettingData", &CGameSetting::LoadSettingData)
        .Static("SaveSettingData", &CGameSetting::SaveSettingData)
        .Static("DeleteSettingData", &CGameSetting::DeleteSettingData)
        .Static("JustSeekBGMVolumeFromIniFile", &CGameSetting::JustSeekBGMVolumeFromIniFile)
        .Static("SetDefaultSettings", &CGameSetting::SetDefaultSettings)
        .Static("ApplySettings", &CGameSetting::ApplySettings)
        .Static("SetVolume_Effect", &CGameSetting::SetVolume_Effect)
        .Static("SetVolume_BGM", &CGameSetting::SetVolume_BGM)
        .Static("SetVolume_Voice", &CGameSetting::SetVolume_Voice)
        .Static("SetPowerSaveMode", &CGameSetting::SetPowerSaveMode)
        .Static("SetTouchSfxActive", &CGameSetting::SetTouchSfxActive)
        .Static("SetCurrentLanguage", &CGameSetting::SetCurrentLanguage, {""});
}

/// Scripts see an option as a property.
template <class T>
void AddOption(Base::TypeBuilder<GP_Prefs>& type, std::string_view name, GP_Prefs::Option<T> option) {
    // The type of the option picks the integer or the flag overload of `Get` and `Set`. The
    // lambdas outlive this call, so they hold the option by value; its key points to a string
    // literal, which lasts for the whole run.
    type.Property(
        name, [option](const GP_Prefs& prefs) { return prefs.Get(option); },
        [option](GP_Prefs& prefs, T value) { prefs.Set(option, value); });
}

void RegisterPrefs(Base::TypeRegistry& types) {
    // The builder gets a name because `AddOption`, a free function, cannot join the chain and
    // needs something to refer to.
    auto type = types.Class<GP_Prefs>("Gameplay.GP_Prefs")
                    .Doc("Preferences that each of a player's characters has for itself.");
    // The constants carry the stored texts, not their own names: "BATTLE_ULT_MODE" yields
    // "BATTLE_UIL_MODE". Scripts that build on the constants therefore reach the same preferences
    // as the options. A pointer to a member function does not carry C++ default arguments, so
    // those meant for scripts are listed here: for the three custom setters, no character id and
    // no flush, which means the plain key.
    type.StaticProperty("Instance", &GP_Prefs::Instance)
        .Constant("KEY_CHARID_FORMATER", GP_Prefs::KEY_CHARID_FORMATER)
        .Constant("KEY_ACTOR_FORMATER", GP_Prefs::KEY_ACTOR_FORMATER)
        .Constant("BATTLE_SPEED_LEVEL", GP_Prefs::BATTLE_SPEED_LEVEL)
        .Constant("TOTAL_AUTO_CAST_ULT", GP_Prefs::TOTAL_AUTO_CAST_ULT)
        .Constant("BATTLE_CAMERA_IDX", GP_Prefs::BATTLE_CAMERA_IDX)
        .Constant("SINGLE_AUTO_CAST_ULT", GP_Prefs::SINGLE_AUTO_CAST_ULT)
        .Constant("BATTLE_ULT_MODE", GP_Prefs::BATTLE_ULT_MODE)
        .Constant("FIRST_TIME_PUSH_TIME_SCALE_BTN_IN_STAGE", GP_Prefs::FIRST_TIME_PUSH_TIME_SCALE_BTN_IN_STAGE)
        .Constant("FIRST_TIME_PUSH_AUTO_ULT_BTN_IN_STAGE", GP_Prefs::FIRST_TIME_PUSH_AUTO_ULT_BTN_IN_STAGE)
        .Constant("FIRST_TIME_PUSH_ULT_CAMERA_BTN_IN_STAGE", GP_Prefs::FIRST_TIME_PUSH_ULT_CAMERA_BTN_IN_STAGE)
        .Property("SP_GP_STATES", &GP_Prefs::SP_GP_STATES)
        .Method("SetCustomInt", &GP_Prefs::SetCustomInt, {nullptr, false})
        .Method("SetCustomBool", &GP_Prefs::SetCustomBool, {nullptr, false})
        .Method("SetCustomString", &GP_Prefs::SetCustomString, {nullptr, false})
        .Method("GetCustomInt", &GP_Prefs::GetCustomInt)
        .Method("GetCustomBool", &GP_Prefs::GetCustomBool)
        .Method("GetCustomString", &GP_Prefs::GetCustomString)
        .Method("IsActorAutoCastUlt", &GP_Prefs::IsActorAutoCastUlt)
        .Method("SetActorAutoCastUlt", &GP_Prefs::SetActorAutoCastUlt)
        .Method("ClearAll", &GP_Prefs::ClearAll)
        .Method("Dispose", &GP_Prefs::Dispose);
    // A script that reads "speedLevel" while the character "42" is current gets the value of
    // "BATTLE_SPEED_LEVEL_42", or 1 if there is none. Assigning to any of these properties flushes
    // the preferences at once, unlike the custom setters with their defaults.
    AddOption(type, "speedLevel", GP_Prefs::speedLevel);
    AddOption(type, "battleCameraIdx", GP_Prefs::battleCameraIdx);
    AddOption(type, "totalAutoCastUlt", GP_Prefs::totalAutoCastUlt);
    AddOption(type, "battleUltMode", GP_Prefs::battleUltMode);
    AddOption(type, "firstTimePushTimeScaleBtn", GP_Prefs::firstTimePushTimeScaleBtn);
    AddOption(type, "firstTimePushAutoUltBtn", GP_Prefs::firstTimePushAutoUltBtn);
    AddOption(type, "firstTimePushUltCameraBtn", GP_Prefs::firstTimePushUltCameraBtn);
}

}  // namespace

// Neither registration refers to the other class.
void RegisterPreferenceTypes(Base::TypeRegistry& types) {
    RegisterSettings(types);
    RegisterPrefs(types);
}
