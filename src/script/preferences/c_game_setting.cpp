/*
 * Keeps the player's options in static fields and stores them as one line of tab-separated texts.
 * The table `kFields` drives reading, writing and resetting, so its order is the file format.
 * Loading parses the line into the fields and then sends the volumes to the mixer through the
 * setters, which clamp them; a file that cannot be used gives way to the defaults. Plain
 * assignment to a field reaches neither the mixer nor the file.
 */
#include "script/preferences/c_game_setting.h"

#include <cmath>
#include <variant>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/events/game_event_manager.h"
#include "core/settings/settings.h"
#include "engine/host/host.h"
#include "engine/host/operating_system.h"
#include "engine/host/preferences.h"
#include "engine/loop/application.h"
#include "script/script_hooks.h"

namespace Gameplay {
namespace {

// Ties a setting to its default. The type of `setting` picks the `Parse` and `TextOf` overloads,
// so a new option needs only a new entry, at the end of the table to keep old files readable.
template <class T>
struct Field {
    T* setting;
    T initial;
};
using Volume = Field<float>;
using Flag = Field<bool>;

/// In the file's order. The last two came later, so an old file may lack them.
constexpr std::variant<Volume, Flag> kFields[] = {
    Volume{&CGameSetting::Volume_Effect, 1.0f},
    Volume{&CGameSetting::Volume_BGM, 1.0f},
    Flag{&CGameSetting::ShowTouchSfx, true},
    Flag{&CGameSetting::PowerSaveMode, false},
    Flag{&CGameSetting::Battle_DisplayHealthBar, true},
    Flag{&CGameSetting::Battle_DisplayText, true},
    Flag{&CGameSetting::HighDetails, true},
    Flag{&CGameSetting::PlayVideo, true},
    Flag{&CGameSetting::Battle_UnitCastUlt, false},
    Volume{&CGameSetting::Volume_Voice, 1.0f},
    Flag{&CGameSetting::Battle_HeroVoice, true},
};
// The entries up to `Battle_UnitCastUlt`. A line with fewer texts counts as damaged.
constexpr std::size_t kRequiredFields = 9;
// The index of `Volume_BGM` in the table; it must follow if the entries before it change.
constexpr std::size_t kMusicField = 1;

constexpr std::string_view kDamagedFile = "An exception occured when loading setting data. Old file will be overrided.";

// Up to seven significant digits and no trailing zeros: 1.0f is written as "1" and 0.35f as
// "0.35".
std::string TextOf(float volume) {
    return fmt::format("{:.7G}", volume);
}

std::string TextOf(bool flag) {
    return flag ? "True" : "False";
}

bool Parse(std::string_view text, float& volume) {
    // NaN stands for text that is no number, so a stored NaN is refused as well. The range is not
    // checked here; the setters clamp later.
    volume = Base::TryParse<float>(text).value_or(NAN);
    return !std::isnan(volume);
}

bool Parse(std::string_view text, bool& flag) {
    // Text that is neither word leaves the flag false and fails the parse.
    flag = Base::EqualsIgnoringCase(Base::Trim(text), "True");
    return flag || Base::EqualsIgnoringCase(Base::Trim(text), "False");
}

/// The writer ends the line with an empty field and "end". Older writers did so too, after nine or ten fields.
void DropEnding(std::vector<std::string>& texts) {
    // `ParseFields` tells a file's age by the number of texts, so the ending must go first. A
    // nine-field line splits into eleven texts; with the ending left on, it would pass for a
    // complete one and "end" would be parsed as the last flag.
    const std::size_t count = texts.size();
    if (count >= 2 && texts[count - 2].empty() && Base::Trim(texts[count - 1]) == "end") {
        texts.resize(count - 2);
    }
}

/// Nothing if the file cannot be read.
std::optional<std::vector<std::string>> ReadFields() {
    try {
        std::vector<std::string> texts = Base::Split(Base::ReadText(CGameSetting::IniFilePath()), "\t");
        DropEnding(texts);
        return texts;
    } catch (const Base::FileError&) {
        return std::nullopt;
    }
}

/// On failure the settings are left half read.
bool ParseFields(const std::vector<std::string>& texts) {
    // The smaller count guards both ways: a short line stops early, and texts beyond the table are
    // ignored.
    for (std::size_t i = 0; i < std::min(texts.size(), std::size(kFields)); ++i) {
        if (!std::visit([&](auto field) { return Parse(texts[i], *field.setting); }, kFields[i])) {
            return false;
        }
    }
    // Nine texts mean a file without a voice volume, so voices take over the effects volume just
    // read: with effects at 0.4, voices start at 0.4 too.
    if (texts.size() == kRequiredFields) {
        CGameSetting::Volume_Voice = CGameSetting::Volume_Effect;
    }
    // The loop did not reach this flag, which may hold a value from earlier in the run.
    if (texts.size() < std::size(kFields)) {
        CGameSetting::Battle_HeroVoice = true;
    }
    return texts.size() >= kRequiredFields;
}

void SetVolume(float& setting, float volume, float factor, std::initializer_list<const char*> mixerGroups) {
    // The comparison is false for NaN, which therefore becomes 0. The setting keeps the player's
    // value and only the mixer gets the product: music at 0.5 is stored as 0.5 and sent as 0.5 *
    // 1.5 = 0.75.
    setting = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    for (const char* group : mixerGroups) {
        Torvik::Lua::ScriptHooks::Get().volumeScale(group, factor * setting);
    }
}

void ApplyVolumes() {
    CGameSetting::SetVolume_Effect(CGameSetting::Volume_Effect);
    CGameSetting::SetVolume_BGM(CGameSetting::Volume_BGM);
    CGameSetting::SetVolume_Voice(CGameSetting::Volume_Voice);
}

int PowerSavingFrameRate() {
    return Engine::RunsOnIos() ? 15 : 20;
}

/// Made at its first use, from the host of that run, unless a script chose another; forgotten at shutdown.
std::optional<std::string>& ChosenIniPath() {
    static std::optional<std::string> path;
    return path;
}

// The constant exists for the comma expression's side effect, which subscribes the handler during
// static initialization.
const bool kIniPathForgottenAtShutdown = (
    Engine::Application::OnShutDown() += [] { ChosenIniPath().reset(); }, true);

}  // namespace

std::string& CGameSetting::IniFilePath() {
    std::optional<std::string>& path = ChosenIniPath();
    if (!path) {
        // The returned reference points into the optional, so it must not be kept past shutdown,
        // when the string is destroyed.
        path = Engine::CurrentHost().Folders().persistent + "/settings.ini";
    }
    return *path;
}

bool CGameSetting::LoadSettingData() {
    const auto fields = ReadFields();
    if (!fields) {
        Base::LogDebug("Creating default settings.ini.");
        SetDefaultSettings();
        SaveSettingData();
        ApplySettings();
    } else if (ParseFields(*fields)) {
        ApplySettings();
    } else {
        Base::Log(Base::LogKind::Warning, kDamagedFile);
        // The defaults also overwrite whatever a failed parse left half read, and must be in place
        // before the save, which writes the current fields.
        SetDefaultSettings();
        SaveSettingData();
    }
    return true;
}

bool CGameSetting::SaveSettingData() {
    std::string line;
    // The defaults give "1", "1", "True", "False", "True", "True", "True", "True", "False", "1",
    // "True". The tab after the last field and the one before "end" make the empty text that
    // `DropEnding` looks for.
    for (const auto& field : kFields) {
        line += std::visit([](auto stored) { return TextOf(*stored.setting); }, field) + "\t";
    }
    return Base::Guarded([&] { Base::WriteAtomically(IniFilePath(), line + "\tend"); });
}

void CGameSetting::DeleteSettingData() {
    Base::RemoveFile(IniFilePath());
}

float CGameSetting::JustSeekBGMVolumeFromIniFile() {
    if (const auto fields = ReadFields()) {
        // Reads just this one text into a local variable, so damage elsewhere in the line does not
        // matter. The value comes back unclamped and without `Volume_BGM_Fix`.
        if (float volume = 0.0f; fields->size() > kMusicField && Parse((*fields)[kMusicField], volume)) {
            return volume;
        }
        Base::Log(Base::LogKind::Warning, kDamagedFile);
    }
    return 1.0f;
}

void CGameSetting::SetDefaultSettings() {
    for (const auto& field : kFields) {
        std::visit([](auto stored) { *stored.setting = stored.initial; }, field);
    }
    ApplyVolumes();
}

void CGameSetting::ApplySettings() {
    if (Ilvo::Settings::kIsVN_Partner) {
        SetVolume_Effect(0.0f);
        SetVolume_Voice(0.0f);
    } else {
        ApplyVolumes();
    }
}

void CGameSetting::SetVolume_Effect(float volume) {
    SetVolume(Volume_Effect, volume, Volume_Efect_Fix, {"Effect", "UI"});
}

void CGameSetting::SetVolume_BGM(float volume) {
    SetVolume(Volume_BGM, volume, Volume_BGM_Fix, {"BGM", "Environmental"});
}

void CGameSetting::SetVolume_Voice(float volume) {
    SetVolume(Volume_Voice, volume, Volume_Voice_Fix, {"Voice"});
}

void CGameSetting::SetPowerSaveMode(bool on) {
    constexpr int kFullFrameRate = 30;
    PowerSaveMode = on;
    // 30 frames per second normally; when saving power, 15 on iOS and 20 elsewhere.
    Engine::Application::SetTargetFrameRate(on ? PowerSavingFrameRate() : kFullFrameRate);
}

void CGameSetting::SetCurrentLanguage(const std::string& /*language*/) {
    GameEventManager::Instance().SendEvent("UI_COMMOM_CHANGE_LANGUAGE");
}

int CGameSetting::CurLanguage() {
    return Engine::Preferences::GetInt("CurrentLanguage", static_cast<int>(Engine::CurrentHost().Device().language));
}

std::string CGameSetting::CurLanguage_Code() {
    return Engine::Preferences::GetText("CurrentLanguage_Str");
}

}  // namespace Gameplay
