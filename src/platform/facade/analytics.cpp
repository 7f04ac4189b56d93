#include <algorithm>

#include "base/digest.h"
#include "base/text.h"
#include "platform/facade/platform_manager.h"
#include "platform/facade/role_action_record.h"

namespace Platform {
namespace {

constexpr std::size_t kShortErrorLength = 60;
constexpr std::size_t kLongErrorLength = 1000;
constexpr std::size_t kErrorWindow = 10;
constexpr int kMostErrorRepeats = 2;

/// Ends the record with the version and the details, and sends it. `subject` names it if it has to be refused.
void Send(const Text& id, const Text& key, const Text& subject, RoleActionRecord record,
          const PlatformManager::Details& contents) {
    if (contents.size() % 2 != 0) {
        PlatformManager::LogError(fmt::format("{}:埋点参数列表数量不匹配", OrEmpty(subject)));
        return;
    }
    record.AddResVersion();
    if (!contents.empty()) {
        RoleActionRecord detail;
        for (std::size_t i = 0; i < contents.size(); i += 2) {
            detail.Add(Base::Require(contents[i], "an analytics key"), contents[i + 1]);
        }
        record.Add("detail", detail.ToJson());
    }
    PlatformManager::LogEvent(id, key, record.ToJson());
}

/// The analytics service counts in UTF-16 units. A character that would be cut in two is left out whole.
std::string FirstUnits(std::string_view text, std::size_t count) {
    std::u16string units = Base::ToUtf16(text);
    if (units.size() > count) {
        const bool splitsAPair = count > 0 && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF;
        units.resize(splitsAPair ? count - 1 : count);
    }
    return Base::FromUtf16(units);
}

}  // namespace

void PlatformManager::GameLogEvent(const Text& id, const Text& key, const Text& classfied_id,
                                   const Text& classfield_name, const Text& act_id, const Text& act_name,
                                   const Details& contents) {
    Send(id, key, id, {classfied_id, classfield_name, act_id, act_name}, contents);
}

void PlatformManager::GameLogUpdate(const Text& id, const Text& key, const Text& dataPath, const Text& dataCDNIP,
                                    const Text& failType, const Details& contents) {
    RoleActionRecord record;
    const auto addUnlessEmpty = [&](std::string_view name, const Text& value) {
        if (!OrEmpty(value).empty()) {
            record.Add(name, value);
        }
    };
    addUnlessEmpty("dataPath", dataPath);
    addUnlessEmpty("dataCDNIP", dataCDNIP);
    addUnlessEmpty("failType", failType);
    Send(id, key, id, std::move(record), contents);
}

void PlatformManager::GameLogEventStart(const Text& act_id, const Text& act_name, const Details& contents) {
    Send(RoleActionRecord::kEventId, RoleActionRecord::kEventKey, act_id, {"10030001", "进入游戏前", act_id, act_name},
         contents);
}

void PlatformManager::GameLogEventError(const Text& error) {
    if (OrEmpty(error).empty() || Base::Contains(*error, "OPENGL NATIVE PLUG-IN ERROR")) {
        return;
    }
    const std::string longText = FirstUnits(*error, kLongErrorLength);
    const std::string hash = Base::ToUpper(Base::Md5Hex(longText));
    if (error_cache.size() == kErrorWindow) {
        error_cache.erase(error_cache.begin());
    }
    error_cache.push_back(hash);
    if (std::ranges::count(error_cache, hash) > kMostErrorRepeats) {
        return;
    }

    RoleActionRecord record("Game_Exception", "游戏异常", "Game_Logic_Exception", "游戏逻辑异常");
    record.Add("detail", longText);
    record.Add("message", hash + "-" + FirstUnits(longText, kShortErrorLength));
    record.AddResVersion();
    LogEvent(RoleActionRecord::kEventId, RoleActionRecord::kEventKey, record.ToJson());
}

}  // namespace Platform
