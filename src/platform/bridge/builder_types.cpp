/*
 * Registers the request builders, so that a script can construct one, call its setters and finish
 * with Build. Declare supplies the part that all of them share, and each group function chains a
 * description and the setters onto what it returns. RegisterBuilderTypes runs the groups and is
 * the only function here visible to other sources. Nothing is checked at this level: which setters
 * a request needs and what an unset field becomes is up to the builder classes.
 */
#include "platform/bridge/bridge_types.h"
#include "platform/bridge/request_builders.h"

namespace Calvenport::Engine::SDK {
namespace {

// Common start of each registration: the prefixed name, a constructor without arguments and Build.
// A builder class that lacks a default constructor or a Build member fails to compile here. The
// type is given explicitly at the call, because it cannot be deduced from the name.
template <class Builder>
Base::TypeBuilder<Builder> Declare(Base::TypeRegistry& types, std::string_view name) {
    // Build is registered under the same name for each builder, so scripts finish a request in one
    // way whatever its kind. Returning the type builder lets callers go on with Doc and Method in
    // the same statement.
    return types.Class<Builder>(FullName(name)).Constructor().Method("Build", &Builder::Build);
}

void RegisterStartBuilders(Base::TypeRegistry& types) {
    // The string and the member pointer are separate: renaming the C++ method leaves the script
    // name alone, and changing the string breaks scripts even though the C++ still compiles. That
    // holds for all the registrations below.
    Declare<InitEventBuilder>(types, "InitEventBuilder")
        .Doc("Builds the SDK's start-up request.")
        .Method("SetServerURL", &InitEventBuilder::SetServerURL)
        .Method("SetServerURLs", &InitEventBuilder::SetServerURLs)
        .Method("SetAutoLogoutCallback", &InitEventBuilder::SetAutoLogoutCallback)
        .Method("SetAIHelpInitType", &InitEventBuilder::SetAIHelpInitType);
    // A request of its own, apart from InitEventBuilder: scripts fill and build the two
    // separately.
    Declare<ConfigEventBuilder>(types, "ConfigEventBuilder")
        .Doc("Builds the SDK's configuration request.")
        .Method("SetChannelType", &ConfigEventBuilder::SetChannelType)
        .Method("SetConfigContent", &ConfigEventBuilder::SetConfigContent);
}

void RegisterVerificationBuilders(Base::TypeRegistry& types) {
    // One builder covers several kinds of check, with SetType to tell them apart. Face and captcha
    // each have their own track id setter, so the two ids are not interchangeable. Scripts must
    // spell AddHidenType exactly as it is registered.
    Declare<YiDunEventBuilder>(types, "YiDunEventBuilder")
        .Doc("Builds a request of the security checks: captcha, face or one-tap login.")
        .Method("SetType", &YiDunEventBuilder::SetType)
        .Method("SetFaceTrackId", &YiDunEventBuilder::SetFaceTrackId)
        .Method("SetAuthMsgOne", &YiDunEventBuilder::SetAuthMsgOne)
        .Method("SetAuthMsgTwo", &YiDunEventBuilder::SetAuthMsgTwo)
        .Method("SetCaptchaTrackId", &YiDunEventBuilder::SetCaptchaTrackId)
        .Method("SetCaptchaId", &YiDunEventBuilder::SetCaptchaId)
        .Method("SetYiDunOrientation", &YiDunEventBuilder::SetYiDunOrientation)
        .Method("AddHidenType", &YiDunEventBuilder::AddHidenType)
        .Method("SetPrivacy", &YiDunEventBuilder::SetPrivacy);
    // Old and new identity have separate setters, so a request can carry both the details on
    // record and the ones to replace them.
    Declare<CertificationEventBuilder>(types, "CertificationEventBuilder")
        .Doc("Builds the request that certifies a player's identity.")
        .Method("SetCitizenId", &CertificationEventBuilder::SetCitizenId)
        .Method("SetCitizenName", &CertificationEventBuilder::SetCitizenName)
        .Method("SetOldId", &CertificationEventBuilder::SetOldId)
        .Method("SetOldName", &CertificationEventBuilder::SetOldName);
    // Each threshold has its own setter. No order between the three is enforced here, so a script
    // that passes them out of sequence gets no complaint from the registration.
    Declare<AgeRangeTypeBuilder>(types, "AgeRangeTypeBuilder")
        .Doc("Builds the request that checks the player's age range.")
        .Method("SetTestMode", &AgeRangeTypeBuilder::SetTestMode)
        .Method("SetThreshold1", &AgeRangeTypeBuilder::SetThreshold1)
        .Method("SetThreshold2", &AgeRangeTypeBuilder::SetThreshold2)
        .Method("SetThreshold3", &AgeRangeTypeBuilder::SetThreshold3);
}

void RegisterAccountBuilders(Base::TypeRegistry& types) {
    // Has setters for several ways to log in: token, phone or email with a code or a password,
    // user id with a password, and the YiDun configuration. A script calls those that suit its
    // login type; the registration does not tie one to the other.
    Declare<LoginEventBuilder>(types, "LoginEventBuilder")
        .Doc("Builds a login request.")
        .Method("SetLoginType", &LoginEventBuilder::SetLoginType)
        .Method("SetToken", &LoginEventBuilder::SetToken)
        .Method("SetExtraParams", &LoginEventBuilder::SetExtraParams)
        .Method("SetPhoneCode", &LoginEventBuilder::SetPhoneCode)
        .Method("SetEmailCode", &LoginEventBuilder::SetEmailCode)
        .Method("SetPhonePwd", &LoginEventBuilder::SetPhonePwd)
        .Method("SetEmailPwd", &LoginEventBuilder::SetEmailPwd)
        .Method("SetYiDunConfig", &LoginEventBuilder::SetYiDunConfig)
        .Method("SetUidWithPwd", &LoginEventBuilder::SetUidWithPwd)
        .Method("SetPhoneNumber", &LoginEventBuilder::SetPhoneNumber)
        .Method("SetEmailNumber", &LoginEventBuilder::SetEmailNumber)
        .Method("SetResetCode", &LoginEventBuilder::SetResetCode)
        .Method("SetVerifyCodeType", &LoginEventBuilder::SetVerifyCodeType);
    // Shares many setter names with LoginEventBuilder, but the two are registered as unrelated
    // types. A setter added to one is therefore not available on the other until it is listed
    // there too.
    Declare<BindEventBuilder>(types, "BindEventBuilder")
        .Doc("Builds the request that binds an account.")
        .Method("SetLoginType", &BindEventBuilder::SetLoginType)
        .Method("SetUserId", &BindEventBuilder::SetUserId)
        .Method("SetToken", &BindEventBuilder::SetToken)
        .Method("SetEmailNumber", &BindEventBuilder::SetEmailNumber)
        .Method("SetEmailCode", &BindEventBuilder::SetEmailCode)
        .Method("SetPhoneNumber", &BindEventBuilder::SetPhoneNumber)
        .Method("SetPhoneCode", &BindEventBuilder::SetPhoneCode);
    // Carries two separate tokens, set by SetIndieToken and SetLoginToken; keep each string paired
    // with its own member, since a swap would still compile if their signatures match.
    Declare<DYTrackEventBuilder>(types, "DYTrackEventBuilder")
        .Doc("Builds a tracking event for the Douyin channel.")
        .Method("SetUserId", &DYTrackEventBuilder::SetUserId)
        .Method("SetExtraJson", &DYTrackEventBuilder::SetExtraJson)
        .Method("SetIndieToken", &DYTrackEventBuilder::SetIndieToken)
        .Method("SetLoginToken", &DYTrackEventBuilder::SetLoginToken)
        .Method("SetAppId", &DYTrackEventBuilder::SetAppId);
}

void RegisterPaymentBuilders(Base::TypeRegistry& types) {
    // Product id, name, count and price are set one by one. The registration does not relate them,
    // so a price that does not fit the count goes through unnoticed at this level.
    Declare<PayEventBuilder>(types, "PayEventBuilder")
        .Doc("Builds a payment request.")
        .Method("SetUserId", &PayEventBuilder::SetUserId)
        .Method("SetProductId", &PayEventBuilder::SetProductId)
        .Method("SetProductName", &PayEventBuilder::SetProductName)
        .Method("SetProductCount", &PayEventBuilder::SetProductCount)
        .Method("SetChargeService", &PayEventBuilder::SetChargeService)
        .Method("SetGameOrderId", &PayEventBuilder::SetGameOrderId)
        .Method("SetServerAppInfo", &PayEventBuilder::SetServerAppInfo)
        .Method("SetGameId", &PayEventBuilder::SetGameId)
        .Method("SetProductPrice", &PayEventBuilder::SetProductPrice)
        .Method("SetExtraParams", &PayEventBuilder::SetExtraParams);
    // Shares SetGameOrderId by name with PayEventBuilder, yet it is a different type with its own
    // Build, so a script cannot pass one builder off as the other.
    Declare<MchTransferBuilder>(types, "MchTransferBuilder")
        .Doc("Builds a merchant transfer request.")
        .Method("SetMchId", &MchTransferBuilder::SetMchId)
        .Method("SetPackageInfo", &MchTransferBuilder::SetPackageInfo)
        .Method("SetGameOrderId", &MchTransferBuilder::SetGameOrderId);
}

void RegisterReportBuilders(Base::TypeRegistry& types) {
    // The setters of this builder begin with a small letter, as do those of the advertising report
    // below, while the crash report builders use a capital. The strings follow the C++ names, so
    // scripts have to match the case of each builder.
    Declare<ReportEventBuilder>(types, "ReportEventBuilder")
        .Doc("Builds an analytics event.")
        .Method("setTypeName", &ReportEventBuilder::setTypeName)
        .Method("setEventName", &ReportEventBuilder::setEventName)
        .Method("setProfileType", &ReportEventBuilder::setProfileType)
        .Method("setProfileSubjectType", &ReportEventBuilder::setProfileSubjectType)
        .Method("setProfileSubjectPrimary", &ReportEventBuilder::setProfileSubjectPrimary)
        .Method("addReportEvent", &ReportEventBuilder::addReportEvent);
    Declare<TxAdSDKReportEventBuilder>(types, "TxAdSDKReportEventBuilder")
        .Doc("Builds an advertising report.")
        .Method("setAction", &TxAdSDKReportEventBuilder::setAction)
        .Method("setExtraParams", &TxAdSDKReportEventBuilder::setExtraParams);
    // The crash reports use four small builders instead of one with a kind field. Their names line
    // up with four operations of NativeInterface: custom key, log, user identifier and exception.
    Declare<FirebaseCrashCustomKeyBuilder>(types, "FirebaseCrashCustomKeyBuilder")
        .Doc("Builds a custom key for crash reports.")
        .Method("SetKey", &FirebaseCrashCustomKeyBuilder::SetKey)
        .Method("SetValue", &FirebaseCrashCustomKeyBuilder::SetValue);
    // Has a SetMessage like the exception builder further down, but here the message is the whole
    // content.
    Declare<FirebaseCrashLogBuilder>(types, "FirebaseCrashLogBuilder")
        .Doc("Builds a log line for crash reports.")
        .Method("SetMessage", &FirebaseCrashLogBuilder::SetMessage);
    Declare<FirebaseCrashUserIdentifierBuilder>(types, "FirebaseCrashUserIdentifierBuilder")
        .Doc("Builds the user id for crash reports.")
        .Method("SetIdentifier", &FirebaseCrashUserIdentifierBuilder::SetIdentifier);
    // The stack trace is a field that the script supplies, so nothing in the registration collects
    // one from the running program.
    Declare<FirebaseCrashExceptionTypeBuilder>(types, "FirebaseCrashExceptionTypeBuilder")
        .Doc("Builds an exception for crash reports.")
        .Method("SetDomain", &FirebaseCrashExceptionTypeBuilder::SetDomain)
        .Method("SetCode", &FirebaseCrashExceptionTypeBuilder::SetCode)
        .Method("SetName", &FirebaseCrashExceptionTypeBuilder::SetName)
        .Method("SetMessage", &FirebaseCrashExceptionTypeBuilder::SetMessage)
        .Method("SetStackTrace", &FirebaseCrashExceptionTypeBuilder::SetStackTrace);
}

void RegisterSocialBuilders(Base::TypeRegistry& types) {
    // Opening the customer service and identifying the user are separate requests, built by this
    // type and the next.
    Declare<AIHelpShowTypeBuilder>(types, "AIHelpShowTypeBuilder")
        .Doc("Builds the request that opens the customer service.")
        .Method("SetEntranceId", &AIHelpShowTypeBuilder::SetEntranceId)
        .Method("SetWelcomeMsg", &AIHelpShowTypeBuilder::SetWelcomeMsg);
    // Takes the user id and server id through separate setters, so a script does not have to join
    // them into one string.
    Declare<AIHelpSetLoginUserInfoTypeBuilder>(types, "AIHelpSetLoginUserInfoTypeBuilder")
        .Doc("Builds the user's details for the customer service.")
        .Method("SetUserId", &AIHelpSetLoginUserInfoTypeBuilder::SetUserId)
        .Method("SetServerId", &AIHelpSetLoginUserInfoTypeBuilder::SetServerId)
        .Method("SetUserName", &AIHelpSetLoginUserInfoTypeBuilder::SetUserName)
        .Method("SetCustomData", &AIHelpSetLoginUserInfoTypeBuilder::SetCustomData)
        .Method("SetTag", &AIHelpSetLoginUserInfoTypeBuilder::SetTag);
    // The channel and the resource are set apart from each other, so the same content can be built
    // for another channel by changing a single call.
    Declare<ShareEventBuilder>(types, "ShareEventBuilder")
        .Doc("Builds a share request.")
        .Method("SetChannel", &ShareEventBuilder::SetChannel)
        .Method("SetResource", &ShareEventBuilder::SetResource);
    // Builds the description of a panel, while the GridGamePanel type drives the panel itself.
    Declare<GridGameModuleBuilder>(types, "GridGameModuleBuilder")
        .Doc("Builds the module of a panel of other games.")
        .Method("SetGridCount", &GridGameModuleBuilder::SetGridCount)
        .Method("SetSize", &GridGameModuleBuilder::SetSize)
        .Method("SetPosition", &GridGameModuleBuilder::SetPosition)
        .Method("SetQuery", &GridGameModuleBuilder::SetQuery);
    // Has one setter, in lower case, so the script name is setWxUserInfo; the method that
    // ISDKInterface registers by hand is SetWxUserInfo, with a capital.
    Declare<SetWxUserInfoEventBuilder>(types, "SetWxUserInfoEventBuilder")
        .Doc("Builds the request that sets the WeChat user's details.")
        .Method("setWxUserInfo", &SetWxUserInfoEventBuilder::setWxUserInfo);
}

}  // namespace

// The groups do not depend on one another, since each registration names only its own builder and
// no base. A new builder has to be declared in one of them, or in a group called from here, before
// scripts can construct it.
void RegisterBuilderTypes(Base::TypeRegistry& types) {
    RegisterStartBuilders(types);
    RegisterVerificationBuilders(types);
    RegisterAccountBuilders(types);
    RegisterPaymentBuilders(types);
    RegisterReportBuilders(types);
    RegisterSocialBuilders(types);
}

}  // namespace Calvenport::Engine::SDK
