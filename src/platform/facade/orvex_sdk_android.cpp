/*
 * Carries the game's operations to the Android activity through Java calls. The constructor looks
 * the activity up once and keeps it in `jo`. Later calls pass through Announce, which logs them
 * and tells whether there is an activity to call; the helpers then call Java, return a fallback,
 * or throw for a missing record.
 */
#include "platform/facade/orvex_sdk_android.h"

#include "base/log.h"
#include "platform/facade/platform_callback.h"
#include "platform/facade/platform_manager.h"

namespace Platform {

OrvexSdk_Android::OrvexSdk_Android() {
    std::shared_ptr<Java::Object> javaClass;
    // A failed lookup shows as a pointer that is still null, which is what the checks test.
    Base::Guarded([&] { javaClass = Java::FindClass(Java::kHostClass); });
    if (!javaClass) {
        Base::LogError("OrvexSdk_Android::S_Init init javaClass failed");
        return;
    }
    Base::Guarded([&] { jo = javaClass->Field(Java::kActivityField).AsObject(); });
    if (!jo) {
        Base::LogError("OrvexSdk_Android::S_Init init javaObject failed");
    }
}

void OrvexSdk_Android::Init(const Text& resVer) {
    Call({"init", "Init"}, PlatformCallback::kObjectName, "OnOrvexCallback", resVer);
}

void OrvexSdk_Android::GameCreateRoleReport(const PlatformData_CreateRole* data) {
    if (!data) {
        return CallWithoutRecord("createRole");
    }
    // Uses the argument order of Report. The fixed "0" and the last text fill the places of the
    // VIP level and guild name, which this record lacks.
    Call("createRole", data->playerName, data->playerId, data->playerLevel, "0", data->serverId, data->serverName, "");
}

void OrvexSdk_Android::GameUserEnterGameReport(const PlatformData_EnterGameReport* data) {
    Report("loginRole", data);
}

void OrvexSdk_Android::GameUserInfoUpLoadReport(const PlatformData_UserInfoUpLoad* data) {
    Report("lvUpRole", data);
}

void OrvexSdk_Android::Pay(const PlatformData_PayRequest* data) {
    if (!data) {
        // Unlike the other operations with a record, a null one is only logged here and never
        // throws.
        return PlatformManager::LogError("OrvexSdk_Android::Pay data is null");
    }
    // Method only views its texts. The joined log text is a temporary that lasts until this call
    // ends, so this Method must not be stored in a variable.
    Call({"pay", "pay :" + data->ToString()}, data->productId, data->productName, data->productDes, data->productPrice,
         data->productNum, data->currencyType, data->productCurrency, data->callBackUrl, data->playerLv,
         data->playerVipLv, data->extension, data->setisUserSubFree);
}

void OrvexSdk_Android::OpenQuestion(const PlatformData_OpenQuestion* data) {
    const Method method("openQuestion", "OpenQuestion");
    if (!data) {
        return CallWithoutRecord(method);
    }
    Call(method, data->questionId, data->playerLevel, data->playerVipLevel, data->extension);
}

void OrvexSdk_Android::LocalPush(std::int64_t id, const Text& title, const Text& content, const Text& subText,
                                 const Text& channelId, const Text& channelName, std::int64_t delay_sec) {
    // Java gets milliseconds: 90 becomes 90000. Multiplying as unsigned makes a huge delay wrap
    // instead of overflowing a signed integer, which would be undefined.
    const auto milliseconds = static_cast<std::int64_t>(static_cast<std::uint64_t>(delay_sec) * 1000);
    Call({"localPush", "LocalPush"}, id, title, content, subText, channelId, channelName, milliseconds);
}

void OrvexSdk_Android::Report(Method method, const RoleReport* data) {
    if (!data) {
        return CallWithoutRecord(method);
    }
    Call(method, data->playerName, data->playerId, data->playerLevel, data->playerVipLevel, data->serverId,
         data->serverName, data->playerGuildName);
}

bool OrvexSdk_Android::Announce(Method method) const {
    // Logs before the check, so calls without an activity still leave a trace.
    PlatformManager::Log(fmt::format("OrvexSdk_Android {}", method.logged));
    return jo != nullptr;
}

Java::Value OrvexSdk_Android::CallWith(Method method, const Java::Arguments& arguments) {
    return Announce(method) ? jo->Call(method.java, arguments) : Java::Value();
}

void OrvexSdk_Android::CallWithoutRecord(Method method) const {
    if (Announce(method)) {
        throw Base::NullError(fmt::format("the record for \"{}\" is null", method.java));
    }
}

bool OrvexSdk_Android::Ask(Method method, bool withoutActivity) {
    return Announce(method) ? jo->Call(method.java).AsBool() : withoutActivity;
}

}  // namespace Platform
