#pragma once

#include "engine/scene/component.h"
#include "platform/facade/role_action_record.h"

namespace Platform {

/// Times one activity at a time, and reports its length and frame rate to analytics. The boot scene supplies it.
class LogStatistics final : public Engine::Component {
public:
    /// The one created last.
    static inline Base::Handle<LogStatistics> Instance;

    /// Drops an open activity without a report. A null id opens nothing.
    void Begin(const Text& act_id, const Text& act_name);
    /// Reports the open activity, if any, with the pairs of `contents`: a JSON object of texts, or empty.
    /// Throws for anything else and for a repeated key; the activity then stays open.
    void End(const Text& contents = {});
    void Clear();

    Text eventId = RoleActionRecord::kEventId;
    Text eventKey = RoleActionRecord::kEventKey;
    Text classifiedId = "10031000";
    Text classifiedName = "游戏场景统计";

    /// Null when no activity is open.
    Text cur_act_id;
    Text cur_act_name;
    /// Real time, in seconds.
    double start_time = 0;
    float total_time = 0;
    int total_frames = 0;
    int avg_fps = 0;

private:
    void OnCreate() override;
    void Update() override;

    void Report(std::string_view contents) const;
};

}  // namespace Platform
