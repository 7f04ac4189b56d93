#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "platform/nullable_text.h"

namespace Platform {

/// The content of an analytics event, or the detail within one: a JSON object of texts, in the order they were added.
class RoleActionRecord {
public:
    // Where the start-up funnel, timed activities and errors are sent.
    static constexpr const char* kEventId = "1003";
    static constexpr const char* kEventKey = "role-act";

    RoleActionRecord() = default;
    RoleActionRecord(const Text& classifiedId, const Text& classifiedName, const Text& actId, const Text& actName);

    /// Throws `std::invalid_argument` for a key that is there already.
    void Add(std::string_view key, const Text& value);
    /// Adds "game_res_version", if the remote version is known.
    void AddResVersion();

    [[nodiscard]] std::string ToJson() const;

private:
    Base::OrderedMap<std::string, Text> m_members;
};

}  // namespace Platform
