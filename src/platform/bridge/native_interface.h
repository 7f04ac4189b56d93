/*
 * Exposes the operations of ISDKInterface as constant objects that are called like functions. An
 * object holds a pointer to one interface method and a Receiver choice; calling it asks
 * Detail::Implementation for the current implementation, which is created on first use, and runs
 * the method on it. No object keeps an implementation, so they go on working after a restart or a
 * replacement. GridGamePanel sits on top and passes a module's id to three of these operations.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "platform/bridge/sdk_interface.h"

namespace Calvenport::Engine::SDK {

/// Whether an operation first makes a new receiver if the old one has been destroyed.
enum class Receiver { Keep, Restore };

namespace Detail {
// Gives shared ownership, so the implementation outlives a call even if Init replaces it
// meanwhile. With Keep, a destroyed receiver goes unnoticed as long as an implementation exists;
// with Restore it is replaced, and the implementation with it.
[[nodiscard]] std::shared_ptr<ISDKInterface> Implementation(Receiver receiver);
}

// One call of the interface, held as data. Result and Args are deduced from the method's pointer,
// so a changed signature in ISDKInterface reaches the callers without an edit to the operation. A
// copy acts like the original, since the implementation is looked up at the call.
template <class Result, class... Args>
struct BridgeOperation {
    // Being constexpr, it makes the operations compile-time constants that need no set-up at
    // start. The operation's text is kept as a view and has to outlive the object, which a literal
    // does.
    constexpr BridgeOperation(std::string_view operation, Result (ISDKInterface::*method)(Args...),
                              Receiver treatment = Receiver::Keep)
        : name(operation), member(method), receiver(treatment) {}

    // The shared pointer is a temporary that lives until the call returns, which keeps the
    // implementation alive throughout. The arguments have the interface's own parameter types: one
    // declared as a reference passes through as a reference, one declared by value is copied again
    // on the way in. Default arguments of the interface method do not carry over through a member
    // pointer, so a caller has to give each argument.
    Result operator()(Args... args) const { return (*Detail::Implementation(receiver).*member)(args...); }

    std::string_view name;
    // Names a method, not an object; if the method is virtual, the call reaches the override of
    // the current implementation.
    Result (ISDKInterface::*member)(Args...);
    Receiver receiver;
};

/// The door to the publisher SDK: each operation is that of `ISDKInterface`, called like a static function.
/// The first use creates the receiver of the SDK's answers. Main thread only.
class NativeInterface {
    using I = ISDKInterface;

public:
    static constexpr const char* SdkVersion = "1.0.47";

    NativeInterface() = delete;

    /// Unless the receiver's scene object exists, creates it and a new implementation.
    static void Init();

    // Functions, because an operation object wraps a single signature and this name has two forms.
    // Both use Restore, so starting the SDK also replaces a destroyed receiver.
    static void InitSDK(TextCallback cb);
    static void InitSDK(InitEvent& initEvent, TextCallback cb);
    // From here on the template arguments come from the member pointer. A new operation needs a
    // method of ISDKInterface that is not overloaded, since an overloaded name leaves the
    // deduction nothing to choose by and does not compile.
    static constexpr BridgeOperation UpdateServerUrl{"UpdateServerUrl", &I::UpdateServerUrl};
    static constexpr BridgeOperation UpdateServerUrlList{"UpdateServerUrlList", &I::UpdateServerUrlList};
    static constexpr BridgeOperation SilentLogin{"SilentLogin", &I::SilentLogin};
    static constexpr BridgeOperation SilentLoginWithParam{"SilentLoginWithParam", &I::SilentLoginWithParam};
    static constexpr BridgeOperation Login{"Login", &I::Login};
    static constexpr BridgeOperation LoginByType{"LoginByType", &I::LoginByType};
    static constexpr BridgeOperation SendCode{"SendCode", &I::SendCode};
    static constexpr BridgeOperation Charge{"Charge", &I::Charge};
    static constexpr BridgeOperation Pay{"Pay", &I::Pay};
    static constexpr BridgeOperation GetLocalProductInfo{"GetLocalProductInfo", &I::GetLocalProductInfo};
    static constexpr BridgeOperation SetPushResultHandler{"SetPushResultHandler", &I::SetPushResultHandler};
    static constexpr BridgeOperation AppsFlyerEventReport{"AppsFlyerEventReport", &I::AppsFlyerEventReport};
    static constexpr BridgeOperation Logout{"Logout", &I::Logout};
    static constexpr BridgeOperation LogoutChannel{"LogoutChannel", &I::LogoutChannel};
    static constexpr BridgeOperation ExitGame{"ExitGame", &I::ExitGame};
    static constexpr BridgeOperation GetAppsFlyerDeviceId{"GetAppsFlyerDeviceId", &I::GetAppsFlyerDeviceId};
    // If the receiver's scene object has been destroyed, this call creates a new one and a new
    // implementation before it passes the parameters on. Login, by contrast, would go to the old
    // implementation.
    static constexpr BridgeOperation SetAppsFlyerCommonParam{"SetAppsFlyerCommonParam", &I::SetAppsFlyerCommonParam,
                                                             Receiver::Restore};
    static constexpr BridgeOperation SetFirebaseUserProperty{"SetFirebaseUserProperty", &I::SetFirebaseUserProperty};
    static constexpr BridgeOperation SetFirebaseCommonParam{"SetFirebaseCommonParam", &I::SetFirebaseCommonParam,
                                                            Receiver::Restore};
    static constexpr BridgeOperation FirebaseEventReport{"FirebaseEventReport", &I::FirebaseEventReport};
    static constexpr BridgeOperation CanBindList{"CanBindList", &I::CanBindList};
    static constexpr BridgeOperation AlreadyBindList{"AlreadyBindList", &I::AlreadyBindList};
    static constexpr BridgeOperation Check{"Check", &I::Check};
    static constexpr BridgeOperation Bind{"Bind", &I::Bind};
    static constexpr BridgeOperation GetBindUserList{"GetBindUserList", &I::GetBindUserList};
    static constexpr BridgeOperation GAProfileTrack{"GAProfileTrack", &I::GAProfileTrack};
    // Restores the receiver, which GAProfileTrack and SetGACommonParam beside it do not; once the
    // object is lost, the order of these calls decides which implementation they reach.
    static constexpr BridgeOperation GAEventTrack{"GAEventTrack", &I::GAEventTrack, Receiver::Restore};
    static constexpr BridgeOperation SetGACommonParam{"SetGACommonParam", &I::SetGACommonParam};
    // Restoring first means that the listener is set on an implementation whose receiver exists.
    static constexpr BridgeOperation SetLocalDeliverListener{"SetLocalDeliverListener", &I::SetLocalDeliverListener,
                                                             Receiver::Restore};
    static constexpr BridgeOperation RequestNotificationPermission{"RequestNotificationPermission",
                                                                   &I::RequestNotificationPermission};
    static constexpr BridgeOperation SetCertificationListener{"SetCertificationListener", &I::SetCertificationListener};
    static constexpr BridgeOperation Certificate{"Certificate", &I::Certificate};
    static constexpr BridgeOperation GetCertificationInfo{"GetCertificationInfo", &I::GetCertificationInfo};
    static constexpr BridgeOperation ReCertificate{"ReCertificate", &I::ReCertificate};
    static constexpr BridgeOperation RefreshCertification{"RefreshCertification", &I::RefreshCertification};
    static constexpr BridgeOperation IsCertificationEnable{"IsCertificationEnable", &I::IsCertificationEnable};
    static constexpr BridgeOperation SetServerLanguage{"SetServerLanguage", &I::SetServerLanguage};
    static constexpr BridgeOperation GetDeviceId{"GetDeviceId", &I::GetDeviceId};
    static constexpr BridgeOperation LiveDetect{"LiveDetect", &I::LiveDetect};
    static constexpr BridgeOperation RequestWXAuthorize{"RequestWXAuthorize", &I::RequestWXAuthorize};
    static constexpr BridgeOperation GetWXAuthInfo{"GetWXAuthInfo", &I::GetWXAuthInfo};
    static constexpr BridgeOperation GetYiDunCaptcha{"GetYiDunCaptcha", &I::GetYiDunCaptcha};
    static constexpr BridgeOperation GetAPIVersion{"GetAPIVersion", &I::GetAPIVersion};
    static constexpr BridgeOperation HasGeneratedGuest{"HasGeneratedGuest", &I::HasGeneratedGuest};
    static constexpr BridgeOperation SetPrivacy{"SetPrivacy", &I::SetPrivacy};
    static constexpr BridgeOperation SetDefaultShareInfo{"SetDefaultShareInfo", &I::SetDefaultShareInfo};
    static constexpr BridgeOperation Share{"Share", &I::Share};
    static constexpr BridgeOperation GetShareInfoFromMarketService{"GetShareInfoFromMarketService",
                                                                   &I::GetShareInfoFromMarketService};
    static constexpr BridgeOperation GetAdInfoFromMarketService{"GetAdInfoFromMarketService",
                                                                &I::GetAdInfoFromMarketService};
    static constexpr BridgeOperation TxAdSDKReport{"TxAdSDKReport", &I::TxAdSDKReport};
    // Begins with a small letter here and in its text, unlike the interface method; callers depend
    // on this spelling.
    static constexpr BridgeOperation setWxUserInfo{"setWxUserInfo", &I::SetWxUserInfo};
    static constexpr BridgeOperation ResetUserInfo{"ResetUserInfo", &I::ResetUserInfo};
    static constexpr BridgeOperation GetUserInfo{"GetUserInfo", &I::GetUserInfo};
    static constexpr BridgeOperation GetLiveInfo{"GetLiveInfo", &I::GetLiveInfo};
    static constexpr BridgeOperation SetConfig{"SetConfig", &I::SetConfig};
    static constexpr BridgeOperation IsWxInstalled{"IsWxInstalled", &I::IsWxInstalled};
    static constexpr BridgeOperation ShowAIHelp{"ShowAIHelp", &I::ShowAIHelp};
    static constexpr BridgeOperation SetLoginUserInfo{"SetLoginUserInfo", &I::SetLoginUserInfo};
    static constexpr BridgeOperation LogoutAIHelp{"LogoutAIHelp", &I::LogoutAIHelp};
    static constexpr BridgeOperation FetchAIHelpUnreadMessageCount{"FetchAIHelpUnreadMessageCount",
                                                                   &I::FetchAIHelpUnreadMessageCount};
    static constexpr BridgeOperation RegisterAIHelpEventListener{"RegisterAIHelpEventListener",
                                                                 &I::RegisterAIHelpEventListener};
    static constexpr BridgeOperation SetFirebaseCrashCustomKey{"SetFirebaseCrashCustomKey",
                                                               &I::SetFirebaseCrashCustomKey};
    static constexpr BridgeOperation ReportFirebaseCrashLog{"ReportFirebaseCrashLog", &I::ReportFirebaseCrashLog};
    static constexpr BridgeOperation SetFirebaseCrashUserIdentifier{"SetFirebaseCrashUserIdentifier",
                                                                    &I::SetFirebaseCrashUserIdentifier};
    static constexpr BridgeOperation ReportFirebaseCrashException{"ReportFirebaseCrashException",
                                                                  &I::ReportFirebaseCrashException};
    static constexpr BridgeOperation ShowCollectUserInfo{"ShowCollectUserInfo", &I::ShowCollectUserInfo};
    static constexpr BridgeOperation ShowCollectThirdInfo{"ShowCollectThirdInfo", &I::ShowCollectThirdInfo};
    static constexpr BridgeOperation GetCustomKeyValue{"GetCustomKeyValue", &I::GetCustomKeyValue};
    static constexpr BridgeOperation GetDeviceLevel{"GetDeviceLevel", &I::GetDeviceLevel};
    // Goes straight to the implementation; the GridGamePanel method of the same name does not call
    // it.
    static constexpr BridgeOperation CreateGridGamePanel{"CreateGridGamePanel", &I::CreateGridGamePanel};
    // This operation and the next two return nothing and take one const Text&, as
    // GridGamePanel::Send requires. If one of the interface methods got another result or
    // parameter, the panel would no longer compile.
    static constexpr BridgeOperation ShowGridGamePanel{"ShowGridGamePanel", &I::ShowGridGamePanel};
    static constexpr BridgeOperation HideGridGamePanel{"HideGridGamePanel", &I::HideGridGamePanel};
    static constexpr BridgeOperation DestroyGridGamePanel{"DestroyGridGamePanel", &I::DestroyGridGamePanel};
    static constexpr BridgeOperation UpdatePassword{"UpdatePassword", &I::UpdatePassword};
    static constexpr BridgeOperation UnBind{"UnBind", &I::UnBind};
    static constexpr BridgeOperation GetStoreRegion{"GetStoreRegion", &I::GetStoreRegion};
    static constexpr BridgeOperation IsEligibleForAgeFeatures{"IsEligibleForAgeFeatures", &I::IsEligibleForAgeFeatures};
    static constexpr BridgeOperation CheckAgeRange{"CheckAgeRange", &I::CheckAgeRange};
};

/// Drives a panel of other games by its module's id. Each operation returns the panel.
class GridGamePanel final : public Base::Object {
public:
    /// Only keeps the module.
    GridGamePanel& CreateGridGamePanel(Base::Nullable<GridGameModule> module, const EventCallback& cb);
    // Returns the panel, so that calls can be chained: CreateGridGamePanel to keep a module, then
    // ShowGridGamePanel on its result.
    GridGamePanel& ShowGridGamePanel() { return Send(NativeInterface::ShowGridGamePanel); }
    GridGamePanel& HideGridGamePanel() { return Send(NativeInterface::HideGridGamePanel); }
    GridGamePanel& DestroyGridGamePanel() { return Send(NativeInterface::DestroyGridGamePanel); }

private:
    GridGamePanel& Send(const BridgeOperation<void, const Text&>& operation);

    // Null until CreateGridGamePanel stores a module. A second call replaces it, and the
    // operations then use the new module's id; nothing is sent to hide or destroy the panel of the
    // first.
    std::shared_ptr<GridGameModule> m_module;
};

}  // namespace Calvenport::Engine::SDK
