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
        .Constructor<bool, bool>()
        .Field("isInIndia", &AIHelpInitType::isInIndia)
        .Field("isInChinaMainland", &AIHelpInitType::isInChinaMainland);
    Declare<InitEvent>(types, "InitEventBuilder.InitEvent")
        .Field("serverURL", &InitEvent::serverURL)
        .Field("serverURLs", &InitEvent::serverURLs)
        .Field("autoLogoutCallback", &InitEvent::autoLogoutCallback)
        .Field("aihelp", &InitEvent::aihelp);
    Declare<ConfigEvent>(types, "ConfigEventBuilder.ConfigEvent")
        .Field("channelType", &ConfigEvent::channelType)
        .Field("configContent", &ConfigEvent::configContent);
}

void RegisterVerificationRecords(Base::TypeRegistry& types) {
    Declare<YiDunEvent>(types, "YiDunEventBuilder.YiDunEvent").Field("type", &YiDunEvent::type);
    Declare<YiDunFaceDetect, YiDunEvent>(types, "YiDunEventBuilder.YiDunFaceDetect")
        .Field("faceTrackId", &YiDunFaceDetect::faceTrackId)
        .Field("authMsgOne", &YiDunFaceDetect::authMsgOne)
        .Field("authMsgTwo", &YiDunFaceDetect::authMsgTwo);
    Declare<YiDunCaptcha, YiDunEvent>(types, "YiDunEventBuilder.YiDunCaptcha")
        .Field("captchaTrackId", &YiDunCaptcha::captchaTrackId)
        .Field("captchaId", &YiDunCaptcha::captchaId);
    Declare<YiDunLoginConfig, YiDunEvent>(types, "YiDunEventBuilder.YiDunLoginConfig")
        .Field("orientation", &YiDunLoginConfig::orientation)
        .Field("hideLogin", &YiDunLoginConfig::hideLogin)
        .Field("privacy", &YiDunLoginConfig::privacy);
    Declare<CertificationEvent>(types, "CertificationEventBuilder.CertificationEvent")
        .Field("citizenId", &CertificationEvent::citizenId)
        .Field("citizenName", &CertificationEvent::citizenName)
        .Field("oldId", &CertificationEvent::oldId)
        .Field("oldName", &CertificationEvent::oldName);
    Declare<AgeRangeType>(types, "AgeRangeTypeBuilder.AgeRangeType")
        .Field("testMode", &AgeRangeType::testMode)
        .Field("threshold1", &AgeRangeType::threshold1)
        .Field("threshold2", &AgeRangeType::threshold2)
        .Field("threshold3", &AgeRangeType::threshold3);
}

void RegisterLoginRecords(Base::TypeRegistry& types) {
    Declare<LoginEvent>(types, "LoginEventBuilder.LoginEvent")
        .Field("loginType", &LoginEvent::loginType)
        .Field("token", &LoginEvent::token)
        .Field("extraParams", &LoginEvent::extraParams);
    Declare<PhoneCodeLogin, LoginEvent>(types, "LoginEventBuilder.PhoneCodeLogin")
        .Field("phoneNumber", &PhoneCodeLogin::phoneNumber)
        .Field("phoneCode", &PhoneCodeLogin::phoneCode)
        .Field("verifyCodeType", &PhoneCodeLogin::verifyCodeType);
    Declare<PhonePwdLogin, LoginEvent>(types, "LoginEventBuilder.PhonePwdLogin")
        .Field("phoneNumber", &PhonePwdLogin::phoneNumber)
        .Field("password", &PhonePwdLogin::password)
        .Field("resetCode", &PhonePwdLogin::resetCode);
    Declare<EmailCodeLogin, LoginEvent>(types, "LoginEventBuilder.EmailCodeLogin")
        .Field("emailNumber", &EmailCodeLogin::emailNumber)
        .Field("emailCode", &EmailCodeLogin::emailCode)
        .Field("verifyCodeType", &EmailCodeLogin::verifyCodeType);
    Declare<EmailPwdLogin, LoginEvent>(types, "LoginEventBuilder.EmailPwdLogin")
        .Field("emailNumber", &EmailPwdLogin::emailNumber)
        .Field("password", &EmailPwdLogin::password)
        .Field("resetCode", &EmailPwdLogin::resetCode);
    Declare<YiDunLogin, LoginEvent>(types, "LoginEventBuilder.YiDunLogin").Field("yiDunEvent", &YiDunLogin::yiDunEvent);
    Declare<UidPwdLogin, LoginEvent>(types, "LoginEventBuilder.UidPwdLogin")
        .Field("uid", &UidPwdLogin::uid)
        .Field("password", &UidPwdLogin::password);
}

void RegisterAccountRecords(Base::TypeRegistry& types) {
    Declare<BindEvent>(types, "BindEventBuilder.BindEvent")
        .Field("loginType", &BindEvent::loginType)
        .Field("userId", &BindEvent::userId)
        .Field("token", &BindEvent::token)
        .Field("phoneNumber", &BindEvent::phoneNumber);
    Declare<EmailCodeBind, BindEvent>(types, "BindEventBuilder.EmailCodeBind")
        .Field("emailNumber", &EmailCodeBind::emailNumber)
        .Field("emailCode", &EmailCodeBind::emailCode);
    Declare<PhoneCodeBind, BindEvent>(types, "BindEventBuilder.PhoneCodeBind")
        .Field("phoneCode", &PhoneCodeBind::phoneCode);
    Declare<DYTrackEvent>(types, "DYTrackEventBuilder.DYTrackEvent")
        .Field("userId", &DYTrackEvent::userId)
        .Field("extraJson", &DYTrackEvent::extraJson)
        .Field("indieToken", &DYTrackEvent::indieToken)
        .Field("loginToken", &DYTrackEvent::loginToken)
        .Field("appId", &DYTrackEvent::appId);
}

void RegisterPaymentRecords(Base::TypeRegistry& types) {
    Declare<PayEvent>(types, "PayEventBuilder.PayEvent")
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
        .Field("mch_id", &MchTransferEvent::mch_id)
        .Field("package_info", &MchTransferEvent::package_info)
        .Field("game_order_id", &MchTransferEvent::game_order_id);
}

void RegisterReportRecords(Base::TypeRegistry& types) {
    Declare<ReportEvent>(types, "ReportEventBuilder.ReportEvent")
        .Field("typeName", &ReportEvent::typeName)
        .Field("eventName", &ReportEvent::eventName)
        .Field("profileType", &ReportEvent::profileType)
        .Field("profileSubjectType", &ReportEvent::profileSubjectType)
        .Field("profileSubjectPrimary", &ReportEvent::profileSubjectPrimary)
        .Field("reportEvent", &ReportEvent::reportEvent);
    Declare<TxAdSDKReportEvent>(types, "TxAdSDKReportEventBuilder.TxAdSDKReportEvent")
        .Field("actionType", &TxAdSDKReportEvent::actionType)
        .Field("actionParams", &TxAdSDKReportEvent::actionParams);
}

void RegisterCrashRecords(Base::TypeRegistry& types) {
    Declare<KeyValueType>(types, "KeyValueType").Field("key", &KeyValueType::key).Field("value", &KeyValueType::value);
    Declare<MessageType>(types, "MessageType").Field("message", &MessageType::message);
    Declare<IdentifierType>(types, "IdentifierType").Field("identifier", &IdentifierType::identifier);
    Declare<FirebaseCrashCustomKeyType, KeyValueType>(types,
                                                      "FirebaseCrashCustomKeyBuilder.FirebaseCrashCustomKeyType");
    Declare<FirebaseCrashLogType, MessageType>(types, "FirebaseCrashLogBuilder.FirebaseCrashLogType");
    Declare<FirebaseCrashUserIdentifierType, IdentifierType>(
        types, "FirebaseCrashUserIdentifierBuilder.FirebaseCrashUserIdentifierType");
    Declare<FirebaseCrashExceptionType>(types, "FirebaseCrashExceptionTypeBuilder.FirebaseCrashExceptionType")
        .Field("domain", &FirebaseCrashExceptionType::domain)
        .Field("code", &FirebaseCrashExceptionType::code)
        .Field("name", &FirebaseCrashExceptionType::name)
        .Field("message", &FirebaseCrashExceptionType::message)
        .Field("stackTrace", &FirebaseCrashExceptionType::stackTrace);
}

void RegisterHelpRecords(Base::TypeRegistry& types) {
    Declare<AIHelpShowType>(types, "AIHelpShowTypeBuilder.AIHelpShowType")
        .Field("entranceId", &AIHelpShowType::entranceId)
        .Field("welcomeMsg", &AIHelpShowType::welcomeMsg);
    Declare<AIHelpSetLoginUserInfoType>(types, "AIHelpSetLoginUserInfoTypeBuilder.AIHelpSetLoginUserInfoType")
        .Field("userId", &AIHelpSetLoginUserInfoType::userId)
        .Field("serverId", &AIHelpSetLoginUserInfoType::serverId)
        .Field("userName", &AIHelpSetLoginUserInfoType::userName)
        .Field("customData", &AIHelpSetLoginUserInfoType::customData)
        .Field("tag", &AIHelpSetLoginUserInfoType::tag);
}

void RegisterShareRecords(Base::TypeRegistry& types) {
    Declare<Resource>(types, "Resource").Field("type", &Resource::type).Field("extra", &Resource::extra);
    Declare<TextResource, Resource>(types, "TextResource");
    Declare<LinkResource, Resource>(types, "LinkResource")
        .Field("url", &LinkResource::url)
        .Field("title", &LinkResource::title)
        .Field("des", &LinkResource::des)
        .Field("picResPath", &LinkResource::picResPath)
        .Field("picRes", &LinkResource::picRes);
    Declare<ImageResource, Resource>(types, "ImageResource")
        .Field("path", &ImageResource::path)
        .Field("des", &ImageResource::des)
        .Field("title", &ImageResource::title);
    Declare<MiniDataResource, Resource>(types, "MiniDataResource")
        .Field("appId", &MiniDataResource::appId)
        .Field("miniPath", &MiniDataResource::miniPath)
        .Field("miniProgramType", &MiniDataResource::miniProgramType)
        .Field("title", &MiniDataResource::title)
        .Field("desc", &MiniDataResource::desc)
        .Field("picResPath", &MiniDataResource::picResPath);
    Declare<VideoResource, Resource>(types, "VideoResource");
    Declare<MediaResource, Resource>(types, "MediaResource")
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
        .Field("channel", &ShareEvent::channel)
        .Field("resource", &ShareEvent::resource);
}

void RegisterMiniGameRecords(Base::TypeRegistry& types) {
    Declare<GridGameModule>(types, "GridGameModuleBuilder.GridGameModule")
        .Field("gridGamePanelId", &GridGameModule::gridGamePanelId)
        .Field("gridCount", &GridGameModule::gridCount)
        .Field("size", &GridGameModule::size)
        .Field("position", &GridGameModule::position)
        .Field("query", &GridGameModule::query);
    Declare<WxUserInfo>(types, "WxUserInfo");
    Declare<SetWxUserInfo, WxUserInfo>(types, "SetWxUserInfo")
        .Field("province", &SetWxUserInfo::province)
        .Field("nickName", &SetWxUserInfo::nickName)
        .Field("avatarUrl", &SetWxUserInfo::avatarUrl)
        .Field("gender", &SetWxUserInfo::gender)
        .Field("city", &SetWxUserInfo::city)
        .Field("country", &SetWxUserInfo::country)
        .Field("language", &SetWxUserInfo::language);
    Declare<SetWxEncData, WxUserInfo>(types, "SetWxEncData")
        .Field("encryptedData", &SetWxEncData::encryptedData)
        .Field("iv", &SetWxEncData::iv)
        .Field("setattr", &SetWxEncData::setattr);
    Declare<SetThreeWxEncData, WxUserInfo>(types, "SetThreeWxEncData")
        .Field("wxOpenId", &SetThreeWxEncData::wxOpenId)
        .Field("unionId", &SetThreeWxEncData::unionId)
        .Field("session_key", &SetThreeWxEncData::session_key);
    Declare<SetWxUserInfoEvent>(types, "SetWxUserInfoEventBuilder.SetWxUserInfoEvent")
        .Field("wxUserInfo", &SetWxUserInfoEvent::wxUserInfo);
}

void DeclareTexts(Base::TypeRegistry& types, std::string_view name,
                  std::initializer_list<std::pair<const char*, const char*>> constants) {
    auto set = types.Namespace(FullName(name));
    for (const auto& [constant, text] : constants) {
        set.Constant(constant, text);
    }
}

void RegisterConstants(Base::TypeRegistry& types) {
    DeclareTexts(types, "SDKType",
                 {{"TOKEN", SDKType::TOKEN},
                  {"PHONE_CODE", SDKType::PHONE_CODE},
                  {"PHONE_PWD", SDKType::PHONE_PWD},
                  {"EMAIL_CODE", SDKType::EMAIL_CODE},
                  {"EMAIL_PWD", SDKType::EMAIL_PWD},
                  {"UID_PWD", SDKType::UID_PWD},
                  {"YIDUN", SDKType::YIDUN}});
    DeclareTexts(types, "LoginUIOrientation",
                 {{"PORTRAIT", LoginUIOrientation::PORTRAIT},
                  {"LANDSCAPE", LoginUIOrientation::LANDSCAPE},
                  {"LANDSCAPE_LEFT", LoginUIOrientation::LANDSCAPE_LEFT},
                  {"LANDSCAPE_RIGHT", LoginUIOrientation::LANDSCAPE_RIGHT}});
    DeclareTexts(types, "ShareChannel",
                 {{"WX", ShareChannel::WX}, {"FB", ShareChannel::FB}, {"MINI", ShareChannel::MINI}});
    DeclareTexts(types, "ShareType",
                 {{"TEXT", ShareType::TEXT},
                  {"LINK", ShareType::LINK},
                  {"IMAGE", ShareType::IMAGE},
                  {"VIDEO", ShareType::VIDEO},
                  {"MiniData", ShareType::MiniData}});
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
                  {"ABTEST", ReportEventType::ABTEST}});
    DeclareTexts(types, "ReportProfileType",
                 {{"PROFILE_SET", ReportProfileType::PROFILE_SET},
                  {"PROFILE_SET_ONCE", ReportProfileType::PROFILE_SET_ONCE},
                  {"PROFILE_INCREMENT", ReportProfileType::PROFILE_INCREMENT},
                  {"PROFILE_DELETE", ReportProfileType::PROFILE_DELETE},
                  {"PROFILE_UNSET", ReportProfileType::PROFILE_UNSET}});
    DeclareTexts(types, "ReportProfileSubjectType",
                 {{"USERS", ReportProfileSubjectType::USERS},
                  {"DEVICES", ReportProfileSubjectType::DEVICES},
                  {"ROLES", ReportProfileSubjectType::ROLES}});
    DeclareTexts(types, "YiDunOrientation", {});

    using namespace ServerLanguage;
    for (const char* language : {zh_CN, zh_TW, en_US, ja_JP, ko_KR, vi_VN, tl_PH, ar,    nl_NL, fr_FR, de_DE, it_IT,
                                 pt_PT, es_ES, bn_BD, hr_HR, cs_CZ, da_DK, el_GR, hi_IN, hu_HU, in_ID, ms_MY, fa_IR,
                                 pl_PL, ro_RO, ru_RU, sr_RS, sv_SE, th_TH, tr_TR, fi_FI, af_ZA, km_KH}) {
        DeclareTexts(types, "ServerLanguage", {{language, language}});
    }
}

void RegisterEnumerations(Base::TypeRegistry& types) {
    using enum VerifyCodeType;
    types.Enum<VerifyCodeType>(
        FullName("VerifyCodeType"),
        {{"Login", Login}, {"Bind", Bind}, {"ResetPassword", ResetPassword}, {"UnBind", UnBind}});
    using enum AiHelpEventType;
    types.Enum<AiHelpEventType>(FullName("AiHelpEventType"), {{"INITIALIZATION", INITIALIZATION},
                                                              {"USER_LOGIN", USER_LOGIN},
                                                              {"ENTERPRISE_AUTH", ENTERPRISE_AUTH},
                                                              {"SESSION_OPEN", SESSION_OPEN},
                                                              {"SESSION_CLOSE", SESSION_CLOSE},
                                                              {"MESSAGE_ARRIVAL", MESSAGE_ARRIVAL},
                                                              {"LOG_UPLOAD", LOG_UPLOAD},
                                                              {"URL_CLICK", URL_CLICK}});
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
