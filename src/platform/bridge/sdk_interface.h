#pragma once

#include <stdexcept>

#include "platform/bridge/native_call_back.h"
#include "platform/bridge/requests.h"

namespace Calvenport::Engine::SDK {

/// The SDK does not offer the operation on this system.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : logic_error("The method or operation is not implemented.") {}
};

/// Every request that the publisher SDK takes on one system or another. Each returns at once, and its callback gets
/// the SDK's answer later, on the main thread. What an implementation does not override throws `NotImplementedError`.
class ISDKInterface : public Base::Object {
public:
    // The callbacks come by value, since an implementation keeps them until the SDK answers.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void Init() { NotImplemented(); }
    virtual void InitSDK(TextCallback) { NotImplemented(); }
    virtual void InitSDK(InitEvent&, TextCallback) { NotImplemented(); }
    virtual void UpdateServerUrl(const Text& /*serverUrl*/) { NotImplemented(); }
    virtual void UpdateServerUrlList(const std::optional<TextList>& /*serverUrlList*/) { NotImplemented(); }
    virtual void SilentLogin(TextCallback) { NotImplemented(); }
    virtual void SilentLoginWithParam(const LoginEvent&, TextCallback) { NotImplemented(); }
    virtual void Login(TextCallback) { NotImplemented(); }
    virtual void LoginByType(const LoginEvent&, TextCallback) { NotImplemented(); }
    virtual void SetLoginUIOrientation(const Text& /*orientation*/) { NotImplemented(); }
    virtual void SetLoginUIShowWXLogin(bool /*showWXLogin*/) { NotImplemented(); }
    virtual void SendCode(const LoginEvent&, TextCallback) { NotImplemented(); }
    virtual void Charge(const PayEvent&, TextCallback) { NotImplemented(); }
    virtual void Pay(PayEvent&, TextCallback) { NotImplemented(); }
    virtual void GetLocalProductInfo(TextCallback) { NotImplemented(); }
    virtual void SetPushResultHandler(TextCallback /*onReceive*/, TextCallback /*onClick*/) { NotImplemented(); }
    virtual void AppsFlyerEventReport(const ReportEvent&) { NotImplemented(); }
    virtual void Logout(TextCallback) { NotImplemented(); }
    virtual void LogoutChannel(const LoginEvent&, TextCallback) { NotImplemented(); }
    virtual void ExitGame(TextCallback) { NotImplemented(); }
    virtual void GetAppsFlyerDeviceId(TextCallback) { NotImplemented(); }
    virtual void SetAppsFlyerCommonParam(const ReportEvent&) { NotImplemented(); }
    virtual void SetFirebaseUserProperty(const ReportEvent&) { NotImplemented(); }
    virtual void SetFirebaseCommonParam(const ReportEvent&) { NotImplemented(); }
    virtual void FirebaseEventReport(const ReportEvent&) { NotImplemented(); }
    virtual void SetGDTCommonParam(const ReportEvent&) { NotImplemented(); }
    virtual void GDTEventReport(const ReportEvent&) { NotImplemented(); }
    virtual void CanBindList(TextCallback) { NotImplemented(); }
    virtual void AlreadyBindList(TextCallback) { NotImplemented(); }
    virtual void Check(const BindEvent&, TextCallback) { NotImplemented(); }
    virtual void Bind(const BindEvent&, TextCallback) { NotImplemented(); }
    virtual void GetBindUserList(const BindEvent&, TextCallback) { NotImplemented(); }
    virtual void GAProfileTrack(const ReportEvent&) { NotImplemented(); }
    virtual void GAEventTrack(const ReportEvent&) { NotImplemented(); }
    virtual void SetGACommonParam(const ReportEvent&) { NotImplemented(); }
    virtual void SetLocalDeliverListener(DeliverCallback) { NotImplemented(); }
    virtual void RequestNotificationPermission() { NotImplemented(); }
    virtual void SetCertificationListener(TextCallback) { NotImplemented(); }
    virtual void Certificate(const CertificationEvent&, TextCallback) { NotImplemented(); }
    virtual Text GetCertificationInfo() { NotImplemented(); }
    virtual void ReCertificate(const CertificationEvent&, TextCallback) { NotImplemented(); }
    virtual void RefreshCertification() { NotImplemented(); }
    virtual bool IsCertificationEnable() { NotImplemented(); }
    virtual void SetServerLanguage(const Text& /*serverLanguage*/, TextCallback) { NotImplemented(); }
    virtual void GetDeviceId(TextCallback) { NotImplemented(); }
    virtual void LiveDetect(const YiDunEvent&, TextCallback) { NotImplemented(); }
    virtual void RequestWXAuthorize(TextCallback) { NotImplemented(); }
    virtual void GetWXAuthInfo(TextCallback) { NotImplemented(); }
    virtual void GetYiDunCaptcha(const YiDunEvent&, TextCallback) { NotImplemented(); }
    virtual void GetAPIVersion(TextCallback) { NotImplemented(); }
    virtual void HasGeneratedGuest(TextCallback) { NotImplemented(); }
    virtual void SetPrivacy(const YiDunEvent&, TextCallback) { NotImplemented(); }
    virtual void SetDefaultShareInfo(const ShareEvent&, TextCallback) { NotImplemented(); }
    virtual void Share(const ShareEvent&, TextCallback) { NotImplemented(); }
    virtual void GetShareInfoFromMarketService(TextCallback) { NotImplemented(); }
    virtual void GetSharePointInfoFromMarketService(const ShareEvent&, TextCallback) { NotImplemented(); }
    virtual void GetAdInfoFromMarketService(TextCallback, TextCallback /*newCallback*/) { NotImplemented(); }
    virtual void TxAdSDKReport(const TxAdSDKReportEvent&) { NotImplemented(); }
    virtual void TxAdSDKReportPurchaseOnDelivery(const Text& /*payType*/, int /*payAmount*/) { NotImplemented(); }
    virtual void SetWxUserInfo(const SetWxUserInfoEvent&, TextCallback) { NotImplemented(); }
    virtual void ResetUserInfo(const DYTrackEvent&, TextCallback) { NotImplemented(); }
    virtual void GetUserInfo(const DYTrackEvent&, TextCallback) { NotImplemented(); }
    virtual void GetLiveInfo(TextCallback) { NotImplemented(); }
    virtual void SetConfig(const ConfigEvent&, TextCallback) { NotImplemented(); }
    virtual void IsWxInstalled(TextCallback) { NotImplemented(); }
    virtual void ShowAIHelp(const AIHelpShowType&) { NotImplemented(); }
    virtual void SetLoginUserInfo(const AIHelpSetLoginUserInfoType&) { NotImplemented(); }
    virtual void LogoutAIHelp() { NotImplemented(); }
    virtual void FetchAIHelpUnreadMessageCount() { NotImplemented(); }
    virtual void RegisterAIHelpEventListener(AiHelpEventType, EventCallback) { NotImplemented(); }
    virtual void SetFirebaseCrashCustomKey(const FirebaseCrashCustomKeyType&) { NotImplemented(); }
    virtual void ReportFirebaseCrashLog(const FirebaseCrashLogType&) { NotImplemented(); }
    virtual void SetFirebaseCrashUserIdentifier(const FirebaseCrashUserIdentifierType&) { NotImplemented(); }
    virtual void ReportFirebaseCrashException(const FirebaseCrashExceptionType&) { NotImplemented(); }
    virtual void ShowCollectUserInfo() { NotImplemented(); }
    virtual void ShowCollectThirdInfo() { NotImplemented(); }
    virtual Text GetCustomKeyValue(const Text& /*key*/, const Text& /*defaultValue*/) { NotImplemented(); }
    virtual Text GetDeviceLevel(TextCallback) { NotImplemented(); }
    virtual void CreateGridGamePanel(const GridGameModule&, EventCallback) { NotImplemented(); }
    virtual void ShowGridGamePanel(const Text& /*panelId*/) { NotImplemented(); }
    virtual void HideGridGamePanel(const Text& /*panelId*/) { NotImplemented(); }
    virtual void DestroyGridGamePanel(const Text& /*panelId*/) { NotImplemented(); }
    virtual void UpdatePassword(const LoginEvent&, TextCallback) { NotImplemented(); }
    virtual void RequestTrackingAuthorization(TextCallback) { NotImplemented(); }
    virtual void UnBind(const BindEvent&, TextCallback) { NotImplemented(); }
    virtual void MicroPayment(const PayEvent&, TextCallback) { NotImplemented(); }
    virtual void RequestUserRiskRank(TextCallback) { NotImplemented(); }
    virtual void RequestMerchantTransfer(const MchTransferEvent&, TextCallback) { NotImplemented(); }
    virtual void GetStoreRegion(TextCallback) { NotImplemented(); }
    virtual void IsEligibleForAgeFeatures(TextCallback) { NotImplemented(); }
    virtual void CheckAgeRange(const AgeRangeType&, TextCallback) { NotImplemented(); }
    virtual void WxMinigameiOSOfficialPay(const PayEvent&, TextCallback) { NotImplemented(); }
    virtual void WxMinigameiOSCustomerServicePay(const PayEvent&, TextCallback) { NotImplemented(); }
    virtual void CheckIsSupportMidasPayment(TextCallback) { NotImplemented(); }
    // NOLINTEND(performance-unnecessary-value-param)

protected:
    ISDKInterface() = default;

private:
    [[noreturn]] static void NotImplemented() { throw NotImplementedError(); }
};

}  // namespace Calvenport::Engine::SDK
