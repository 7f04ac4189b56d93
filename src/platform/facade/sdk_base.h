#pragma once

#include <cstdint>
#include <memory>

#include "base/object.h"
#include "platform/facade/platform_data.h"
#include "platform/nullable_text.h"

namespace Platform {

/// Everything that the game can ask of a publisher's SDK, as a back-end that offers none of it would answer.
/// An operation is a request: its outcome, if it has one, comes later as a platform callback. Main thread only.
class SDKBase : public Base::Object {
public:
    // The session.
    virtual void Init(const Text& /*resVer*/) {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual void SwitchAccount() {}
    virtual void ExitGame() {}

    // Roles, payment and the choice of server.
    virtual void GameCreateRoleReport(const PlatformData_CreateRole* /*data*/) {}
    virtual void GameUserEnterGameReport(const PlatformData_EnterGameReport* /*data*/) {}
    virtual void GameUserInfoUpLoadReport(const PlatformData_UserInfoUpLoad* /*data*/) {}
    virtual void Pay(const PlatformData_PayRequest* /*data*/) {}
    virtual void SetLogs(bool /*enable*/) {}
    virtual Text GetServiceId() { return ""; }
    virtual Text GetDeviceGroupId() { return ""; }
    virtual void SendGameProcessInSelectServer() {}
    virtual void SendGameProcessExitSelectServer() {}

    // Pages.
    virtual void OpenFeedBack() {}
    virtual void OpenUserCenter() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenWebView(const Text& /*url*/) {}
    virtual void OpenGooglePlay() {}
    virtual void OpenGameNotice() {}
    virtual void OpenAppStore() {}
    virtual void OpenAppStoreReview() {}

    // What the channel offers.
    virtual bool IsLogoutEnable() { return true; }
    virtual bool IsSwitchAccountEnable() { return true; }
    virtual bool IsUserCenterEnable() { return true; }
    virtual bool IsFeedbackEnable() { return true; }
    virtual bool IsSpeedUser() { return false; }

    // Analytics, addresses and services.
    virtual void LogEvent(const Text& /*eventId*/, const Text& /*eventKey*/, const Text& /*content*/) {}
    virtual Text GetClientIp() { return ""; }
    virtual void GetCDNPath() {}
    virtual void OpenQuestion(const PlatformData_OpenQuestion* /*data*/) {}
    virtual void GiftCodeExchange(const Text& /*giftCode*/, const Text& /*url*/, const Text& /*extendParams*/) {}
    virtual void SendLogWithFile(const Text& /*filePath*/, const Text& /*message*/) {}
    virtual void SendAnalyticsInfoLog(const Text& /*logKey*/, const Text& /*content*/) {}
    virtual void SetGameResVersion(const Text& /*version*/) {}

    // Push messages.
    virtual void LocalPush(std::int64_t /*id*/, const Text& /*title*/, const Text& /*content*/, const Text& /*subText*/,
                           const Text& /*channelId*/, const Text& /*channelName*/, std::int64_t /*delay_sec*/) {}
    virtual void SetPushLabel(const Text& /*code*/, const Text& /*name*/, const Text& /*value*/) {}
    virtual void RemoveLocalNotification(const Text& /*pushId*/) {}
    virtual void RemoveAllLocalNotification() {}
    virtual void RemoveLocalPush(const Text& /*pushId*/) {}
    virtual void RemoveAllLocalPush() {}

    // Community, language and stores.
    virtual void OpenForum() {}
    virtual void OpenForumByParas(const Text& /*paras*/) {}
    virtual void SwitchLanguage(std::int32_t /*language*/) {}
    virtual void CanOpenRustore() {}
    virtual void OpenRustoreShop() {}
    virtual void GetPayCurrency() {}
    virtual Text GetIPCountry() { return ""; }
    virtual void OpenNaverHome() {}

    // Real-name certification and channel settings.
    virtual bool IsCertificationEnable() { return false; }
    virtual void CertificateCyraSDK(const Text& /*citizenId*/, const Text& /*citizenName*/) {}
    virtual void RefreshCertificationCyraSDK() {}
    virtual void ShowCollectUserInfoCyraSDK() {}
    virtual void ShowCollectThirdInfoCyraSDK() {}
    virtual Text GetCustomValue(const Text& /*key*/, const Text& /*defalutValue*/) { return ""; }

    // Customer service.
    virtual void OpenAiHelpPage(const Text& /*entranceId*/, const Text& /*welcom_msg*/) {}
    virtual void SetAiHelpUserInfo(const Text& /*customData*/, const Text& /*userId*/, const Text& /*userName*/,
                                   const Text& /*serverId*/, const Text& /*tag*/) {}
    virtual void LogoutAiHelpUser() {}
    virtual void RegisterAiHelpEvent() {}
    virtual void FetchAiHelpUnreadMsgCount() {}

    // Notices, the login screen and account checks.
    virtual void SetPushResultHandler() {}
    virtual Text GetAFValue(const Text& /*key*/) { return ""; }
    virtual void GetGameNotice(std::int32_t /*type*/) {}
    virtual void SetLoginUIOrientation(const Text& /*orientation*/) {}
    virtual void SetLoginUIShowWXLogin(bool /*showWXLogin*/) {}
    virtual void CheckUserWendal() {}
    virtual void ShowWendalCheckWebview() {}
    virtual void ShowSubManageView() {}

    // Achievements, rankings and points.
    virtual void GoogleUnLock(const Text& /*param*/) {}
    virtual void GoogleUnLockAdd(const Text& /*key*/, const Text& /*value*/) {}
    virtual void OpenGoogleAchievement() {}
    virtual void OpenGoogleRank(const Text& /*key*/) {}
    virtual void SetGoogleRankValue(const Text& /*key*/, const Text& /*value*/) {}
    virtual void AddGoogleEventValue(const Text& /*key*/, const Text& /*value*/) {}
    virtual void SetGoogleEvent(const Text& /*key*/, const Text& /*value*/) {}
    virtual void QueryGooglePlayPoints() {}
    virtual void GooglePlayPointRedeem(const Text& /*token*/, const Text& /*roleId*/) {}
};

/// A distribution channel: chooses the back-end and connects it to the game.
class IPlatform : public Base::Object {
public:
    /// Made on the first request; never null.
    [[nodiscard]] virtual std::shared_ptr<SDKBase> GetSDK() = 0;
    /// Called once, right after the platform is created.
    virtual void Init() = 0;
};

}  // namespace Platform
