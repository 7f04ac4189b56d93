/*
 * Enters three SDK classes in a type registry under string names, together with their members. The
 * calling class is listed on its own, while the two link classes get their common members from one
 * template. That template returns its builder, so what belongs to one link class alone is chained
 * on afterwards. `RegisterAdapterTypes` is the entry point and runs all three registrations on the
 * registry it is given.
 */
#include "platform/adapter/adapter_types.h"

#include "platform/adapter/base_layer_link.h"
#include "platform/adapter/base_sdk_adapter.h"

namespace keshbasesdk {
namespace {

// Each name is a string written out by hand beside the member it stands for. Renaming a member in
// C++ makes its line fail to compile, but a slip in a string compiles and registers the wrong
// name. The spellings vary, as in `PayHalcyraSDKFunName` and `GAEventTrackCyraSDKFunName`, so copy
// them letter for letter. A member added to the class stays out of the registry until it gets a
// line here.
void RegisterAdapter(Base::TypeRegistry& types) {
    using Adapter = KeshBaseCallHalcyraSDK;
    types.Class<Adapter>("keshbasesdk.KeshBaseCallHalcyraSDK")
        .Doc("Calls the publisher SDK's functions by name, with one callback.")
        .Static("getInstance", &Adapter::getInstance)
        .Property("callBack", &Adapter::callBack)
        .Constant("InitHalcyraSDKFunName", Adapter::InitHalcyraSDKFunName)
        .Constant("LoginHalcyraSDKFunName", Adapter::LoginHalcyraSDKFunName)
        .Constant("CheckBindHalcyraSDKFunName", Adapter::CheckBindHalcyraSDKFunName)
        .Constant("BindAccountHalcyraSDKFunName", Adapter::BindAccountHalcyraSDKFunName)
        .Constant("LogoutHalcyraSDKFunName", Adapter::LogoutHalcyraSDKFunName)
        .Constant("GetLocalProductInfoHalcyraSDKFunName", Adapter::GetLocalProductInfoHalcyraSDKFunName)
        .Constant("PayHalcyraSDKFunName", Adapter::PayHalcyraSDKFunName)
        .Constant("GAEventTrackCyraSDKFunName", Adapter::GAEventTrackCyraSDKFunName)
        .Constant("SDKExitGameSDKFunName", Adapter::SDKExitGameSDKFunName)
        .Constant("KeshCertificateFunName", Adapter::KeshCertificateFunName)
        .Constant("KeshCertificateCallFunName", Adapter::KeshCertificateCallFunName)
        .Constant("AIHelpCallFunName", Adapter::AIHelpCallFunName)
        .Constant("PushReceiveFunName", Adapter::PushReceiveFunName)
        .Constant("PushClickFunName", Adapter::PushClickFunName)
        .Method("SetKeshCallBack", &Adapter::SetKeshCallBack)
        .Method("OnKeshHalcyraSDKCallback", &Adapter::OnKeshHalcyraSDKCallback)
        .Method("IsCertificationEnableCyraSDK", &Adapter::IsCertificationEnableCyraSDK)
        .Method("CertificateCyraSDK", &Adapter::CertificateCyraSDK)
        .Method("RefreshCertificationCyraSDK", &Adapter::RefreshCertificationCyraSDK)
        .Method("ShowCollectUserInfoCyraSDK", &Adapter::ShowCollectUserInfoCyraSDK)
        .Method("ShowCollectThirdInfoCyraSDK", &Adapter::ShowCollectThirdInfoCyraSDK)
        .Method("GetCustomValue", &Adapter::GetCustomValue)
        .Method("FetchAiHelpUnreadMsgCount", &Adapter::FetchAiHelpUnreadMsgCount)
        .Method("OpenAiHelpPage", &Adapter::OpenAiHelpPage)
        .Method("SetAiHelpUserInfo", &Adapter::SetAiHelpUserInfo)
        .Method("LogoutAiHelpUser", &Adapter::LogoutAiHelpUser)
        .Method("RegisterAiHelpEvent", &Adapter::RegisterAiHelpEvent)
        .Method("SetPushResultHandler", &Adapter::SetPushResultHandler)
        .Method("SetLoginUIOrientation", &Adapter::SetLoginUIOrientation)
        .Method("SetLoginUIShowWXLogin", &Adapter::SetLoginUIShowWXLogin);
}

/// The answers that both classes of the link offer.
template <class Link>
Base::TypeBuilder<Link> RegisterLink(Base::TypeRegistry& types, std::string_view name) {
    // Every member is looked up in `Link`, so a class that lacks one of them does not compile with
    // this template. The strings are shared as well: a name changed here changes for both classes.
    // Note the endings, `CallBack` in most names but `Callback` in
    // `CallJavaHalcyraAutoLogoutCallback`. The description is left to the caller because it
    // differs between the two.
    return types.Class<Link>(name)
        .Static("getInstance", &Link::getInstance)
        .Method("CallJavaInitCallBack", &Link::CallJavaInitCallBack)
        .Method("CallJavaHalcyraLoginCallBack", &Link::CallJavaHalcyraLoginCallBack)
        .Method("CallJavaHalcyraCheckBindCallBack", &Link::CallJavaHalcyraCheckBindCallBack)
        .Method("CallJavaHalcyraBindAccountCallBack", &Link::CallJavaHalcyraBindAccountCallBack)
        .Method("CallJavaHalcyraGetLocalProductInfoCallBack", &Link::CallJavaHalcyraGetLocalProductInfoCallBack)
        .Method("CallJavaHalcyraPayCallBack", &Link::CallJavaHalcyraPayCallBack)
        .Method("CallJavaHalcyraAutoLogoutCallback", &Link::CallJavaHalcyraAutoLogoutCallback)
        .Method("CallJavaHalcyraExitGame", &Link::CallJavaHalcyraExitGame);
}

}  // namespace

void RegisterAdapterTypes(Base::TypeRegistry& types) {
    using Support = KeshHalcyraEngineSupportAndroid;
    RegisterAdapter(types);
    // This class has nothing to add but its description, so its registered members are exactly
    // those of the template.
    RegisterLink<KeshHalcyraSDK>(types, "keshbasesdk.KeshHalcyraSDK")
        .Doc("Passes the publisher SDK's answers on to the support class of the system.");
    // The property and the three certification answers are chained here and not put in the
    // template, which would demand them of `KeshHalcyraSDK` too. An answer that both classes offer
    // belongs in the template instead, where one line serves both.
    RegisterLink<Support>(types, "keshbasesdk.KeshHalcyraEngineSupportAndroid")
        .Doc("The publisher SDK's support class on Android.")
        .Property("mHalcyraPluginClass", &Support::mHalcyraPluginClass)
        .Method("CallJavaHalcyraIsCertificationEnableCallback", &Support::CallJavaHalcyraIsCertificationEnableCallback)
        .Method("CallJavaHalcyraCertificationListener", &Support::CallJavaHalcyraCertificationListener)
        .Method("CallJavaHalcyraCertificateCallback", &Support::CallJavaHalcyraCertificateCallback);
}

}  // namespace keshbasesdk
