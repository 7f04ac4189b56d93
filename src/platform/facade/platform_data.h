/*
 * Holds plain records that the facade's reporting, payment and questionnaire operations take by
 * pointer. Role records start with default-constructed texts, while a payment request starts with
 * empty ones, so a field that a script leaves unset differs between the two.
 */
#pragma once

#include <string>

#include "base/object.h"
#include "platform/nullable_text.h"

/// What scripts fill in for role reports, payments and questionnaires. `ToString` is for the log.
namespace Platform {

struct PlatformData_CreateRole : Base::Object {
    [[nodiscard]] std::string ToString() const;

    Text serverId;
    Text serverName;
    Text playerId;
    Text playerName;
    Text playerLevel;
};

/// What the reports about an existing role have in common.
struct RoleReport : Base::Object {
    [[nodiscard]] std::string ToString() const;

    Text serverId;
    Text serverName;
    Text playerId;
    Text playerName;
    Text playerLevel;
    Text playerVipLevel;
    Text playerAccountId;
    Text playerAllSpend;
    Text playerMonthSpent;
    // ToString leaves this field out, so the log does not show it.
    Text playerGuildName;
};

// Both use RoleReport's fields and ToString, so their log text has the same form; being separate
// types, neither can be passed to the other's operation.
struct PlatformData_EnterGameReport : RoleReport {};
struct PlatformData_UserInfoUpLoad : RoleReport {};

struct PlatformData_PayRequest : Base::Object {
    [[nodiscard]] std::string ToString() const;

    Text serverId = "";
    Text playerId = "";
    Text playerName = "";
    Text productId = "";
    Text productName = "";
    Text productPrice = "";
    Text productNum = "";
    Text productCurrency = "";
    Text productDes = "";
    Text orderId = "";
    Text serverTime = "";
    Text orderType = "";
    Text currencyType = "";
    Text playerLv = "";
    Text playerVipLv = "";
    Text extension = "";
    Text callBackUrl = "";
    bool setisUserSubFree = false;
};

struct PlatformData_OpenQuestion : Base::Object {
    [[nodiscard]] std::string ToString() const;

    Text questionId;
    Text playerLevel;
    Text playerVipLevel;
    // Unlike the other fields here, this one starts as an empty text.
    Text extension = "";
};

}  // namespace Platform
