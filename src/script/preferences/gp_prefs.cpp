/*
 * Stores integers, flags and texts in the engine's preferences, separately for each character. The
 * option and actor methods ask the script manager for the current character on every call, so they
 * follow a change of character; the custom methods take the id from the caller. All of them end in
 * `StoredKey`, which builds the final key.
 */
#include "script/preferences/gp_prefs.h"

#include "base/text.h"
#include "engine/host/preferences.h"
#include "script/host/lua_script_mgr.h"

namespace Gameplay {
namespace {

using Engine::Preferences;

GP_Prefs::OptionalText CurrentCharacter() {
    return Torvik::Lua::LuaScriptMgr::Instance().GetCharID();
}

// With the id "42", "BATTLE_SPEED_LEVEL" becomes "BATTLE_SPEED_LEVEL_42". Changing the format
// would cut players off from their stored values.
std::string StoredKey(const std::string& key, const GP_Prefs::OptionalText& charId) {
    return charId && !charId->empty() ? Base::Format(GP_Prefs::KEY_CHARID_FORMATER, key, *charId) : key;
}

void Seed(const std::string& key, int value) {
    if (!Preferences::Has(key)) {
        Preferences::SetInt(key, value);
    }
}

}  // namespace

GP_Prefs::GP_Prefs() {
    // These go under the plain keys, so they are seen when no character id is given. A character
    // without a stored speed gets the option's fallback, 1, and not this 1000.
    Seed(BATTLE_SPEED_LEVEL, 1000);
    Seed(TOTAL_AUTO_CAST_ULT, 0);
}

int GP_Prefs::Get(Option<int> option) const {
    return GetCustomInt(option.key, option.fallback, CurrentCharacter());
}

bool GP_Prefs::Get(Option<bool> option) const {
    return GetCustomBool(option.key, option.fallback, CurrentCharacter());
}

void GP_Prefs::Set(Option<int> option, int value) {
    SetCustomInt(option.key, value, CurrentCharacter(), true);
}

void GP_Prefs::Set(Option<bool> option, bool value) {
    SetCustomBool(option.key, value, CurrentCharacter(), true);
}

// For actor 1001 the tag "maze" gives "SP_SINGLE_AUTO_CAST_ULT_1001"; no tag, or one outside the
// set, gives "SINGLE_AUTO_CAST_ULT_1001". `StoredKey` then appends the character's id.
std::string GP_Prefs::ActorKey(int actorTemplateId, const OptionalText& battleTag) const {
    const std::string prefix = battleTag && SP_GP_STATES.contains(*battleTag) ? "SP_" : "";
    return Base::Format(KEY_ACTOR_FORMATER, prefix, SINGLE_AUTO_CAST_ULT, actorTemplateId);
}

void GP_Prefs::SetActorAutoCastUlt(int actorTemplateId, bool autoCast, const OptionalText& battleTag) {
    SetCustomBool(ActorKey(actorTemplateId, battleTag), autoCast, CurrentCharacter(), true);
}

bool GP_Prefs::IsActorAutoCastUlt(int actorTemplateId, const OptionalText& battleTag) const {
    return GetCustomBool(ActorKey(actorTemplateId, battleTag), true, CurrentCharacter());
}

void GP_Prefs::SetCustomInt(const std::string& key, int value, const OptionalText& charId, bool save) {
    // With `save` false the value is set but not flushed, so a run of changes can end in a single
    // flush.
    Preferences::SetInt(StoredKey(key, charId), value);
    if (save) {
        Preferences::Save();
    }
}

void GP_Prefs::SetCustomBool(const std::string& key, bool value, const OptionalText& charId, bool save) {
    SetCustomInt(key, value ? 1 : 0, charId, save);
}

void GP_Prefs::SetCustomString(const std::string& key, const std::string& value, const OptionalText& charId,
                               bool save) {
    Preferences::SetText(StoredKey(key, charId), value);
    if (save) {
        Preferences::Save();
    }
}

int GP_Prefs::GetCustomInt(const std::string& key, int fallback, const OptionalText& charId) const {
    return Preferences::GetInt(StoredKey(key, charId), fallback);
}

bool GP_Prefs::GetCustomBool(const std::string& key, bool fallback, const OptionalText& charId) const {
    // Flags are stored as 1 and 0 through the integer methods. On reading, zero and negative
    // numbers are false.
    return GetCustomInt(key, fallback ? 1 : 0, charId) > 0;
}

std::string GP_Prefs::GetCustomString(const std::string& key, const std::string& fallback,
                                      const OptionalText& charId) const {
    return Preferences::GetText(StoredKey(key, charId), fallback);
}

void GP_Prefs::ClearAll() {
    // The constructor's seeds go too, and are not written again while this object lives.
    Preferences::Clear();
}

}  // namespace Gameplay
