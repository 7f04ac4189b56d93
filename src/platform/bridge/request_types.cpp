#include "platform/bridge/bridge_types.h"
#include "platform/bridge/requests.h"

namespace Calvenport::Engine::SDK {
namespace {

/// The order of the fields is the order on the wire.
template <class Record, class... Parent>
Base::TypeBuilder<Record> Declare(Base::TypeRegistry& types, std::string_view name) {
    return types.Class<Record, Parent...>(FullName(name)).Constructor();
}

void RegisterStartRecords(Base::TypeRegistry& types) {
    Declare<AIHelpInitType>(types, "AIHelpInitType")
        .Doc("How the customer service starts: in India, in mainland China.")
        .Constructor<bool, bool>()
        .Field("isInIndia", &AIHelpInitType::isInIndia)
        .Field("isInChinaMainland", &AIHelpInitType::isInChinaMainland);
    Declare<InitEvent>(types, "InitEventBuilder.InitEvent")
        .Doc("The SDK's start-up request.")
        .Field("serverURL", &InitEvent::serverURL)
        .Field("serverURLs", &InitEvent::serverURLs)
        .Field("autoLogoutCallback", &InitEvent::autoLogoutCallback)
        .Field("aihelp", &InitEvent::aihelp);
    Declare<ConfigEvent>(types, "ConfigEventBuilder.ConfigEvent")
        .Doc("The SDK's configuration request.")
        .Field("channelType", &ConfigEvent::channelType)
        .Field("configContent", &ConfigEvent::configContent);
}

void RegisterVerificationRecords(Base::TypeRegistry& types) {
    Declare<YiDunEvent>(types, "YiDunEventBuilder.YiDunEvent")
        .Doc("A request of the security checks; the base of its kinds.")
        .Field("type", &YiDunEvent::type);
    Declare<YiDunFaceDetect, YiDunEvent>(types, "YiDunEventBuilder.YiDunFaceDetect")
        .Doc("A face check.")
        .Field("faceTrackId", &YiDunFaceDetect::faceTrackId)
        .Field("authMsgOne", &YiDunFaceDetect::authMsgOne)
        .Field("authMsgTwo", &YiDunFaceDetect::authMsgTwo);
    Declare<YiDunCaptcha, YiDunEvent>(types, "YiDunEventBuilder.YiDunCaptcha")
        .Doc("A captcha check.")
        .Field("captchaTrackId", &YiDunCaptcha::captchaTrackId)
        .Field("captchaId", &YiDunCaptcha::captchaId);
    Declare<YiDunLoginConfig, YiDunEvent>(types, "YiDunEventBuilder.YiDunLoginConfig")
        .Doc("The settings of the one-tap login screen.")
        .Field("orientation", &YiDunLoginConfig::orientation)
        .Field("hideLogin", &YiDunLoginConfig::hideLogin)
        .Field("privacy", &YiDunLoginConfig::privacy);
    Declare<CertificationEvent>(types, "CertificationEventBuilder.CertificationEvent")
        .Doc("The request that certifies a player's identity.")
        .Field("citizenId", &CertificationEvent::citizenId)
        .Field("citizenName", &CertificationEvent::citizenName)
        .Field("oldId", &CertificationEvent::oldId)
        .Field("oldName", &CertificationEvent::oldName);
    Declare<AgeRangeType>(types, "AgeRangeTypeBuilder.AgeRangeType")
        .Doc("The request that checks the player's age range.")
        .Field("testMode", &AgeRangeType::testMode)
        .Field("threshold1", &AgeRangeType::threshold1)
        .Field("threshold2", &AgeRangeType::threshold2)
        .Field("threshold3", &AgeRangeType::threshold3);
}

void RegisterLoginRecords(Base::TypeRegistry& types) {
    Declare<LoginEvent>(types, "LoginEventBuilder.LoginEvent")
        .Doc("A login request.")
        .Field("loginType", &LoginEvent::loginType)
        .Field("token", &LoginEvent::token)
        .Field("extraParams", &LoginEvent::extraParams);
    Declare<PhoneCodeLogin, LoginEvent>(types, "LoginEventBuilder.PhoneCodeLogin")
        .Doc("Logs in by a phone code.")
        .Field("phoneNumber", &PhoneCodeLogin::phoneNumber)
        .Field("phoneCode", &PhoneCodeLogin::phoneCode)
        .Field("verifyCodeType", &PhoneCodeLogin::verifyCodeType);
    Declare<PhonePwdLogin, LoginEvent>(types, "LoginEventBuilder.PhonePwdLogin")
        .Doc("Logs in by phone and password.")
        .Field("phoneNumber", &PhonePwdLogin::phoneNumber)
        .Field("password", &PhonePwdLogin::password)
        .Field("resetCode", &PhonePwdLogin::resetCode);
    Declare<EmailCodeLogin, LoginEvent>(types, "LoginEventBuilder.EmailCodeLogin")
        .Doc("Logs in by an e-mail code.")
        .Field("emailNumber", &EmailCodeLogin::emailNumber)
        .Field("emailCode", &EmailCodeLogin::emailCode)
        .Field("verifyCodeType", &EmailCodeLogin::verifyCodeType);
    Declare<EmailPwdLogin, LoginEvent>(types, "LoginEventBuilder.EmailPwdLogin")
        .Doc("Logs in by e-mail and password.")
        .Field("emailNumber", &EmailPwdLogin::emailNumber)
        .Field("password", &EmailPwdLogin::password)
        .Field("resetCode", &EmailPwdLogin::resetCode);
    Declare<YiDunLogin, LoginEvent>(types, "LoginEventBuilder.YiDunLogin")
        .Doc("Logs in by the one-tap phone check.")
        .Field("yiDunEvent", &YiDunLogin::yiDunEvent);
    Declare<UidPwdLogin, LoginEvent>(types, "LoginEventBuilder.UidPwdLogin")
        .Doc("Logs in by user id and password.")
        .Field("uid", &UidPwdLogin::uid)
        .Field("password", &UidPwdLogin::password);
}

void RegisterAccountRecords(Base::TypeRegistry& types) {
    Declare<BindEvent>(types, "BindEventBuilder.BindEvent")
        .Doc("The request that binds an account.")
        .Field("loginType", &BindEvent::loginType)
        .Field("userId", &BindEvent::userId)
        .Field("token", &BindEvent::token)
        .Field("phoneNumber", &BindEvent::phoneNumber);
    Declare<EmailCodeBind, BindEvent>(types, "BindEventBuilder.EmailCodeBind")
        .Doc("Binds an account by an e-mail code.")
        .Field("emailNumber", &EmailCodeBind::emailNumber)
        .Field("emailCode", &EmailCodeBind::emailCode);
    Declare<PhoneCodeBind, BindEvent>(types, "BindEventBuilder.PhoneCodeBind")
        .Doc("Binds an account by a phone code.")
        .Field("phoneCode", &PhoneCodeBind::phoneCode);
    Declare<DYTrackEvent>(types, "DYTrackEventBuilder.DYTrackEvent")
        .Doc("A tracking event for the Douyin channel.")
        .Field("userId", &DYTrackEvent::userId)
        .Field("extraJson", &DYTrackEvent::extraJson)
        .Field("indieToken", &DYTrackEvent::indieToken)
        .Field("loginToken", &DYTrackEvent::loginToken)
        .Field("appId", &DYTrackEvent::appId);
}

void RegisterPaymentRecords(Base::TypeRegistry& types) {
    Declare<PayEvent>(types, "PayEventBuilder.PayEvent")
        .Doc("A payment request.")
        .Field("userId", &PayEvent::userId)
        .Field("productId", &PayEvent::productId)
        .Field("productName", &PayEvent::productName)
        .Field("productCount", &PayEvent::productCount)
        .Field("chargeService", &PayEvent::chargeService)
        .Field("gameOrderId", &PayEvent::gameOrderId)
        .Field("serverAppInfo", &PayEvent::serverAppInfo)
        .Field("gameId", &PayEvent::gameId)
        .Field("productPrice", &PayEvent::productPrice)
        .Field("extraParams", &PayEvent::extraParams);
    Declare<MchTransferEvent>(types, "MchTransferBuilder.MchTransferEvent")
        .Doc("A merchant transfer request.")
        .Field("mch_id", &MchTransferEvent::mch_id)
        .Field("package_info", &MchTransferEvent::package_info)
        .Field("game_order_id", &MchTransferEvent::game_order_id);
}

void RegisterReportRecords(Base::TypeRegistry& types) {
    Declare<ReportEvent>(types, "ReportEventBuilder.ReportEvent")
        .Doc("An analytics event.")
        .Field("typeName", &ReportEvent::typeName)
        .Field("eventName", &ReportEvent::eventName)
        .Field("profileType", &ReportEvent::profileType)
        .Field("profileSubjectType", &ReportEvent::profileSubjectType)
        .Field("profileSubjectPrimary", &ReportEvent::profileSubjectPrimary)
        .Field("reportEvent", &ReportEvent::reportEvent);
    Declare<TxAdSDKReportEvent>(types, "TxAdSDKReportEventBuilder.TxAdSDKReportEvent")
        .Doc("An advertising report.")
        .Field("actionType", &TxAdSDKReportEvent::actionType)
        .Field("actionParams", &TxAdSDKReportEvent::actionParams);
}

void RegisterCrashRecords(Base::TypeRegistry& types) {
    Declare<KeyValueType>(types, "KeyValueType")
        .Doc("A key and a value that the SDK reports.")
        .Field("key", &KeyValueType::key)
        .Field("value", &KeyValueType::value);
    Declare<MessageType>(types, "MessageType")
        .Doc("A message that the SDK reports.")
        .Field("message", &MessageType::message);
    Declare<IdentifierType>(types, "IdentifierType")
        .Doc("An identifier that the SDK reports.")
        .Field("identifier", &IdentifierType::identifier);
    Declare<FirebaseCrashCustomKeyType, KeyValueType>(types, "FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType")
        .Doc("A custom key for crash reports.");
    Declare<FirebaseCrashLogType, MessageType>(types, "FirebaseCrashLogBuilder.FirebaseCrashLogType")
        .Doc("A log line for crash reports.");
    Declare<FirebaseCrashUserIdentifierType, IdentifierType>(
        types, "FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType")
        .Doc("The user id for crash reports.");
    Declare<FirebaseCrashExceptionType>(types, "FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType")
        .Doc("An exception for crash reports.")
        .Field("domain", &FirebaseCrashExceptionType::domain)
        .Field("code", &FirebaseCrashExceptionType::code)
        .Field("name", &FirebaseCrashExceptionType::name)
        .Field("message", &FirebaseCrashExceptionType::message)
        .Field("stackTrace", &FirebaseCrashExceptionType::stackTrace);
}

void RegisterHelpRecords(Base::TypeRegistry& types) {
    Declare<AIHelpShowType>(types, "AIHelpShowTypeBuilder.AIHelpShowType")
        .Doc("The request that opens the customer service: entrance and welcome.")
        .Field("entranceId", &AIHelpShowType::entranceId)
        .Field("welcomeMsg", &AIHelpShowType::welcomeMsg);
    Declare<AIHelpSetLoginUserInfoType>(types, "AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType")
        .Doc("The user's details for the customer service.")
        .Field("userId", &AIHelpSetLoginUserInfoType::userId)
        .Field("serverId", &AIHelpSetLoginUserInfoType::serverId)
        .Field("userName", &AIHelpSetLoginUserInfoType::userName)
        .Field("customData", &AIHelpSetLoginUserInfoType::customData)
        .Field("tag", &AIHelpSetLoginUserInfoType::tag);
}

void RegisterShareRecords(Base::TypeRegistry& types) {
    Declare<Resource>(types, "Resource")
        .Doc("Something to share; the base of the shared resources.")
        .Field("type", &Resource::type)
        .Field("extra", &Resource::extra);
    Declare<TextResource, Resource>(types, "TextResource").Doc("A text to share.");
    Declare<LinkResource, Resource>(types, "LinkResource")
        .Doc("A link to share.")
        .Field("url", &LinkResource::url)
        .Field("title", &LinkResource::title)
        .Field("des", &LinkResource::des)
        .Field("picResPath", &LinkResource::picResPath)
        .Field("picRes", &LinkResource::picRes);
    Declare<ImageResource, Resource>(types, "ImageResource")
        .Doc("An image to share.")
        .Field("path", &ImageResource::path)
        .Field("des", &ImageResource::des)
        .Field("title", &ImageResource::title);
    Declare<MiniDataResource, Resource>(types, "MiniDataResource")
        .Doc("Mini-program data to share.")
        .Field("appId", &MiniDataResource::appId)
        .Field("miniPath", &MiniDataResource::miniPath)
        .Field("miniProgramType", &MiniDataResource::miniProgramType)
        .Field("title", &MiniDataResource::title)
        .Field("desc", &MiniDataResource::desc)
        .Field("picResPath", &MiniDataResource::picResPath);
    Declare<VideoResource, Resource>(types, "VideoResource").Doc("A video to share.");
    Declare<MediaResource, Resource>(types, "MediaResource")
        .Doc("A media item to share.")
        .Field("sharePoint", &MediaResource::sharePoint)
        .Field("sharePointId", &MediaResource::sharePointId)
        .Field("shareSchemeId", &MediaResource::shareSchemeId)
        .Field("title", &MediaResource::title)
        .Field("desc", &MediaResource::desc)
        .Field("path", &MediaResource::path)
        .Field("content", &MediaResource::content)
        .Field("bgImgUrl", &MediaResource::bgImgUrl)
        .Field("scImgUrl", &MediaResource::scImgUrl)
        .Field("imageUrl", &MediaResource::imageUrl)
        .Field("extraParams", &MediaResource::extraParams)
        .Field("activityData", &MediaResource::activityData)
        .Field("shareTemplateId", &MediaResource::shareTemplateId)
        .Field("shareTopic", &MediaResource::shareTopic)
        .Field("videoContent", &MediaResource::videoContent)
        .Field("videoShareTemplateId", &MediaResource::videoShareTemplateId)
        .Field("shareDefaultBgm", &MediaResource::shareDefaultBgm)
        .Field("shareCutTemplateId", &MediaResource::shareCutTemplateId)
        .Field("shareVideoPath", &MediaResource::shareVideoPath)
        .Field("useDefault", &MediaResource::useDefault);
    Declare<ShareEvent>(types, "ShareEventBuilder.ShareEvent")
        .Doc("A share request.")
        .Field("channel", &ShareEvent::channel)
        .Field("resource", &ShareEvent::resource);
}

void RegisterMiniGameRecords(Base::TypeRegistry& types) {
    Declare<GridGameModule>(types, "GridGameModuleBuilder.GridGameModule")
        .Doc("The module of a panel of other games.")
        .Field("gridGamePanelId", &GridGameModule::gridGamePanelId)
        .Field("gridCount", &GridGameModule::gridCount)
        .Field("size", &GridGameModule::size)
        .Field("position", &GridGameModule::position)
        .Field("query", &GridGameModule::query);
    Declare<WxUserInfo>(types, "WxUserInfo").Doc("WeChat user data; the base of the WeChat records.");
    Declare<SetWxUserInfo, WxUserInfo>(types, "SetWxUserInfo")
        .Doc("A WeChat user's profile.")
        .Field("province", &SetWxUserInfo::province)
        .Field("nickName", &SetWxUserInfo::nickName)
        .Field("avatarUrl", &SetWxUserInfo::avatarUrl)
        .Field("gender", &SetWxUserInfo::gender)
        .Field("city", &SetWxUserInfo::city)
        .Field("country", &SetWxUserInfo::country)
        .Field("language", &SetWxUserInfo::language);
    Declare<SetWxEncData, WxUserInfo>(types, "SetWxEncData")
        .Doc("WeChat's encrypted user data.")
        .Field("encryptedData", &SetWxEncData::encryptedData)
        .Field("iv", &SetWxEncData::iv)
        .Field("setattr", &SetWxEncData::setattr);
    Declare<SetThreeWxEncData, WxUserInfo>(types, "SetThreeWxEncData")
        .Doc("WeChat's encrypted user data, with its ids.")
        .Field("wxOpenId", &SetThreeWxEncData::wxOpenId)
        .Field("unionId", &SetThreeWxEncData::unionId)
        .Field("session_key", &SetThreeWxEncData::session_key);
    Declare<SetWxUserInfoEvent>(types, "SetWxUserInfoEventBuilder.SetWxUserInfoEvent")
        .Doc("The request that sets the WeChat user's details.")
        .Field("wxUserInfo", &SetWxUserInfoEvent::wxUserInfo);
}

Base::TypeBuilder<Base::Object> DeclareTexts(Base::TypeRegistry& types, std::string_view name,
                                             std::initializer_list<std::pair<const char*, const char*>> constants) {
    auto set = types.Namespace(FullName(name));
    for (const auto& [constant, text] : constants) {
        set.Constant(constant, text);
    }
    return set;
}

void RegisterConstants(Base::TypeRegistry& types) {
    DeclareTexts(types, "SDKType",
                 {{"TOKEN", SDKType::TOKEN},
                  {"PHONE_CODE", SDKType::PHONE_CODE},
                  {"PHONE_PWD", SDKType::PHONE_PWD},
                  {"EMAIL_CODE", SDKType::EMAIL_CODE},
                  {"EMAIL_PWD", SDKType::EMAIL_PWD},
                  {"UID_PWD", SDKType::UID_PWD},
                  {"YIDUN", SDKType::YIDUN}})
        .Doc("The ways to log in.");
    DeclareTexts(types, "LoginUIOrientation",
                 {{"PORTRAIT", LoginUIOrientation::PORTRAIT},
                  {"LANDSCAPE", LoginUIOrientation::LANDSCAPE},
                  {"LANDSCAPE_LEFT", LoginUIOrientation::LANDSCAPE_LEFT},
                  {"LANDSCAPE_RIGHT", LoginUIOrientation::LANDSCAPE_RIGHT}})
        .Doc("The orientations of the SDK's login screen.");
    DeclareTexts(types, "ShareChannel",
                 {{"WX", ShareChannel::WX}, {"FB", ShareChannel::FB}, {"MINI", ShareChannel::MINI}})
        .Doc("Where to share.");
    DeclareTexts(types, "ShareType",
                 {{"TEXT", ShareType::TEXT},
                  {"LINK", ShareType::LINK},
                  {"IMAGE", ShareType::IMAGE},
                  {"VIDEO", ShareType::VIDEO},
                  {"MiniData", ShareType::MiniData}})
        .Doc("What is shared.");
    DeclareTexts(types, "ReportEventType",
                 {{"TRACK", ReportEventType::TRACK},
                  {"GAME", ReportEventType::GAME},
                  {"COIN", ReportEventType::COIN},
                  {"LOGIN", ReportEventType::LOGIN},
                  {"PAY", ReportEventType::PAY},
                  {"PUSH", ReportEventType::PUSH},
                  {"PROFILE", ReportEventType::PROFILE},
                  {"PREFORMANCE", ReportEventType::PREFORMANCE},
                  {"ADBOX", ReportEventType::ADBOX},
                  {"SDK", ReportEventType::SDK},
                  {"ABTEST", ReportEventType::ABTEST}})
        .Doc("The kinds of analytics event.");
    DeclareTexts(types, "ReportProfileType",
                 {{"PROFILE_SET", ReportProfileType::PROFILE_SET},
                  {"PROFILE_SET_ONCE", ReportProfileType::PROFILE_SET_ONCE},
                  {"PROFILE_INCREMENT", ReportProfileType::PROFILE_INCREMENT},
                  {"PROFILE_DELETE", ReportProfileType::PROFILE_DELETE},
                  {"PROFILE_UNSET", ReportProfileType::PROFILE_UNSET}})
        .Doc("How an analytics profile is changed.");
    DeclareTexts(types, "ReportProfileSubjectType",
                 {{"USERS", ReportProfileSubjectType::USERS},
                  {"DEVICES", ReportProfileSubjectType::DEVICES},
                  {"ROLES", ReportProfileSubjectType::ROLES}})
        .Doc("Whom an analytics profile describes.");
    DeclareTexts(types, "YiDunOrientation", {}).Doc("The orientations of the one-tap login screen.");

    using namespace ServerLanguage;
    for (const char* language : {zh_CN, zh_TW, en_US, ja_JP, ko_KR, vi_VN, tl_PH, ar,    nl_NL, fr_FR, de_DE, it_IT,
                                 pt_PT, es_ES, bn_BD, hr_HR, cs_CZ, da_DK, el_GR, hi_IN, hu_HU, in_ID, ms_MY, fa_IR,
                                 pl_PL, ro_RO, ru_RU, sr_RS, sv_SE, th_TH, tr_TR, fi_FI, af_ZA, km_KH}) {
        DeclareTexts(types, "ServerLanguage", {{language, language}});
    }
    types.Namespace(FullName("ServerLanguage")).Doc("The languages that the SDK's servers speak.");
}

void RegisterEnumerations(Base::TypeRegistry& types) {
    using enum VerifyCodeType;
    types
        .Enum<VerifyCodeType>(FullName("VerifyCodeType"),
                              {{"Login", Login}, {"Bind", Bind}, {"ResetPassword", ResetPassword}, {"UnBind", UnBind}})
        .Doc("What a verification code is for.");
    using enum AiHelpEventType;
    types
        .Enum<AiHelpEventType>(FullName("AiHelpEventType"), {{"INITIALIZATION", INITIALIZATION},
                                                             {"USER_LOGIN", USER_LOGIN},
                                                             {"ENTERPRISE_AUTH", ENTERPRISE_AUTH},
                                                             {"SESSION_OPEN", SESSION_OPEN},
                                                             {"SESSION_CLOSE", SESSION_CLOSE},
                                                             {"MESSAGE_ARRIVAL", MESSAGE_ARRIVAL},
                                                             {"LOG_UPLOAD", LOG_UPLOAD},
                                                             {"URL_CLICK", URL_CLICK}})
        .Doc("The customer service's events, sent by name.");
}

}  // namespace

void RegisterRequestTypes(Base::TypeRegistry& types) {
    RegisterConstants(types);
    RegisterEnumerations(types);
    RegisterStartRecords(types);
    RegisterVerificationRecords(types);
    RegisterLoginRecords(types);
    RegisterAccountRecords(types);
    RegisterPaymentRecords(types);
    RegisterReportRecords(types);
    RegisterCrashRecords(types);
    RegisterHelpRecords(types);
    RegisterShareRecords(types);
    RegisterMiniGameRecords(types);
}

}  // namespace Calvenport::Engine::SDK
