/*
 * Describes the SDK bridge to the type registry so that scripts can use it by name.
 * RegisterBridgeTypes is the entry point; it runs the part functions in sequence, and the registry
 * they receive is what they all write to. Requests go out through NativeInterface, an
 * ISDKInterface implementation or the by-name call forms, and answers come back through
 * NativeCallBack and the Java proxies. Types that serve as a base here are registered before the
 * types that name them. The three places where a script sets a deliver callback wrap it in
 * OnMainThread first.
 */
#include "platform/bridge/bridge_types.h"

#include "platform/bridge/android_interface.h"
#include "platform/bridge/engine_player_utils.h"
#include "platform/bridge/native_interface.h"
#include "platform/bridge/proxies.h"

// Inherits the whole conversion of Platform::Text, so an Argument crosses the script boundary in
// the form that a Text would. It has to stay above the registrations, because a specialization
// must be declared before the first use that would instantiate it.
template <>
struct Base::Converter<Calvenport::Engine::SDK::EnginePlayerUtils::Argument> : Converter<Platform::Text> {};

// One way only: with To alone, a bound function can return a Java::Value to a script, but this
// specialization offers nothing to build one from a script's value.
template <>
struct Base::Converter<Java::Value> {
    static Value To(const Java::Value& value) {
        // The generic lambda is instantiated for each alternative of the variant behind Get(), so
        // a new alternative stops the build here until ToValue accepts its type.
        return std::visit([](const auto& content) { return ToValue(content); }, value.Get());
    }
};

namespace Calvenport::Engine::SDK {
namespace {

/// A script cannot run on the SDK's thread, so its deliver callback is called in the next frame instead.
DeliverCallback OnMainThread(const DeliverCallback& script) {
    // An unset callback has to stay unset. Wrapping it would give a non-empty callable with
    // nothing behind it, and a later test for a missing listener could no longer tell the
    // difference.
    if (!script) {
        return nullptr;
    }
    // Takes a copy of the script's callback, since the parameter is a reference that may be gone
    // by the time the SDK calls the wrapper.
    return [script](const Text& param, const ConfirmAction& confirm, const CancelAction& cancel) {
        // The capture by value copies the text and both actions, which arrive as references. The
        // queued work runs after the SDK's call has returned, so capturing by reference would
        // leave it with dangling arguments.
        NativeCallBack::Enqueue([=] { script(param, confirm, cancel); });
    };
}

// Gives most requests two faces from one descriptor: a static on NativeInterface and a method on
// ISDKInterface. Taking both from the same object keeps their script names equal.
void RegisterOperations(Base::TypeRegistry& types) {
    using N = NativeInterface;
    auto bridge = types.Class<N>(FullName("NativeInterface"))
                      .Doc("The scripts' door to the publisher SDK: one function for each request.");
    // These are plain functions, not descriptors, so they are bound by hand and their
    // ISDKInterface twins are in RegisterImplementations. InitSDK is overloaded, and Select picks
    // each overload by its signature; the bare address would be ambiguous.
    bridge.Constant("SdkVersion", N::SdkVersion)
        .Static("Init", &N::Init)
        .Static("InitSDK", Base::Select<void(TextCallback)>(&N::InitSDK))
        .Static("InitSDK", Base::Select<void(InitEvent&, TextCallback)>(&N::InitSDK))
        .Static("SetLocalDeliverListener",
                [](const DeliverCallback& cb) { N::SetLocalDeliverListener(OnMainThread(cb)); });

    auto implementation = types.Class<ISDKInterface>(FullName("ISDKInterface"))
                              .Doc("Every request that the publisher SDK takes; the base of its implementations.");
    // Expands to two registrations for each argument. For N::Login it runs
    // bridge.Static(N::Login.name, N::Login) and implementation.Method(N::Login.name,
    // N::Login.member). A parameter pack is used because the descriptors may differ in type, which
    // a loop over a braced list would not allow.
    const auto declare = [&](const auto&... operations) {
        (bridge.Static(operations.name, operations), ...);
        (implementation.Method(operations.name, operations.member), ...);
    };
    // A request added here needs a descriptor with a name, a call operator and a member of
    // ISDKInterface; lacking one of them, it does not compile.
    declare(N::UpdateServerUrl, N::UpdateServerUrlList, N::SilentLogin, N::SilentLoginWithParam, N::Login,
            N::LoginByType, N::SendCode, N::Charge, N::Pay, N::GetLocalProductInfo, N::SetPushResultHandler,
            N::AppsFlyerEventReport, N::Logout, N::LogoutChannel, N::ExitGame, N::GetAppsFlyerDeviceId,
            N::SetAppsFlyerCommonParam, N::SetFirebaseUserProperty, N::SetFirebaseCommonParam, N::FirebaseEventReport,
            N::CanBindList, N::AlreadyBindList, N::Check, N::Bind, N::GetBindUserList, N::GAProfileTrack,
            N::GAEventTrack, N::SetGACommonParam, N::RequestNotificationPermission, N::SetCertificationListener,
            N::Certificate, N::GetCertificationInfo, N::ReCertificate, N::RefreshCertification,
            N::IsCertificationEnable, N::SetServerLanguage, N::GetDeviceId, N::LiveDetect, N::RequestWXAuthorize,
            N::GetWXAuthInfo, N::GetYiDunCaptcha, N::GetAPIVersion, N::HasGeneratedGuest, N::SetPrivacy,
            N::SetDefaultShareInfo, N::Share, N::GetShareInfoFromMarketService, N::GetAdInfoFromMarketService,
            N::TxAdSDKReport, N::setWxUserInfo, N::ResetUserInfo, N::GetUserInfo, N::GetLiveInfo, N::SetConfig,
            N::IsWxInstalled, N::ShowAIHelp, N::SetLoginUserInfo, N::LogoutAIHelp, N::FetchAIHelpUnreadMessageCount,
            N::RegisterAIHelpEventListener, N::SetFirebaseCrashCustomKey, N::ReportFirebaseCrashLog,
            N::SetFirebaseCrashUserIdentifier, N::ReportFirebaseCrashException, N::ShowCollectUserInfo,
            N::ShowCollectThirdInfo, N::GetCustomKeyValue, N::GetDeviceLevel, N::CreateGridGamePanel, N::UpdatePassword,
            N::UnBind, N::GetStoreRegion, N::IsEligibleForAgeFeatures, N::CheckAgeRange);

    // These reach an implementation through `NativeInterface` alone.
    for (const auto& operation : {N::ShowGridGamePanel, N::HideGridGamePanel, N::DestroyGridGamePanel}) {
        // Uses the name and the callable but not the member, so ISDKInterface gains no method. The
        // braced list compiles because the three descriptors have one type.
        bridge.Static(operation.name, operation);
    }
}

/// What an implementation has beyond the operations that it shares with `NativeInterface`.
void RegisterImplementations(Base::TypeRegistry& types) {
    using I = ISDKInterface;
    // Opens ISDKInterface under the same name as RegisterOperations did, to add to the methods
    // declared there; the description was given there too. The deliver listener is wrapped here as
    // well, so a script that holds an implementation gets the same next-frame delivery as one that
    // uses NativeInterface.
    types.Class<I>(FullName("ISDKInterface"))
        .Method("Init", &I::Init)
        .Method("InitSDK", Base::Select<void(TextCallback)>(&I::InitSDK))
        .Method("InitSDK", Base::Select<void(InitEvent&, TextCallback)>(&I::InitSDK))
        .Method("SetLocalDeliverListener",
                [](I& self, const DeliverCallback& cb) { self.SetLocalDeliverListener(OnMainThread(cb)); })
        .Method("SetWxUserInfo", &I::SetWxUserInfo)
        .Method("SetLoginUIOrientation", &I::SetLoginUIOrientation)
        .Method("SetLoginUIShowWXLogin", &I::SetLoginUIShowWXLogin)
        .Method("SetGDTCommonParam", &I::SetGDTCommonParam)
        .Method("GDTEventReport", &I::GDTEventReport)
        .Method("GetSharePointInfoFromMarketService", &I::GetSharePointInfoFromMarketService)
        .Method("TxAdSDKReportPurchaseOnDelivery", &I::TxAdSDKReportPurchaseOnDelivery)
        .Method("RequestTrackingAuthorization", &I::RequestTrackingAuthorization)
        .Method("MicroPayment", &I::MicroPayment)
        .Method("RequestUserRiskRank", &I::RequestUserRiskRank)
        .Method("RequestMerchantTransfer", &I::RequestMerchantTransfer)
        .Method("WxMinigameiOSOfficialPay", &I::WxMinigameiOSOfficialPay)
        .Method("WxMinigameiOSCustomerServicePay", &I::WxMinigameiOSCustomerServicePay)
        .Method("CheckIsSupportMidasPayment", &I::CheckIsSupportMidasPayment);
    // Names ISDKInterface as its base, so the request methods need not be listed again. Of the
    // two, this is the one that scripts can construct.
    types.Class<AndroidInterface, I>(FullName("AndroidInterface"))
        .Doc("Passes the SDK's requests to its Java bridge class.")
        .Constructor();
}

void RegisterPanel(Base::TypeRegistry& types) {
    // These are instance methods on an object that the script constructs, while the panel requests
    // of NativeInterface are statics.
    types.Class<GridGamePanel>(FullName("GridGamePanel"))
        .Doc("Drives a panel of other games.")
        .Constructor()
        .Method("CreateGridGamePanel", &GridGamePanel::CreateGridGamePanel)
        .Method("ShowGridGamePanel", &GridGamePanel::ShowGridGamePanel)
        .Method("HideGridGamePanel", &GridGamePanel::HideGridGamePanel)
        .Method("DestroyGridGamePanel", &GridGamePanel::DestroyGridGamePanel);
}

void RegisterCallForms(Base::TypeRegistry& types) {
    using Utils = EnginePlayerUtils;
    using Proxy = std::shared_ptr<Java::Proxy>;
    // The script names repeat the C++ names, so the number and order of a script's arguments
    // follow the form it picks. invokeWithJavaObject has two forms, told apart by signature: name
    // and proxy, or name, argument and proxy.
    types.Class<Utils>(FullName("EnginePlayerUtils"))
        .Doc("Calls the SDK's Java methods by name.")
        .Static("invokeWithNone", &Utils::invokeWithNone)
        .Static("invokeWithNoneReturn", &Utils::invokeWithNoneReturn)
        .Static("invokeWithParams", &Utils::invokeWithParams)
        .Static("invokeWithTwoParams", &Utils::invokeWithTwoParams)
        .Static("invokeWithThreeParams", &Utils::invokeWithThreeParams)
        .Static("invokeWithCallback", &Utils::invokeWithCallback)
        .Static("invokeWithTwoCallback", &Utils::invokeWithTwoCallback)
        .Static("invokeWithAll", &Utils::invokeWithAll)
        .Static("invokeWithAllReturn", &Utils::invokeWithAllReturn)
        .Static("invokeWithTwoParamOneCallback", &Utils::invokeWithTwoParamOneCallback)
        .Static("invokeWithAllFourCallback", &Utils::invokeWithAllFourCallback)
        .Static("invokeWithTwoReturn", &Utils::invokeWithTwoReturn)
        .Static("invokeWithJavaObject", Base::Select<void(Utils::Name, Proxy)>(&Utils::invokeWithJavaObject))
        .Static("invokeWithJavaObject",
                Base::Select<void(Utils::Name, Utils::Arg, Proxy)>(&Utils::invokeWithJavaObject));
}

void RegisterReceiver(Base::TypeRegistry& types) {
    // Registered first because NativeCallBack names it as its base. Both properties are read-only
    // to scripts.
    types.Class<SDKBehaviour, ::Engine::Component>(FullName("SDKBehaviour"))
        .Doc("The base of the SDK bridge's components.")
        .ReadOnly("cachedTransform", &SDKBehaviour::CachedTransform)
        .ReadOnly("cachedOwner", &SDKBehaviour::CachedOwner);

    auto receiver = types.Class<NativeCallBack, SDKBehaviour>(FullName("NativeCallBack"))
                        .Doc("Receives the publisher SDK's answers.");
    // PutKeyed stores under an id that the caller chooses, and a second callback under the same id
    // replaces the first: after PutKeyed("a", f) and PutKeyed("a", g), only g is left. The setter
    // of setDeliverResultCallback passes on the wrapped callback, not the script's own function.
    receiver.Static("Put", &NativeCallBack::Put)
        .Static("PutKeyed",
                [](const std::string& id, TextCallback cb) { NativeCallBack::callbacks[id] = std::move(cb); })
        .Static("Enqueue", &NativeCallBack::Enqueue)
        .StaticProperty("setDeliverResultCallback", &NativeCallBack::DeliverResultCallback,
                        [](const DeliverCallback& cb) { NativeCallBack::SetDeliverResultCallback(OnMainThread(cb)); })
        .Method("onNativeCallback", &NativeCallBack::onNativeCallback)
        .Method("UnifiedNativeCallback", &NativeCallBack::UnifiedNativeCallback);
    // Each entry of the table yields a method that takes the SDK's answer and a static field for
    // the matching callback slot, so a new kind of answer is added in the table and not here.
    for (const NativeCallBack::Result& result : NativeCallBack::Results()) {
        // The lambda keeps a reference to the table entry and outlives this loop. Results() must
        // therefore hand out entries that stay in place for as long as the method can be called; a
        // table returned by value would leave the reference dangling. All these methods end in
        // Receive, which learns from the entry which answer came.
        receiver.Method(result.name, [&result](NativeCallBack& self, const Text& text) { self.Receive(result, text); })
            .StaticField(result.slot, &NativeCallBack::SlotOf(result.name));
    }
}

// Shared shape of the certification proxies: CertificationProxy as base, which supplies onSuccess
// and onFail, and a constructor that takes one text callback. It returns the type builder so that
// the caller can add a description.
template <class Proxy>
Base::TypeBuilder<Proxy> RegisterCertificationProxy(Base::TypeRegistry& types, std::string_view name) {
    // The word template is required because the builder's type depends on Proxy; without it the
    // angle bracket would be parsed as a comparison.
    return types.Class<Proxy, CertificationProxy>(FullName(name)).template Constructor<TextCallback>();
}

void RegisterProxies(Base::TypeRegistry& types) {
    // Registered without FullName, so scripts find this type and Java.Proxy outside the SDK's
    // prefix.
    types.Class<Java::Object>("Java.Object").Doc("A Java object that scripts hold.");
    // Comes before the callback types below, which name it as their base.
    types.Class<Java::Proxy>("Java.Proxy").Doc("Implements a Java interface with script functions.");
    types.Class<EngineCallback, Java::Proxy>(FullName("EngineCallback"))
        .Doc("Hears of purchases that the game has to deliver.")
        .Constructor()
        .Method("notifyDeliver", &EngineCallback::notifyDeliver);
    types.Class<AIHelpCallback, Java::Proxy>(FullName("AIHelpCallback"))
        .Doc("Hears the customer service's events.")
        .Constructor<EventCallback>()
        .Method("onEvent", &AIHelpCallback::onEvent);
    // Gets no constructor here: scripts create one of the three types below, which inherit these
    // two methods.
    types.Class<CertificationProxy, Java::Proxy>(FullName("CertificationProxy"))
        .Doc("Hears about certification.")
        .Method("onSuccess", &CertificationProxy::onSuccess)
        .Method("onFail", &CertificationProxy::onFail);
    RegisterCertificationProxy<CertificationInfoChangedCallbackType>(types, "CertificationInfoChangedCallbackType")
        .Doc("What the SDK reports when the certification changes.");
    RegisterCertificationProxy<CertificationSetCallbackType>(types, "CertificationSetCallbackType")
        .Doc("What the SDK reports about a certification.");
    RegisterCertificationProxy<ReCertificationSetCallbackType>(types, "ReCertificationSetCallbackType")
        .Doc("What the SDK reports about a new certification.");
}

}  // namespace

// Joins with dots, not the C++ scope operator: "GridGamePanel" becomes
// "Calvenport.Engine.SDK.GridGamePanel". The prefix is part of every name registered through it,
// so changing it breaks scripts and lookups that spell the full name.
std::string FullName(std::string_view name) {
    return "Calvenport.Engine.SDK." + std::string(name);
}

// Keep RegisterOperations ahead of RegisterImplementations, which extends the ISDKInterface entry
// begun there and then uses it as the base of AndroidInterface.
void RegisterBridgeTypes(Base::TypeRegistry& types) {
    RegisterRequestTypes(types);
    RegisterBuilderTypes(types);
    RegisterOperations(types);
    RegisterImplementations(types);
    RegisterPanel(types);
    RegisterCallForms(types);
    RegisterReceiver(types);
    RegisterProxies(types);
}

}  // namespace Calvenport::Engine::SDK
