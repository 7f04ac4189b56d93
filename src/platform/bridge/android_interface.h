#pragma once

#include "platform/bridge/engine_player_utils.h"
#include "platform/bridge/sdk_interface.h"

namespace Calvenport::Engine::SDK {

/// Leaves each request's callback with `NativeCallBack`, and then calls the SDK's Java bridge class. A failure in Java
/// reaches the caller as `Java::Error`, with the callback left in place.
class AndroidInterface final : public ISDKInterface, private EnginePlayerUtils {
public:
    void Init() override {}
    void InitSDK(TextCallback cb) override;
    void InitSDK(InitEvent& initEvent, TextCallback cb) override;
    void UpdateServerUrl(const Text& serverUrl) override { invokeWithParams("updateServerUrl", serverUrl); }
    void UpdateServerUrlList(const std::optional<TextList>& serverUrlList) override;
    void SilentLogin(TextCallback cb) override { invokeWithCallback("silentLogin", Slot("SilentLoginResult", cb)); }
    void SilentLoginWithParam(const LoginEvent& loginEvent, TextCallback cb) override {
        invokeWithAll("silentLoginWithParam", Secret(Json(loginEvent)), Slot("SilentLoginResult", cb));
    }
    void Login(TextCallback) override {}
    void LoginByType(const LoginEvent& loginEvent, TextCallback cb) override;
    void SendCode(const LoginEvent& loginEvent, TextCallback cb) override {
        invokeWithAll("sendCode", Secret(Json(loginEvent)), Slot("SendCodeResult", cb));
    }
    void Charge(const PayEvent& payEvent, TextCallback cb) override {
        invokeWithTwoParams("charge", Json(payEvent), Slot("ChargeResult", cb));
    }
    void Pay(PayEvent& payEvent, TextCallback cb) override;
    void GetLocalProductInfo(TextCallback cb) override {
        invokeWithCallback("getSkuDetailList", Slot("GetLocalProductInfoResult", cb));
    }
    void SetPushResultHandler(TextCallback onReceive, TextCallback onClick) override;
    void AppsFlyerEventReport(const ReportEvent& report) override {
        invokeWithTwoParams("appsFlyerEventReport", report.eventName, Json(report.reportEvent));
    }
    void Logout(TextCallback cb) override { invokeWithCallback("logout", Slot("LogoutResult", cb)); }
    void LogoutChannel(const LoginEvent& logoutEvent, TextCallback cb) override;
    void ExitGame(TextCallback cb) override { invokeWithCallback("exitGame", Slot("ExitGameResult", cb)); }
    void GetAppsFlyerDeviceId(TextCallback cb) override {
        invokeWithCallback("getAppsFlyerDeviceId", Slot("GetAFDeviceId", cb));
    }
    void SetAppsFlyerCommonParam(const ReportEvent& report) override {
        invokeWithParams("setAppsFlyerCommonParam", Json(report.reportEvent));
    }
    void SetFirebaseUserProperty(const ReportEvent& report) override {
        invokeWithParams("setFirebaseUserProperty", Json(report.reportEvent));
    }
    void SetFirebaseCommonParam(const ReportEvent& report) override {
        invokeWithParams("setFirebaseCommonParam", Json(report.reportEvent));
    }
    void FirebaseEventReport(const ReportEvent& report) override {
        invokeWithTwoParams("firebaseEventReport", report.eventName, Json(report.reportEvent));
    }
    void CanBindList(TextCallback cb) override { invokeWithCallback("canBindList", Slot("CanBindListResult", cb)); }
    void AlreadyBindList(TextCallback cb) override {
        invokeWithCallback("alreadyBindList", Slot("AlreadyBindListResult", cb));
    }
    void Check(const BindEvent& bindEvent, TextCallback cb) override;
    void Bind(const BindEvent& bindEvent, TextCallback cb) override;
    void GetBindUserList(const BindEvent& bindEvent, TextCallback cb) override {
        invokeWithAll("userBindList", bindEvent.phoneNumber, Slot("UserBindListResult", cb));
    }
    void GAProfileTrack(const ReportEvent& report) override { invokeWithParams("gaProfileTrack", Json(report)); }
    void GAEventTrack(const ReportEvent& report) override {
        invokeWithThreeParams("gaEventTrack", report.typeName, report.eventName, Json(report.reportEvent));
    }
    void SetGACommonParam(const ReportEvent& report) override {
        invokeWithParams("setGACommonParam", Json(report.reportEvent));
    }
    void SetLocalDeliverListener(DeliverCallback cb) override;
    void RequestNotificationPermission() override { invokeWithNone("requestNotificationPermission"); }
    void SetCertificationListener(TextCallback cb) override;
    void Certificate(const CertificationEvent& request, TextCallback cb) override;
    Text GetCertificationInfo() override { return invokeWithNoneReturn("getCertificationInfo"); }
    void ReCertificate(const CertificationEvent& request, TextCallback cb) override;
    void RefreshCertification() override { invokeWithNone("refreshCertificate"); }
    bool IsCertificationEnable() override;
    void SetServerLanguage(const Text& serverLanguage, TextCallback cb) override {
        invokeWithAll("setServerLanguage", serverLanguage, Keyed("SetServerLanguageResult", cb));
    }
    void GetDeviceId(TextCallback cb) override { invokeWithCallback("getDeviceInfo", Slot("GetDeviceIdResult", cb)); }
    void LiveDetect(const YiDunEvent& request, TextCallback cb) override {
        invokeWithAll("liveDetect", Json(request), Slot("LiveDetectResult", cb));
    }
    void RequestWXAuthorize(TextCallback cb) override {
        invokeWithCallback("requestWXAuthorize", Slot("RequestWXAuthorizeResult", cb));
    }
    void GetWXAuthInfo(TextCallback cb) override {
        invokeWithCallback("getWXAuthInfo", Slot("GetWXAuthInfoResult", cb));
    }
    void GetYiDunCaptcha(const YiDunEvent& request, TextCallback cb) override {
        invokeWithAll("getYiDunCaptcha", Json(request), Slot("GetYiDunCaptchaResult", cb));
    }
    void GetAPIVersion(TextCallback cb) override {
        invokeWithCallback("getAPIVersion", Slot("GetAPIVersionResult", cb));
    }
    void HasGeneratedGuest(TextCallback cb) override {
        invokeWithCallback("hasGeneratedGuest", Slot("HasGeneratedGuestResult", cb));
    }
    void SetPrivacy(const YiDunEvent& request, TextCallback cb) override {
        invokeWithAll("setPrivacy", Json(request), Slot("SetPrivacyResult", cb));
    }
    void Share(const ShareEvent& request, TextCallback cb) override {
        invokeWithAll("share", Json(request), Slot("ShareResult", cb));
    }
    void ResetUserInfo(const DYTrackEvent& request, TextCallback cb) override {
        invokeWithAll("resetUserInfo", Secret(Json(request)), Slot("ResetUserInfoResult", cb));
    }
    void GetUserInfo(const DYTrackEvent& request, TextCallback cb) override {
        invokeWithAll("getUserInfo", Secret(Json(request)), Slot("GetUserInfoResult", cb));
    }
    void GetLiveInfo(TextCallback cb) override { invokeWithCallback("getLiveInfo", Slot("GetLiveInfoResult", cb)); }
    void SetConfig(const ConfigEvent& request, TextCallback cb) override {
        invokeWithTwoCallback("setConfig", Json(request), OneShot("SetConfig", cb));
    }
    void IsWxInstalled(TextCallback cb) override { invokeWithCallback("iswInstalled", OneShot("IsWxInstalled", cb)); }
    void ShowAIHelp(const AIHelpShowType& request) override { invokeWithParams("showAIHelp", Json(request)); }
    void SetLoginUserInfo(const AIHelpSetLoginUserInfoType& request) override {
        invokeWithParams("setLoginUserInfo", Json(request));
    }
    void LogoutAIHelp() override { invokeWithNone("logoutAIHelp"); }
    void FetchAIHelpUnreadMessageCount() override { invokeWithNone("fetchAIHelpUnreadMessageCount"); }
    void RegisterAIHelpEventListener(AiHelpEventType type, EventCallback cb) override;
    void SetFirebaseCrashCustomKey(const FirebaseCrashCustomKeyType& request) override {
        invokeWithParams("setFirebaseCrashCustomKey", Json(request));
    }
    void ReportFirebaseCrashLog(const FirebaseCrashLogType& request) override {
        invokeWithParams("reportFirebaseCrashLog", Json(request));
    }
    void SetFirebaseCrashUserIdentifier(const FirebaseCrashUserIdentifierType& request) override {
        invokeWithParams("setFirebaseCrashUserIdentifier", Json(request));
    }
    void ReportFirebaseCrashException(const FirebaseCrashExceptionType& request) override {
        invokeWithParams("reportFirebaseCrashException", Json(request));
    }
    void ShowCollectUserInfo() override { invokeWithNone("showCollectUserInfo"); }
    void ShowCollectThirdInfo() override { invokeWithNone("showCollectThirdInfo"); }
    Text GetCustomKeyValue(const Text& key, const Text& defaultValue) override {
        return invokeWithTwoReturn("getCustomKeyValue", key, defaultValue);
    }
    void UpdatePassword(const LoginEvent& loginEvent, TextCallback cb) override {
        invokeWithAll("updatePassword", Secret(Json(loginEvent)), OneShot("updatePassword", cb));
    }
    void UnBind(const BindEvent& bindEvent, TextCallback cb) override {
        invokeWithAll("unBind", Secret(Json(bindEvent)), Keyed("unBind", cb));
    }
    void GetStoreRegion(TextCallback cb) override { invokeWithCallback("getStoreRegion", Keyed("getStoreRegion", cb)); }
    void CheckAgeRange(const AgeRangeType& request, TextCallback cb) override {
        invokeWithAll("checkAgeRange", Json(request), Keyed("checkAgeRange", cb));
    }

private:
    // Each leaves the callback where the answer with that id will find it, and returns the id.
    static Argument Slot(const char* id, const TextCallback& cb);
    static Argument OneShot(const char* id, const TextCallback& cb);
    static Argument Keyed(const char* id, const TextCallback& cb);

    static Text Json(const Request& request);
    static Text Json(const std::optional<TextMap>& pairs);

    static void SendBinding(const std::string& method, const BindEvent& bindEvent, const Argument& id);
};

}  // namespace Calvenport::Engine::SDK
