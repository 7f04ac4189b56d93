// The player's settings file, as the device kept it, is loaded: whatever it holds, the settings that come out are in
// their ranges, and once saved they read back as they were.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "script/preferences/c_game_setting.h"

namespace fs = std::filesystem;

using Gameplay::CGameSetting;

namespace {

struct Options {
    float effect = CGameSetting::Volume_Effect;
    float music = CGameSetting::Volume_BGM;
    float voice = CGameSetting::Volume_Voice;
    bool flags[8] = {
        CGameSetting::ShowTouchSfx,       CGameSetting::PowerSaveMode,   CGameSetting::Battle_DisplayHealthBar,
        CGameSetting::Battle_DisplayText, CGameSetting::HighDetails,     CGameSetting::PlayVideo,
        CGameSetting::Battle_UnitCastUlt, CGameSetting::Battle_HeroVoice};

    [[nodiscard]] bool InRange() const { return Volume(effect) && Volume(music) && Volume(voice); }

    /// Volumes keep seven digits in the file.
    [[nodiscard]] bool Matches(const Options& other) const {
        return std::abs(effect - other.effect) < 1e-6f && std::abs(music - other.music) < 1e-6f &&
               std::abs(voice - other.voice) < 1e-6f && std::equal(std::begin(flags), std::end(flags), other.flags);
    }

    static bool Volume(float volume) { return volume >= 0.0f && volume <= 1.0f; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fs::temp_directory_path() / ("torvik-fuzz-" + std::to_string(getpid()) + ".ini");
    CGameSetting::IniFilePath() = path;
    Base::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
    std::ignore = CGameSetting::JustSeekBGMVolumeFromIniFile();
    CGameSetting::LoadSettingData();
    const Options loaded;
    if (!loaded.InRange() || !CGameSetting::SaveSettingData()) {
        std::abort();
    }
    CGameSetting::SetDefaultSettings();
    CGameSetting::LoadSettingData();
    if (!Options().Matches(loaded)) {
        std::abort();
    }
    fs::remove(path);
    return 0;
}
