/*
 * Declares the Android back-end, in which most operations are one-line overrides that name a Java
 * method and pass their arguments on. Call and Ask are the two ways out: Call for commands and
 * texts, Ask for flags that need an answer even without an activity. A small Method value carries
 * the Java name together with the name for the log. Operations that take a record or convert a
 * value are defined in the source file.
 */
#pragma once

#include <string_view>

#include "platform/facade/sdk_base.h"
#include "platform/java/java.h"

namespace Platform {

/// Turns each operation into a call of the activity's Java method. The methods' names are the SDK's, slips and all.
///
/// Without an activity an operation only logs: texts come back null, and flags as `SDKBase` has them. With one, a
/// failure in Java reaches the caller as `Java::Error`.
class OrvexSdk_Android : public SDKBase {
public:
    /// Logs an error if there is no activity to be had.
    OrvexSdk_Android();

    // Besides the resource version, Java receives the object and method names to which it should
    // send its messages.
    void Init(const Text& resVer) override;
    // A lone literal serves as both the Java name and the logged name.
    void Login() override { Call("login"); }
    void Logout() override { Call("logout"); }
    void SwitchAccount() override { Call("switchAccount"); }
    void ExitGame() override { Call("exitGame"); }
    // With an activity, a null record throws Base::NullError; without one the call is only logged.
    // The same holds for the other two role reports and OpenQuestion, but not for Pay.
    void GameCreateRoleReport(const PlatformData_CreateRole* data) override;
    void GameUserEnterGameReport(const PlatformData_EnterGameReport* data) override;
    void GameUserInfoUpLoadReport(const PlatformData_UserInfoUpLoad* data) override;
    void Pay(const PlatformData_PayRequest* data) override;
    void SetLogs(bool enable) override { Call("setLogs", enable); }
    // Without an activity CallWith returns an empty Java::Value, and AsText turns that into the
    // null text.
    Text GetServiceId() override { return Call("getServiceId").AsText(); }
    Text GetDeviceGroupId() override { return Call("getDeviceGroupId").AsText(); }
    void SendGameProcessInSelectServer() override { Call("sendGameProcessInSelectServer"); }
    void SendGameProcessExitSelectServer() override { Call("sendGameProcessExitSelectServer"); }
    // The Java name can differ from the operation's name, as here and in OpenUserCenter, so look
    // for the Java name when following a call in the log.
    void OpenFeedBack() override { Call("feedback"); }
    void OpenUserCenter() override { Call("showUserCenter"); }
    void OpenUserAgreement() override { Call("openUserAgreement"); }
    void OpenWebView(const Text& url) override { Call("openWebView", url); }
    void OpenGooglePlay() override { Call("openGooglePlay"); }
    void OpenGameNotice() override { Call({"openGameNotice", "OpenGameNotice"}); }
    // The qualified call picks the base class's answer as the fallback. Without SDKBase:: the
    // function would call itself without end. The fallback is worked out before Ask runs, even
    // when Java then gives the answer.
    bool IsLogoutEnable() override { return Ask("isLogoutEnable", SDKBase::IsLogoutEnable()); }
    bool IsSwitchAccountEnable() override {
        // The braces build a Method from two names: the first is called in Java, the second is
        // logged.
        return Ask({"isSwitchAccountEnable", "IsSwitchAccountEnable"}, SDKBase::IsSwitchAccountEnable());
    }
    bool IsUserCenterEnable() override { return Ask("isUserCenterEnable", SDKBase::IsUserCenterEnable()); }
    bool IsFeedbackEnable() override { return Ask("isFeedbackEnable", SDKBase::IsFeedbackEnable()); }
    bool IsSpeedUser() override { return Ask({"isSpeedUser", "IsSpeedUser"}, SDKBase::IsSpeedUser()); }
    // The three texts go to Java's "analytics" unchanged. LogStatistics sends its reports through
    // the facade's operation of this name.
    void LogEvent(const Text& eventId, const Text& eventKey, const Text& content) override {
        Call("analytics", eventId, eventKey, content);
    }
    Text GetClientIp() override { return Call({"getClientIP", "GetClientIp"}).AsText(); }
    // Returns nothing, so a caller cannot read the path from this call. CanOpenRustore and
    // GetPayCurrency are the same, whereas GetIPCountry returns its text directly.
    void GetCDNPath() override { Call({"getCDNPath", "GetCDNPath"}); }
    void OpenQuestion(const PlatformData_OpenQuestion* data) override;
    void GiftCodeExchange(const Text& giftCode, const Text& url, const Text& extendParams) override {
        Call({"giftCodeExchange", "GiftCodeExchange"}, giftCode, url, extendParams);
    }
    void SendLogWithFile(const Text& filePath, const Text& message) override {
        Call({"sendLogWithFile", "SendLogWithFile"}, filePath, message);
    }
    void SendAnalyticsInfoLog(const Text& logKey, const Text& content) override {
        Call({"sendAnalyticsInfoLog", "SendAnalyticsInfoLog"}, logKey, content);
    }
    void SetGameResVersion(const Text& version) override { Call({"setGameResVersion", "SetGameResVersion"}, version); }
    // Takes the delay in seconds, while Java is given milliseconds.
    void LocalPush(std::int64_t id, const Text& title, const Text& content, const Text& subText, const Text& channelId,
                   const Text& channelName, std::int64_t delay_sec) override;
    void SetPushLabel(const Text& code, const Text& name, const Text& value) override {
        Call({"setPushLabel", "SetPushLabel"}, code, name, value);
    }
    // The id is a text here, although LocalPush takes a number.
    void RemoveLocalNotification(const Text& pushId) override {
        Call({"removeLocalNotification", "RemoveLocalNotification"}, pushId);
    }
    void RemoveAllLocalNotification() override { Call({"removeAllLocalNotification", "RemoveAllLocalNotification"}); }
    void RemoveLocalPush(const Text& pushId) override { Call({"removeLocalPush", "RemoveLocalPush"}, pushId); }
    void RemoveAllLocalPush() override { Call({"removeAllLocalPush", "RemoveAllLocalPush"}); }
    void OpenForum() override { Call({"openForum", "OpenForum"}); }
    void OpenForumByParas(const Text& paras) override { Call({"openForumByParas", "OpenForumByParas"}, paras); }
    // The Java name is looked up as spelled, so correcting "swithchLanguage" on this side alone
    // would break the call. The language travels as a plain number.
    void SwitchLanguage(std::int32_t language) override { Call({"swithchLanguage", "SwitchLanguage"}, language); }
    void CanOpenRustore() override { Call({"canOpenRustore", "CanOpenRustore"}); }
    // Java calls this "openRustore"; only the log uses the operation's full name.
    void OpenRustoreShop() override { Call({"openRustore", "OpenRustoreShop"}); }
    void GetPayCurrency() override { Call({"getPayCurrency", "GetPayCurrency"}); }
    Text GetIPCountry() override { return Call({"getIPCountry", "GetIPCountry"}).AsText(); }
    void OpenNaverHome() override { Call({"openNaverHome", "OpenNaverHome"}); }
    Text GetAFValue(const Text& key) override { return Call({"getAFValue", "GetAFValue"}, key).AsText(); }
    void GetGameNotice(std::int32_t type) override { Call({"getGameNotice", "GetGameNotice"}, type); }
    void CheckUserWendal() override { Call({"checkUserWendal", "CheckUserWendal"}); }
    void ShowWendalCheckWebview() override { Call({"showWendalCheckWebview", "ShowWendalCheckWebview"}); }
    // From here on the Java names start with a capital like the operations, so one name does for
    // both.
    void ShowSubManageView() override { Call("ShowSubManageView"); }
    void GoogleUnLock(const Text& param) override { Call("GoogleUnLock", param); }
    void GoogleUnLockAdd(const Text& key, const Text& value) override { Call("GoogleUnLockAdd", key, value); }
    void OpenGoogleAchievement() override { Call("OpenGoogleAchievement"); }
    void OpenGoogleRank(const Text& key) override { Call("OpenGoogleRank", key); }
    void SetGoogleRankValue(const Text& key, const Text& value) override { Call("SetGoogleRankValue", key, value); }
    void AddGoogleEventValue(const Text& key, const Text& value) override { Call("AddGoogleEventValue", key, value); }
    void SetGoogleEvent(const Text& key, const Text& value) override { Call("SetGoogleEvent", key, value); }
    void QueryGooglePlayPoints() override { Call("QueryGooglePlayPoints"); }
    void GooglePlayPointRedeem(const Text& token, const Text& roleId) override {
        Call("GooglePlayPointRedeem", token, roleId);
    }

private:
    /// A Java method, and what the log calls it where that differs.
    struct Method {
        // Deliberately not explicit, so that Call("login") can turn the literal into a Method.
        Method(const char* name) : Method(name, name) {}
        Method(std::string_view name, std::string_view loggedName) : java(name), logged(loggedName) {}

        // Views, not copies: the texts must outlive the Method. Literals always do; a text built
        // at run time does so only within the same full expression, as in Pay.
        std::string_view java;
        std::string_view logged;
    };

    // Accepts any number of arguments of mixed types, as long as each converts to an element of
    // Java::Arguments. Their order must match the Java method's parameters, which the C++ compiler
    // cannot check.
    template <class... Args>
    Java::Value Call(Method method, const Args&... arguments) {
        // With no arguments the braces are empty and Java gets an empty argument list.
        return CallWith(method, {arguments...});
    }
    // The part of Call that needs no template. It logs first, then calls Java or returns an empty
    // value.
    Java::Value CallWith(Method method, const Java::Arguments& arguments);
    /// Throws, unless there is no activity to call anyway.
    void CallWithoutRecord(Method method) const;
    // Returns Java's answer, or `withoutActivity` when there is no activity to ask.
    bool Ask(Method method, bool withoutActivity);
    // Sends the seven role details shared by entering the game and uploading user info. A null
    // record goes to CallWithoutRecord.
    void Report(Method method, const RoleReport* data);
    /// Logs the call, and tells whether it can be made.
    bool Announce(Method method) const;

    /// The activity, or null.
    std::shared_ptr<Java::Object> jo;
};

}  // namespace Platform
