#include "network/http/http_records.h"

#include "base/json_value.h"

namespace Torvik::Network {
namespace {

Base::Value ParseReply(std::string_view json) {
    return Base::Value(*Base::ParseDocument(json, "the reply").AsMap());
}

/// Servers send ids and ports with or without quotes.
std::optional<std::string> TextOf(const Base::Value& reply, std::string_view key) {
    if (const Base::Value member = Base::Member(reply, key); member.GetKind() == Base::Value::Kind::Integer) {
        return member.ToString();
    }
    return Base::MemberOr<std::optional<std::string>>(reply, key, std::nullopt);
}

}  // namespace

RegisterSDKRetInfo RegisterSDKRetInfo::CreateFromJSON(std::string_view json) {
    const Base::Value reply = ParseReply(json);
    return {.success = Base::MemberOr(reply, "success", false),
            .accountId = TextOf(reply, "accountId"),
            .sessionId = TextOf(reply, "sessionId"),
            .accountName = TextOf(reply, "accountName"),
            .sdkAppId = TextOf(reply, "sdkAppId"),
            ._timestamp = Base::MemberOr<std::int64_t>(reply, "_timestamp", 0)};
}

QueryLoginServerRetInfo QueryLoginServerRetInfo::CreateFromJSON(std::string_view json) {
    const Base::Value reply = ParseReply(json);
    return {.ip = TextOf(reply, "ip"), .port = TextOf(reply, "port")};
}

QuerySDKPayMerchantRetInfo QuerySDKPayMerchantRetInfo::CreateFromJSON(std::string_view json) {
    ParseReply(json);
    return {};
}

}  // namespace Torvik::Network
