/*
 * Times one activity and sends its length, frame count and frame rate as an analytics event. A
 * non-null cur_act_id marks the activity as open: Begin sets it, Update counts frames while it is
 * set, and End computes the results, reports them and clears it.
 */
#include "platform/facade/log_statistics.h"

#include <algorithm>

#include "base/json.h"
#include "engine/loop/time.h"
#include "platform/facade/platform_manager.h"
#include "platform/sdk_json.h"

namespace Platform {
namespace {

// Rounds down: 100 frames in 3 seconds give 33. No elapsed time gives 0 instead of a division by
// zero.
int FramesPerSecond(int frames, float seconds) {
    // Keeps the quotient within int, since converting a larger float would be undefined.
    constexpr float kMost = 1e9f;
    return seconds > 0 ? static_cast<int>(std::min(static_cast<float>(frames) / seconds, kMost)) : 0;
}

/// How many members a JSON text spells out. The parser keeps only the last of those that share a key.
std::size_t CountMembers(std::string_view json) {
    std::size_t count = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Skips the escaped character, so that \" does not end the string.
        if (json[i] == '\\') {
            ++i;
        } else if (json[i] == '"') {
            quoted = !quoted;
        } else if (json[i] == ':' && !quoted) {
            ++count;
        }
    }
    return count;
}

void AddPairs(RoleActionRecord& record, std::string_view contents) {
    const Base::Json pairs = Base::ParseJson(contents, "activity contents");
    if (!pairs.is_object()) {
        throw Base::FormatError("the activity's contents are not a JSON object");
    }
    for (const auto& pair : pairs.get_object()) {
        record.Add(pair.key(), pair.value().is_null() ? Text() : TextMember(pairs, pair.key()));
    }
    // For {"a":"1","a":"2"} the count is 2 but the parsed object holds 1, so the repeat is caught.
    if (CountMembers(contents) != pairs.get_object().size()) {
        throw std::invalid_argument("the activity's contents give a key twice");
    }
}

}  // namespace

void LogStatistics::OnCreate() {
    Instance = this;
}

void LogStatistics::Update() {
    if (cur_act_id) {
        ++total_frames;
    }
}

void LogStatistics::Begin(const Text& act_id, const Text& act_name) {
    // Also zeroes the frame count, which Begin does not reset itself.
    if (cur_act_id) {
        Clear();
    }
    start_time = Engine::Time::Real();
    cur_act_id = act_id;
    cur_act_name = act_name;
}

void LogStatistics::End(const Text& contents) {
    if (!cur_act_id) {
        return;
    }
    total_time = static_cast<float>(Engine::Time::Real() - start_time);
    avg_fps = FramesPerSecond(total_frames, total_time);
    // Must come before Clear, which wipes the values being reported.
    Report(OrEmpty(contents));
    Clear();
}

void LogStatistics::Clear() {
    avg_fps = 0;
    total_time = 0;
    total_frames = 0;
    cur_act_id.reset();
    cur_act_name.reset();
}

void LogStatistics::Report(std::string_view contents) const {
    RoleActionRecord detail;
    detail.Add("avg_fps", Base::FormatNumber(avg_fps));
    detail.Add("total_time", Base::FormatNumber(total_time));
    detail.Add("total_frames", Base::FormatNumber(total_frames));
    if (!contents.empty()) {
        // Fills a local record, so a throw here sends nothing.
        AddPairs(detail, contents);
    }

    RoleActionRecord record(classifiedId, classifiedName, cur_act_id, cur_act_name);
    record.AddResVersion();
    record.Add("detail", detail.ToJson());
    PlatformManager::LogEvent(eventId, eventKey, record.ToJson());
}

}  // namespace Platform
