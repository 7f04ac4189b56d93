#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/json_fwd.h"
#include "engine/host/host.h"
#include "platform/facade/sdk_base.h"

namespace Platform {

/// The SDK's numbers for languages, as `SwitchLanguage` takes them.
enum class Language : std::int32_t { en_US, zh_CN, zh_TW, ko_KR, ja_JP, fr_FR, de_DE, ru_RU, th_TH, vi_VN };

namespace Detail {
/// Logs the operation and gives the active platform's back-end. Without a platform, quietly gives one that does
/// nothing.
[[nodiscard]] std::shared_ptr<SDKBase> BackEndFor(std::string_view loggedName);
}  // namespace Detail

/// An operation of `SDKBase` as the facade offers it. It is called like a static function.
template <class Result, class... Args>
struct SdkOperation {
    constexpr SdkOperation(std::string_view operation, Result (SDKBase::*method)(Args...), std::string_view logged = {})
        : name(operation), loggedName(logged.empty() ? operation : logged), member(method) {}

    Result operator()(Args... args) const { return (*Detail::BackEndFor(loggedName).*member)(args...); }

    std::string_view name;
    std::string_view loggedName;
    Result (SDKBase::*member)(Args...);
};

/// The one door between the game and the publisher's SDKs. Main thread only.
///
/// Without a platform, requests do nothing, queries have fixed answers and analytics go to the log. With one, whatever
/// its back-end throws reaches the caller.
class PlatformManager {
public:
    /// Gets the whole callback, as compact JSON.
    using Handler = Base::Action<const std::string&>;
    /// Keys and values in turn. With an odd number, an error is logged and nothing sent; a repeated key throws.
    using Details = std::vector<Text>;

    /// The handlers of one callback name. Changes made during a dispatch count from the next.
    class SDKEvent final : public Base::Object {
    public:
        SDKEvent(std::string name, Handler callback) : key(std::move(name)) { Add(std::move(callback)); }

        void Add(Handler callback) { _event += std::move(callback); }
        void Remove(const Handler& callback) { _event -= callback; }
        void Dispatch(const std::string& message) const { _event(message); }

        std::string key;

    private:
        Base::Event<const std::string&> _event;
    };

    PlatformManager() = delete;

    static inline std::shared_ptr<IPlatform> activePlatform;
    static inline bool enableLog = true;
    /// Set by the start-up sequence once the SDK has started and the user has agreed to its terms.
    static inline bool sdkInit = false;

    // The owners of the remote version records install these for a run. An empty one, or a null answer, means "no
    // record".
    static inline Base::Delegate<Text()> resVersionSource;
    static inline Base::Delegate<Text()> payCallBackUrlSource;

    /// Does nothing if there is a platform already, or the settings ask for none.
    static void CreatePlatform();
    /// Keeps the registered callbacks.
    static void Release();

    static constexpr SdkOperation Init{"Init", &SDKBase::Init};
    static constexpr SdkOperation Login{"Login", &SDKBase::Login};
    static constexpr SdkOperation Logout{"Logout", &SDKBase::Logout, "LogOut"};
    static constexpr SdkOperation SwitchAccount{"SwitchAccount", &SDKBase::SwitchAccount};
    static constexpr SdkOperation ExitGame{"ExitGame", &SDKBase::ExitGame};

    static constexpr SdkOperation GameCreateRoleReport{"GameCreateRoleReport", &SDKBase::GameCreateRoleReport};
    static constexpr SdkOperation GameUserEnterGameReport{"GameUserEnterGameReport", &SDKBase::GameUserEnterGameReport};
    static constexpr SdkOperation GameUserInfoUpLoadReport{"GameUserInfoUpLoadReport",
                                                           &SDKBase::GameUserInfoUpLoadReport};
    static constexpr SdkOperation Pay{"Pay", &SDKBase::Pay};
    static constexpr SdkOperation SetLogs{"SetLogs", &SDKBase::SetLogs};
    static constexpr SdkOperation GetServiceId{"GetServiceId", &SDKBase::GetServiceId};
    static constexpr SdkOperation GetDeviceGroupId{"GetDeviceGroupId", &SDKBase::GetDeviceGroupId};
    static constexpr SdkOperation SendGameProcessInSelectServer{"SendGameProcessInSelectServer",
                                                                &SDKBase::SendGameProcessInSelectServer};
    static constexpr SdkOperation SendGameProcessExitSelectServer{"SendGameProcessExitSelectServer",
                                                                  &SDKBase::SendGameProcessExitSelectServer};

    static constexpr SdkOperation OpenFeedBack{"OpenFeedBack", &SDKBase::OpenFeedBack};
    static constexpr SdkOperation OpenUserCenter{"OpenUserCenter", &SDKBase::OpenUserCenter};
    static constexpr SdkOperation OpenUserAgreement{"OpenUserAgreement", &SDKBase::OpenUserAgreement};
    static constexpr SdkOperation OpenWebView{"OpenWebView", &SDKBase::OpenWebView};
    static constexpr SdkOperation OpenGooglePlay{"OpenGooglePlay", &SDKBase::OpenGooglePlay};
    static constexpr SdkOperation OpenGameNotice{"OpenGameNotice", &SDKBase::OpenGameNotice};
    static constexpr SdkOperation OpenAppStore{"OpenAppStore", &SDKBase::OpenAppStore};
    static constexpr SdkOperation OpenAppStoreReview{"OpenAppStoreReview", &SDKBase::OpenAppStoreReview};

    static constexpr SdkOperation IsLogoutEnable{"IsLogoutEnable", &SDKBase::IsLogoutEnable};
    static constexpr SdkOperation IsSwitchAccountEnable{"IsSwitchAccountEnable", &SDKBase::IsSwitchAccountEnable};
    static constexpr SdkOperation IsUserCenterEnable{"IsUserCenterEnable", &SDKBase::IsUserCenterEnable};
    static constexpr SdkOperation IsFeedbackEnable{"IsFeedbackEnable", &SDKBase::IsFeedbackEnable};
    static constexpr SdkOperation IsSpeedUser{"IsSpeedUser", &SDKBase::IsSpeedUser};

    static constexpr SdkOperation LogEvent{"LogEvent", &SDKBase::LogEvent};
    static constexpr SdkOperation GetClientIp{"GetClientIp", &SDKBase::GetClientIp};
    static constexpr SdkOperation GetCDNPath{"GetCDNPath", &SDKBase::GetCDNPath};
    static constexpr SdkOperation OpenQuestion{"OpenQuestion", &SDKBase::OpenQuestion};
    static constexpr SdkOperation GiftCodeExchange{"GiftCodeExchange", &SDKBase::GiftCodeExchange};
    static constexpr SdkOperation SendLogWithFile{"SendLogWithFile", &SDKBase::SendLogWithFile};
    static constexpr SdkOperation SendAnalyticsInfoLog{"SendAnalyticsInfoLog", &SDKBase::SendAnalyticsInfoLog};
    static constexpr SdkOperation SetGameResVersion{"SetGameResVersion", &SDKBase::SetGameResVersion};

    static constexpr SdkOperation LocalPush{"LocalPush", &SDKBase::LocalPush, "localPush"};
    static constexpr SdkOperation SetPushLabel{"SetPushLabel", &SDKBase::SetPushLabel};
    static constexpr SdkOperation RemoveLocalNotification{"RemoveLocalNotification", &SDKBase::RemoveLocalNotification};
    static constexpr SdkOperation RemoveAllLocalNotification{"RemoveAllLocalNotification",
                                                             &SDKBase::RemoveAllLocalNotification};
    static constexpr SdkOperation RemoveLocalPush{"RemoveLocalPush", &SDKBase::RemoveLocalPush};
    static constexpr SdkOperation RemoveAllLocalPush{"RemoveAllLocalPush", &SDKBase::RemoveAllLocalPush};

    static constexpr SdkOperation OpenForum{"OpenForum", &SDKBase::OpenForum};
    static constexpr SdkOperation OpenForumByParas{"OpenForumByParas", &SDKBase::OpenForumByParas};
    static constexpr SdkOperation SwitchLanguage{"SwitchLanguage", &SDKBase::SwitchLanguage};
    static constexpr SdkOperation CanOpenRustore{"CanOpenRustore", &SDKBase::CanOpenRustore, "CanOpenRestore"};
    static constexpr SdkOperation OpenRustoreShop{"OpenRustoreShop", &SDKBase::OpenRustoreShop};
    static constexpr SdkOperation GetPayCurrency{"GetPayCurrency", &SDKBase::GetPayCurrency};
    static constexpr SdkOperation GetIPCountry{"GetIPCountry", &SDKBase::GetIPCountry};
    static constexpr SdkOperation OpenNaverHome{"OpenNaverHome", &SDKBase::OpenNaverHome};

    static constexpr SdkOperation IsCertificationEnable{"IsCertificationEnable", &SDKBase::IsCertificationEnable};
    static constexpr SdkOperation CertificateCyraSDK{"CertificateCyraSDK", &SDKBase::CertificateCyraSDK};
    static constexpr SdkOperation RefreshCertificationCyraSDK{"RefreshCertificationCyraSDK",
                                                              &SDKBase::RefreshCertificationCyraSDK};
    static constexpr SdkOperation ShowCollectUserInfoCyraSDK{"ShowCollectUserInfoCyraSDK",
                                                             &SDKBase::ShowCollectUserInfoCyraSDK};
    static constexpr SdkOperation ShowCollectThirdInfoCyraSDK{"ShowCollectThirdInfoCyraSDK",
                                                              &SDKBase::ShowCollectThirdInfoCyraSDK};
    static constexpr SdkOperation GetCustomValue{"GetCustomValue", &SDKBase::GetCustomValue};

    static constexpr SdkOperation OpenAiHelpPage{"OpenAiHelpPage", &SDKBase::OpenAiHelpPage};
    static constexpr SdkOperation SetAiHelpUserInfo{"SetAiHelpUserInfo", &SDKBase::SetAiHelpUserInfo};
    static constexpr SdkOperation LogoutAiHelpUser{"LogoutAiHelpUser", &SDKBase::LogoutAiHelpUser};
    static constexpr SdkOperation RegisterAiHelpEvent{"RegisterAiHelpEvent", &SDKBase::RegisterAiHelpEvent};
    static constexpr SdkOperation FetchAiHelpUnreadMsgCount{"FetchAiHelpUnreadMsgCount",
                                                            &SDKBase::FetchAiHelpUnreadMsgCount};

    static constexpr SdkOperation SetPushResultHandler{"SetPushResultHandler", &SDKBase::SetPushResultHandler};
    static constexpr SdkOperation GetAFValue{"GetAFValue", &SDKBase::GetAFValue};
    static constexpr SdkOperation GetGameNotice{"GetGameNotice", &SDKBase::GetGameNotice};
    static constexpr SdkOperation SetLoginUIOrientation{"SetLoginUIOrientation", &SDKBase::SetLoginUIOrientation};
    static constexpr SdkOperation SetLoginUIShowWXLogin{"SetLoginUIShowWXLogin", &SDKBase::SetLoginUIShowWXLogin};
    static constexpr SdkOperation CheckUserWendal{"CheckUserWendal", &SDKBase::CheckUserWendal};
    static constexpr SdkOperation ShowWendalCheckWebview{"ShowWendalCheckWebview", &SDKBase::ShowWendalCheckWebview};
    static constexpr SdkOperation ShowSubManageView{"ShowSubManageView", &SDKBase::ShowSubManageView};

    static constexpr SdkOperation GoogleUnLock{"GoogleUnLock", &SDKBase::GoogleUnLock};
    static constexpr SdkOperation GoogleUnLockAdd{"GoogleUnLockAdd", &SDKBase::GoogleUnLockAdd};
    static constexpr SdkOperation OpenGoogleAchievement{"OpenGoogleAchievement", &SDKBase::OpenGoogleAchievement};
    static constexpr SdkOperation OpenGoogleRank{"OpenGoogleRank", &SDKBase::OpenGoogleRank};
    static constexpr SdkOperation SetGoogleRankValue{"SetGoogleRankValue", &SDKBase::SetGoogleRankValue};
    static constexpr SdkOperation AddGoogleEventValue{"AddGoogleEventValue", &SDKBase::AddGoogleEventValue};
    static constexpr SdkOperation SetGoogleEvent{"SetGoogleEvent", &SDKBase::SetGoogleEvent};
    static constexpr SdkOperation QueryGooglePlayPoints{"QueryGooglePlayPoints", &SDKBase::QueryGooglePlayPoints};
    static constexpr SdkOperation GooglePlayPointRedeem{"GooglePlayPointRedeem", &SDKBase::GooglePlayPointRedeem};

    [[nodiscard]] static std::string GetDeviceId() { return {}; }
    [[nodiscard]] static Text GetPayCallBackUrl();
    [[nodiscard]] static Language ChangeLanguageToSDK(Engine::Language language);

    // These take a track, an event and one to four pairs of key and value, and report nothing.
    static void GA_ReportJson(const Text&, const Text&, const Text&, const Text&) {}
    static void GA_ReportJson2(const Text&, const Text&, const Text&, const Text&, const Text&, const Text&) {}
    static void GA_ReportJson3(const Text&, const Text&, const Text&, const Text&, const Text&, const Text&,
                               const Text&, const Text&) {}
    static void GA_ReportJson4(const Text&, const Text&, const Text&, const Text&, const Text&, const Text&,
                               const Text&, const Text&, const Text&, const Text&) {}

    static void Log(std::string_view logInfo);
    static void LogError(std::string_view logInfo);

    // Platform callbacks: JSON objects with "method", "code" and "data", handed to those registered for the method.
    static void RegistCallBack(const std::string& action, Handler call_back);
    /// Removes the newest equal registration, if any.
    static void RemoveCallBack(const std::string& action, const Handler& call_back);
    /// A handler that throws stops those after it.
    static void Call(const std::string& action, const Base::Json& data);
    static void PlatformCallBack(const std::string& callbackType, const Base::Json& content);
    /// Throws `Base::FormatError` unless `jsonstr` is JSON with a text for "method".
    static void OnOrvexCallback(const std::string& jsonstr);

    // Analytics: each builds a role-action record and sends it through `LogEvent`.
    static void GameLogEvent(const Text& id, const Text& key, const Text& classfied_id, const Text& classfield_name,
                             const Text& act_id, const Text& act_name, const Details& contents = {});
    /// About a resource update. Leaves out those of `dataPath`, `dataCDNIP` and `failType` that are empty.
    static void GameLogUpdate(const Text& id, const Text& key, const Text& dataPath, const Text& dataCDNIP,
                              const Text& failType, const Details& contents = {});
    /// A step of the start-up funnel.
    static void GameLogEventStart(const Text& act_id, const Text& act_name, const Details& contents = {});
    /// Sends nothing for an error that is already twice among the last ten.
    static void GameLogEventError(const Text& error);

private:
    /// At the application's shutdown: a start in the same process begins without a platform, with the SDK not started,
    /// with its log on, without the handlers and the version records of the run that ended, whose owners are gone, and
    /// without its errors sent.
    static void EndRun();
    static const bool s_endsWithTheRun;

    static inline std::map<std::string, SDKEvent> call_back_dic;
    /// Hashes, oldest first.
    static inline std::vector<std::string> error_cache;
};

}  // namespace Platform
