/*
 * Builds the log text for role, payment and questionnaire records. Each ToString pairs a pattern
 * with its fields and lets Fill insert them, so values pass through OrEmpty before they are
 * formatted.
 */
#include "platform/facade/platform_data.h"

#include <fmt/format.h>

namespace Platform {
namespace {

template <class... Texts>
std::string Fill(std::string_view pattern, const Texts&... texts) {
    // fmt::runtime moves the pattern check to run time: a placeholder without a value throws
    // fmt::format_error, so change patterns and argument lists together.
    return fmt::format(fmt::runtime(pattern), OrEmpty(texts)...);
}

template <class Role>
std::string DescribeRole(const Role& role) {
    return Fill("serverId:{} serverName:{} playerId:{} playerName:{} playerLevel:{}", role.serverId, role.serverName,
                role.playerId, role.playerName, role.playerLevel);
}

}  // namespace

std::string PlatformData_CreateRole::ToString() const {
    return DescribeRole(*this);
}

std::string RoleReport::ToString() const {
    return DescribeRole(*this) + Fill(" playerVipLevel:{} playerAccountId:{} playerAllSpend:{} playerMonthSpent:{}",
                                      playerVipLevel, playerAccountId, playerAllSpend, playerMonthSpent);
}

std::string PlatformData_PayRequest::ToString() const {
    // Not logged: productDes, currencyType, playerLv, playerVipLv, extension and callBackUrl. The
    // flag is wrapped in a Text because Fill hands its arguments to OrEmpty.
    return Fill("serverId:{} playerId:{} playerName:{} productId:{} productName:{} productPrice:{} productNum:{} "
                "productCurrency:{} orderId:{} serverTime:{} orderType:{} setisUserSubFree:{}",
                serverId, playerId, playerName, productId, productName, productPrice, productNum, productCurrency,
                orderId, serverTime, orderType, Text(setisUserSubFree ? "True" : "False"));
}

std::string PlatformData_OpenQuestion::ToString() const {
    return Fill("questionId:{} playerLevel:{} playerVipLevel:{} extension:{}", questionId, playerLevel, playerVipLevel,
                extension);
}

}  // namespace Platform
