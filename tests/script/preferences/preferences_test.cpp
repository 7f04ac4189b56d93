/*
 * Round-trips the game settings through one line of tab-separated text and compares the saved
 * bytes, then checks the keys under which per-character preferences land. The fixture collects in
 * m_mixer what the settings push to the volume hook, and in m_log what they report. Reload writes
 * a file, loads it and saves it again, so its result shows how the loader understood the input.
 * The settings are static members, so a value set before a load shows whether that load replaced
 * it.
 */
#include "engine/host/preferences.h"
#include "base/files.h"
#include "core/events/game_event_manager.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "script/preferences/c_game_setting.h"
#include "script/script_hooks.h"
#include "script/script_host.h"
#include "support/log_capture.h"

namespace {

using Engine::Preferences;
using Gameplay::CGameSetting;
using Scales = std::map<std::string, float>;

// Thirteen columns. The first is the effect volume, the second the music volume, the eighth
// PlayVideo and the tenth the voice volume; an empty column and the word "end" close the line.
constexpr std::string_view kDefaults = "1\t1\tTrue\tFalse\tTrue\tTrue\tTrue\tTrue\tFalse\t1\tTrue\t\tend";

class SettingsFile : public Testing::ScriptTest<> {
protected:
    SettingsFile() {
        // The handler captures this fixture, so it must not outlive it. The destructor therefore
        // puts back the event as it was before.
        Torvik::Lua::ScriptHooks::Get().volumeScale += [this](auto& group, float scale) { m_mixer[group] = scale; };
    }
    ~SettingsFile() override { Torvik::Lua::ScriptHooks::Get().volumeScale = m_volumeScale; }

    /// What a save writes after the file has been loaded.
    std::string Reload(std::string_view content) {
        Base::WriteBytes(m_path, content);
        // The save runs only after a load that succeeded; otherwise the bytes returned are still
        // the input.
        EXPECT_TRUE(CGameSetting::LoadSettingData() && CGameSetting::SaveSettingData());
        return Base::ReadBytes(m_path);
    }

    // Initialised before the constructor's body adds its handler, so the copy holds the event
    // without it.
    const Base::Event<const std::string&, float> m_volumeScale = Torvik::Lua::ScriptHooks::Get().volumeScale;
    const std::string m_path = device.folders.persistent + "/settings.ini";
    Testing::LogCapture m_log;
    Scales m_mixer;
};

TEST_F(SettingsFile, IsCreatedWithDefaultsAndKeepsWhatScriptsSave) {
    EXPECT_EQ(CGameSetting::JustSeekBGMVolumeFromIniFile(), 1.0f);
    EXPECT_TRUE(CGameSetting::LoadSettingData());
    // Exactly one message: reading the music volume before there is a file gives 1 and logs
    // nothing.
    EXPECT_THAT(m_log.Messages(), testing::ElementsAre("Creating default settings.ini."));
    EXPECT_EQ(Base::ReadBytes(m_path), kDefaults);
    // Volumes of 1 reach the mixer with a factor for their group: 0.7, 1.5 or 1.
    EXPECT_EQ(m_mixer, (Scales{{"Effect", 0.7f}, {"UI", 0.7f}, {"BGM", 1.5f}, {"Environmental", 1.5f}, {"Voice", 1}}));

    // Volumes are clamped to the range from 0 to 1: -1 is saved as 0 and 2 as 1. The music volume
    // of 1/3 reaches the mixer as 1.5 * 0.3333333, about 0.5.
    Run(R"(
        local settings = Gameplay.CGameSetting
        settings.SetVolume_Effect(-1)
        settings.SetVolume_BGM(1 / 3)
        settings.SetVolume_Voice(2)
        settings.PlayVideo = false
        assert(settings.SaveSettingData())
    )");
    EXPECT_EQ(Base::ReadBytes(m_path), "0\t0.3333333\tTrue\tFalse\tTrue\tTrue\tTrue\tFalse\tFalse\t1\tTrue\t\tend");
    EXPECT_FLOAT_EQ(m_mixer["BGM"], 0.5f);
    EXPECT_EQ(CGameSetting::JustSeekBGMVolumeFromIniFile(), 0.3333333f);
}

TEST_F(SettingsFile, OlderFilesAreCompletedAndThePartnerEditionMutes) {
    // Nine columns are the least that load. The loader clamps 7 to 1, trims the spaces around
    // "false" and ignores the case of "TRUE".
    const std::string nine = "0.25\t7\t false \tTRUE\tFalse\tTrue\tFalse\tTrue\tTrue";
    const std::string flags = "\t1\tFalse\tTrue\tFalse\tTrue\tFalse\tTrue\tTrue\t";
    EXPECT_EQ(Reload(nine + "\t0.5\tFalse"), "0.25" + flags + "0.5\tFalse\t\tend");
    // Without an eleventh column that flag becomes True. Without a tenth, as in the next case, the
    // voice volume takes over the effect volume, 0.25.
    EXPECT_EQ(Reload(nine + "\t0.5"), "0.25" + flags + "0.5\tTrue\t\tend");
    EXPECT_EQ(Reload(nine), "0.25" + flags + "0.25\tTrue\t\tend");
    // As the writers of those versions ended them.
    EXPECT_EQ(Reload(nine + "\t0.5\t\tend"), "0.25" + flags + "0.5\tTrue\t\tend");
    EXPECT_EQ(Reload(nine + "\t\tend"), "0.25" + flags + "0.25\tTrue\t\tend");
    EXPECT_TRUE(m_log.Messages().empty());

    Ilvo::Settings::kIsVN_Partner = true;
    // Emptied so that only what the next load pushes is compared: three groups at 0, and nothing
    // for BGM or Environmental.
    m_mixer.clear();
    EXPECT_THAT(Reload(nine), testing::StartsWith("0\t"));
    EXPECT_EQ(m_mixer, (Scales{{"Effect", 0}, {"UI", 0}, {"Voice", 0}}));
}

TEST_F(SettingsFile, ADamagedOneGivesDefaultsAndAWarning) {
    // In turn: no content, eight columns, eight columns with the closing ones, a flag that is no
    // Boolean, and a volume that is not a number.
    for (const char* damaged :
         {"", "0.5\t0.5\tFalse\tTrue\tTrue\tTrue\tTrue\tTrue", "0.5\t0.5\tFalse\tTrue\tTrue\tTrue\tTrue\tTrue\t\tend",
          "0.5\t0.5\tFalse\tyes\tTrue\tTrue\tTrue\tTrue\tTrue",
          "0.5\tnan\tFalse\tTrue\tTrue\tTrue\tTrue\tTrue\tTrue"}) {
        m_log.Clear();
        EXPECT_EQ(Reload(damaged), kDefaults) << damaged;
        EXPECT_EQ(m_log.Count("Old file will be overrided."), 1) << damaged;
    }
}

TEST_F(SettingsFile, OneThatCannotBeCreatedLeavesTheDefaultsInMemory) {
    // A folder in the file's place makes writing fail, for the load that would create the file as
    // well as for the save.
    Base::CreateFolders(m_path);
    // Set against its default, so that finding it true afterwards proves that the load applied the
    // defaults.
    CGameSetting::HighDetails = false;
    EXPECT_TRUE(CGameSetting::LoadSettingData());
    EXPECT_TRUE(CGameSetting::HighDetails);
    EXPECT_EQ(m_mixer.size(), 5);
    EXPECT_FALSE(CGameSetting::SaveSettingData());
}

TEST_F(SettingsFile, PowerSavingAndLanguageFollowTheDevice) {
    const auto frameRate = [](bool saving) {
        CGameSetting::SetPowerSaveMode(saving);
        return Engine::Application::TargetFrameRate();
    };
    EXPECT_EQ(frameRate(true), 20);
    // The operating system's name picks the power-saving rate: 15 frames on iOS against 20 before.
    // Without power saving the rate is 30.
    device.device.operatingSystem = "iOS 17";
    EXPECT_EQ(frameRate(true), 15);
    EXPECT_EQ(frameRate(false), 30);

    device.device.language = Engine::Language::Thai;
    std::string sent;
    GameEventManager::Instance().RegisterSendHandlerEvent([&](auto& name, auto&) { sent = name; });
    CGameSetting::SetCurrentLanguage("en");
    // The change is announced as an event, which is looked for after the manager's tick.
    GameEventManager::Instance().Tick();
    EXPECT_EQ(sent, "UI_COMMOM_CHANGE_LANGUAGE");
    EXPECT_EQ(CGameSetting::CurLanguage(), 36);
    // A stored number takes precedence over the 36 that was returned until now.
    Preferences::SetInt("CurrentLanguage", 10);
    EXPECT_EQ(CGameSetting::CurLanguage(), 10);
}

using CharacterPreferences = Testing::ScriptTest<>;

TEST_F(CharacterPreferences, AreStoredUnderTheCurrentCharactersKeys) {
    // Without a character id the speed level reads 1000; with one, unset values fall back to 1 and
    // true. Switching to "43" shows none of what "42" stored. The custom integer -1 reads as
    // false, even with a default of true.
    Run(R"(
        local prefs = Gameplay.GP_Prefs.Instance
        assert(prefs.speedLevel == 1000)

        game_character_id = "42"
        assert(prefs.speedLevel == 1 and prefs.battleUltMode and prefs:IsActorAutoCastUlt(2001, "maze"))
        prefs.speedLevel, prefs.battleUltMode, prefs.firstTimePushTimeScaleBtn = 3, false, 5
        prefs:SetActorAutoCastUlt(2001, false, "maze")
        assert(not prefs:IsActorAutoCastUlt(2001, "maze") and prefs:IsActorAutoCastUlt(2001))

        game_character_id = "43"
        assert(prefs.speedLevel == 1)
        prefs:SetCustomString("motto", "onward", "", true)
        prefs:SetCustomInt("debt", -1)
        assert(prefs:GetCustomString("motto", "none") == "onward" and not prefs:GetCustomBool("debt", true))
    )");
    EXPECT_EQ(Preferences::GetInt("BATTLE_SPEED_LEVEL_42"), 3);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Preferences::GetInt("BATTLE_UIL_MODE_42", -1), 0);
    EXPECT_EQ(Preferences::GetInt("FIRST_TIME_PUSH_BATTLE_SPEED_BTN_IN_STAGE_42"), 5);
    EXPECT_EQ(Preferences::GetInt("SP_SINGLE_AUTO_CAST_ULT_2001_42", -1), 0);
    // Custom texts are stored under their plain key, without the character's id.
    EXPECT_EQ(Preferences::GetText("motto"), "onward");
}

}  // namespace
