#pragma once

#include <string>

namespace Gameplay {

/// The player's options for this device, kept in "settings.ini". Nothing is saved until `SaveSettingData` is called.
/// The volumes reach the audio mixer through `ScriptHooks::volumeScale`. Main thread only.
class CGameSetting {
public:
    /// Writable. It starts in the persistent folder, which is why it cannot be a plain variable.
    [[nodiscard]] static std::string& IniFilePath();

    static inline bool IsLuaProfiler = false;

    // What each volume is multiplied by on its way to the mixer.
    static inline float Volume_Efect_Fix = 0.7f;
    static inline float Volume_BGM_Fix = 1.5f;
    static inline float Volume_Voice_Fix = 1.0f;

    // The file's fields. Assigning to one only stores it: the setters below also put it into effect.
    static inline float Volume_Effect = 1.0f;
    static inline float Volume_BGM = 1.0f;
    static inline float Volume_Voice = 1.0f;
    static inline bool ShowTouchSfx = true;
    static inline bool PowerSaveMode = false;
    static inline bool Battle_DisplayHealthBar = true;
    static inline bool Battle_DisplayText = true;
    static inline bool Battle_UnitCastUlt = false;
    static inline bool Battle_HeroVoice = true;
    static inline bool HighDetails = true;
    static inline bool PlayVideo = true;

    /// Reads the file and applies the volumes. A file that is missing or damaged is logged and replaced by the
    /// defaults, which hold even if they cannot be written; so the result is always true.
    static bool LoadSettingData();
    /// False, with an error in the log and the old file intact, if it cannot be written.
    static bool SaveSettingData();
    static void DeleteSettingData();
    /// The stored music volume, or 1, for those who play music before the settings are loaded. Changes nothing.
    [[nodiscard]] static float JustSeekBGMVolumeFromIniFile();

    static void SetDefaultSettings();
    /// Sends the volumes to the mixer. The regional partner's edition mutes effects and voices instead.
    static void ApplySettings();

    // Each clamps to the range from 0 to 1.
    static void SetVolume_Effect(float volume);
    static void SetVolume_BGM(float volume);
    static void SetVolume_Voice(float volume);
    /// Sets the target frame rate.
    static void SetPowerSaveMode(bool on);
    static void SetTouchSfxActive(bool active) { ShowTouchSfx = active; }

    /// Only tells the scripts to change language; it is they who store the choice.
    static void SetCurrentLanguage(const std::string& language);
    /// The number of an `Engine::Language`: the device's, until one has been chosen.
    [[nodiscard]] static int CurLanguage();
    /// Empty until one has been chosen.
    [[nodiscard]] static std::string CurLanguage_Code();
};

}  // namespace Gameplay
