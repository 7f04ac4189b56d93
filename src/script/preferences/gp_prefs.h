#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/singletons/singleton.h"

namespace Gameplay {

/// Preferences that each of a player's characters has for itself: they are stored under "KEY_characterId", or under the
/// plain key when the id is absent or empty. Main thread only.
class GP_Prefs final : public Framework::Utils::NonEngine::Singleton<GP_Prefs> {
public:
    using OptionalText = std::optional<std::string>;

    static constexpr const char* KEY_CHARID_FORMATER = "{0}_{1}";
    static constexpr const char* KEY_ACTOR_FORMATER = "{0}{1}_{2}";

    // The texts are in players' files, also where they differ from their names.
    static constexpr const char* BATTLE_SPEED_LEVEL = "BATTLE_SPEED_LEVEL";
    static constexpr const char* TOTAL_AUTO_CAST_ULT = "TOTAL_AUTO_CAST_ULT";
    static constexpr const char* BATTLE_CAMERA_IDX = "BATTLE_CAMERA_IDX";
    static constexpr const char* SINGLE_AUTO_CAST_ULT = "SINGLE_AUTO_CAST_ULT";
    static constexpr const char* BATTLE_ULT_MODE = "BATTLE_UIL_MODE";
    static constexpr const char* FIRST_TIME_PUSH_TIME_SCALE_BTN_IN_STAGE = "FIRST_TIME_PUSH_BATTLE_SPEED_BTN_IN_STAGE";
    static constexpr const char* FIRST_TIME_PUSH_AUTO_ULT_BTN_IN_STAGE = "FIRST_TIME_PUSH_AUTO_ULT_BTN_IN_STAGE";
    static constexpr const char* FIRST_TIME_PUSH_ULT_CAMERA_BTN_IN_STAGE = "FIRST_TIME_PUSH_ULT_CAMERA_BTN_IN_STAGE";

    /// An integer or a flag of the character that the scripts report as current, for `Get` and `Set`.
    template <class T>
    struct Option {
        const char* key;
        T fallback;
    };
    static constexpr Option<int> speedLevel{BATTLE_SPEED_LEVEL, 1};
    static constexpr Option<int> battleCameraIdx{BATTLE_CAMERA_IDX, 0};
    static constexpr Option<bool> totalAutoCastUlt{TOTAL_AUTO_CAST_ULT, false};
    static constexpr Option<bool> battleUltMode{BATTLE_ULT_MODE, true};
    static constexpr Option<int> firstTimePushTimeScaleBtn{FIRST_TIME_PUSH_TIME_SCALE_BTN_IN_STAGE, 0};
    static constexpr Option<int> firstTimePushAutoUltBtn{FIRST_TIME_PUSH_AUTO_ULT_BTN_IN_STAGE, 0};
    static constexpr Option<int> firstTimePushUltCameraBtn{FIRST_TIME_PUSH_ULT_CAMERA_BTN_IN_STAGE, 0};

    /// The kinds of battle in which each actor's flag is kept apart from the one for all other battles.
    std::set<std::string> SP_GP_STATES{"maze"};

    GP_Prefs();
    void Dispose() override {}

    [[nodiscard]] int Get(Option<int> option) const;
    [[nodiscard]] bool Get(Option<bool> option) const;
    // These three save at once.
    void Set(Option<int> option, int value);
    void Set(Option<bool> option, bool value);
    void SetActorAutoCastUlt(int actorTemplateId, bool autoCast, const OptionalText& battleTag = {});
    /// True until it is set.
    [[nodiscard]] bool IsActorAutoCastUlt(int actorTemplateId, const OptionalText& battleTag = {}) const;

    // `save` flushes all preferences to storage.
    void SetCustomInt(const std::string& key, int value, const OptionalText& charId, bool save);
    void SetCustomBool(const std::string& key, bool value, const OptionalText& charId, bool save);
    void SetCustomString(const std::string& key, const std::string& value, const OptionalText& charId, bool save);
    [[nodiscard]] int GetCustomInt(const std::string& key, int fallback, const OptionalText& charId) const;
    [[nodiscard]] bool GetCustomBool(const std::string& key, bool fallback, const OptionalText& charId) const;
    [[nodiscard]] std::string GetCustomString(const std::string& key, const std::string& fallback,
                                              const OptionalText& charId) const;

    /// Deletes every preference of the application, not only these.
    void ClearAll();

private:
    [[nodiscard]] std::string ActorKey(int actorTemplateId, const OptionalText& battleTag) const;
};

}  // namespace Gameplay
