/*
 * Collects an analytics record's texts under unique keys and writes them out as one JSON object.
 */
#include "platform/facade/role_action_record.h"

#include "base/json.h"
#include "platform/facade/platform_manager.h"
#include "platform/sdk_json.h"

namespace Platform {

// These four keys are taken from the start, so a later Add of "actId", for example, throws.
RoleActionRecord::RoleActionRecord(const Text& classifiedId, const Text& classifiedName, const Text& actId,
                                   const Text& actName)
    : m_members{
          {"classifiedId", classifiedId}, {"classifiedName", classifiedName}, {"actId", actId}, {"actName", actName}} {}

void RoleActionRecord::Add(std::string_view key, const Text& value) {
    // On a repeated key, try_emplace keeps the first value, so the record is unchanged when the
    // exception leaves.
    if (!m_members.try_emplace(key, value).second) {
        throw std::invalid_argument(fmt::format("the analytics key \"{}\" is given twice", key));
    }
}

void RoleActionRecord::AddResVersion() {
    // With no source installed, or a null answer, the condition fails and the key is left out.
    if (const Text version = PlatformManager::resVersionSource ? PlatformManager::resVersionSource() : Text()) {
        Add("game_res_version", version);
    }
}

std::string RoleActionRecord::ToJson() const {
    Base::JsonObject object;
    for (const auto& [key, value] : m_members) {
        object[key] = TextToJson(value);
    }
    return Base::WriteAsciiJson(object);
}

}  // namespace Platform
