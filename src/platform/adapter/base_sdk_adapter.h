#pragma once

#include <string>

#include "base/delegate.h"
#include "platform/nullable_text.h"

namespace keshbasesdk {

using Platform::Text;

/// The publisher's base SDK layer drives the publisher SDK through the game. This turns its commands into requests of
/// the SDK bridge and sends the answers back. It also gives the publisher back-end the operations that only the bridge
/// has, and reports their outcomes as platform callbacks. Main thread only.
class KeshBaseCallHalcyraSDK final : public Base::Object {
public:
    using Callback = Base::Action<const std::string&>;

    // The commands' "funName".
    static constexpr const char* InitHalcyraSDKFunName = "InitHalcyraSDK";
    static constexpr const char* LoginHalcyraSDKFunName = "LoginHalcyraSDK";
    static constexpr const char* CheckBindHalcyraSDKFunName = "CheckBindHalcyraSDK";
    static constexpr const char* BindAccountHalcyraSDKFunName = "BindAccountHalcyraSDK";
    static constexpr const char* LogoutHalcyraSDKFunName = "LogoutHalcyraSDK";
    static constexpr const char* GetLocalProductInfoHalcyraSDKFunName = "GetLocalProductInfoHalcyraSDK";
    static constexpr const char* PayHalcyraSDKFunName = "PayHalcyraSDK";
    static constexpr const char* GAEventTrackCyraSDKFunName = "GAEventTrackCyraSDK";
    static constexpr const char* SDKExitGameSDKFunName = "SDKExitGame";

    // The platform callbacks' "method".
    static constexpr const char* KeshCertificateFunName = "certificate";
    static constexpr const char* KeshCertificateCallFunName = "certificate_call";
    static constexpr const char* AIHelpCallFunName = "ai_help_call";
    static constexpr const char* PushReceiveFunName = "push_receive";
    static constexpr const char* PushClickFunName = "push_click";

    /// The instance of this run.
    static KeshBaseCallHalcyraSDK& getInstance();

    /// Gets the platform callbacks. While it is empty they are dropped.
    Callback callBack;
    void SetKeshCallBack(Callback callback) { callBack = std::move(callback); }

    /// Runs a command; one with an unknown name does nothing. Throws `Base::FormatError`, and sends no request, when
    /// the text is not JSON or a member that the command needs is not a text.
    void OnKeshHalcyraSDKCallback(const std::string& jsonstr);

    [[nodiscard]] bool IsCertificationEnableCyraSDK();
    /// Answered by "certificate": code 1 for success, else 0 or the SDK's code, with its error if it gave one.
    void CertificateCyraSDK(const Text& citizenId, const Text& citizenName);
    void RefreshCertificationCyraSDK();
    void ShowCollectUserInfoCyraSDK();
    void ShowCollectThirdInfoCyraSDK();
    [[nodiscard]] Text GetCustomValue(const Text& key, const Text& defalutValue);

    void FetchAiHelpUnreadMsgCount();
    void OpenAiHelpPage(const Text& entranceId, const Text& welcom_msg);
    void SetAiHelpUserInfo(const Text& customData, const Text& userId, const Text& userName, const Text& serverId,
                           const Text& tag);
    void LogoutAiHelpUser();
    /// From now on, each new message brings an "ai_help_call".
    void RegisterAiHelpEvent();
    /// From now on, pushes bring "push_receive" and "push_click".
    void SetPushResultHandler();

    // The SDK has no such options on Android.
    void SetLoginUIOrientation(const Text& /*type*/) {}
    void SetLoginUIShowWXLogin(bool /*showWXLogin*/) {}

private:
    KeshBaseCallHalcyraSDK() = default;
};

}  // namespace keshbasesdk
