#pragma once

#include <memory>
#include <type_traits>

#include "platform/bridge/requests.h"

namespace Calvenport::Engine::SDK {

/// Fills one record through setters that chain. A builder whose records come in kinds owns none until its kind has been
/// set; a setter throws `Base::NullError`, and changes nothing, unless there is a record of the kind that it is for.
template <class Self, class Record>
class RequestBuilder : public Base::Object {
public:
    /// The builder's own record, which later setters go on changing.
    [[nodiscard]] std::shared_ptr<Record> Build() const { return m_record; }

protected:
    explicit RequestBuilder(std::shared_ptr<Record> record = std::make_shared<Record>())
        : m_record(std::move(record)) {}

    template <class Kind>
    Kind& RecordOfKind() const {
        return Base::Require(dynamic_cast<Kind*>(m_record.get()), "a record of the kind that has this field");
    }

    /// `Kind` is the class that declares the field, unless one is given.
    template <class Kind = void, class Field, class Owner>
    Self& Set(Field Owner::*field, std::type_identity_t<Field> value) {
        RecordOfKind<std::conditional_t<std::is_void_v<Kind>, Owner, Kind>>().*field = std::move(value);
        return static_cast<Self&>(*this);
    }

    template <class Field, class First, class Second>
    Self& SetEither(Field First::*first, Field Second::*second, const Field& value) {
        Record* record = &RecordOfKind<Record>();
        if (dynamic_cast<First*>(record)) {
            return Set(first, value);
        }
        return dynamic_cast<Second*>(record) ? Set(second, value) : static_cast<Self&>(*this);
    }

    std::shared_ptr<Record> m_record;
};

class InitEventBuilder final : public RequestBuilder<InitEventBuilder, InitEvent> {
public:
    using InitEvent = SDK::InitEvent;

    auto& SetServerURL(Text text) { return Set(&InitEvent::serverURL, std::move(text)); }
    auto& SetServerURLs(std::optional<TextList> value) { return Set(&InitEvent::serverURLs, std::move(value)); }
    auto& SetAutoLogoutCallback(TextCallback value) { return Set(&InitEvent::autoLogoutCallback, std::move(value)); }
    auto& SetAIHelpInitType(Base::Nullable<AIHelpInitType> value) { return Set(&InitEvent::aihelp, std::move(value)); }
};

class ConfigEventBuilder final : public RequestBuilder<ConfigEventBuilder, ConfigEvent> {
public:
    using ConfigEvent = SDK::ConfigEvent;

    auto& SetChannelType(Text text) { return Set(&ConfigEvent::channelType, std::move(text)); }
    auto& SetConfigContent(std::optional<ValueMap> value) { return Set(&ConfigEvent::configContent, std::move(value)); }
};

class YiDunEventBuilder final : public RequestBuilder<YiDunEventBuilder, YiDunEvent> {
public:
    using YiDunEvent = SDK::YiDunEvent;
    using YiDunFaceDetect = SDK::YiDunFaceDetect;
    using YiDunCaptcha = SDK::YiDunCaptcha;
    using YiDunLoginConfig = SDK::YiDunLoginConfig;

    YiDunEventBuilder() : RequestBuilder(nullptr) {}

    /// "face", "captcha" and "login" start a new record; any other text only renames the present one, and throws if
    /// there is none yet. Null throws.
    YiDunEventBuilder& SetType(const Text& type);

    auto& SetFaceTrackId(Text text) { return Set(&YiDunFaceDetect::faceTrackId, std::move(text)); }
    auto& SetAuthMsgOne(Text text) { return Set(&YiDunFaceDetect::authMsgOne, std::move(text)); }
    auto& SetAuthMsgTwo(Text text) { return Set(&YiDunFaceDetect::authMsgTwo, std::move(text)); }
    auto& SetCaptchaTrackId(Text text) { return Set(&YiDunCaptcha::captchaTrackId, std::move(text)); }
    auto& SetCaptchaId(Text text) { return Set(&YiDunCaptcha::captchaId, std::move(text)); }
    auto& SetYiDunOrientation(Text text) { return Set(&YiDunLoginConfig::orientation, std::move(text)); }
    YiDunEventBuilder& AddHidenType(Text loginType);
    auto& SetPrivacy(std::optional<TextMap> value) { return Set(&YiDunLoginConfig::privacy, std::move(value)); }
};

class CertificationEventBuilder final : public RequestBuilder<CertificationEventBuilder, CertificationEvent> {
public:
    using CertificationEvent = SDK::CertificationEvent;

    auto& SetCitizenId(Text text) { return Set(&CertificationEvent::citizenId, std::move(text)); }
    auto& SetCitizenName(Text text) { return Set(&CertificationEvent::citizenName, std::move(text)); }
    auto& SetOldId(Text text) { return Set(&CertificationEvent::oldId, std::move(text)); }
    auto& SetOldName(Text text) { return Set(&CertificationEvent::oldName, std::move(text)); }
};

class AgeRangeTypeBuilder final : public RequestBuilder<AgeRangeTypeBuilder, AgeRangeType> {
public:
    using AgeRangeType = SDK::AgeRangeType;

    auto& SetTestMode(int value) { return Set(&AgeRangeType::testMode, value); }
    auto& SetThreshold1(int value) { return Set(&AgeRangeType::threshold1, value); }
    auto& SetThreshold2(int value) { return Set(&AgeRangeType::threshold2, value); }
    auto& SetThreshold3(int value) { return Set(&AgeRangeType::threshold3, value); }
};

class LoginEventBuilder final : public RequestBuilder<LoginEventBuilder, LoginEvent> {
public:
    using LoginEvent = SDK::LoginEvent;
    using PhoneCodeLogin = SDK::PhoneCodeLogin;
    using PhonePwdLogin = SDK::PhonePwdLogin;
    using EmailCodeLogin = SDK::EmailCodeLogin;
    using EmailPwdLogin = SDK::EmailPwdLogin;
    using YiDunLogin = SDK::YiDunLogin;
    using UidPwdLogin = SDK::UidPwdLogin;

    LoginEventBuilder() : RequestBuilder(nullptr) {}

    /// Starts a new record, of the kind that an `SDKType` names or else a plain one.
    LoginEventBuilder& SetLoginType(const Text& type);
    /// Starts a new record too.
    LoginEventBuilder& SetToken(Text token);

    auto& SetExtraParams(Text text) { return Set(&LoginEvent::extraParams, std::move(text)); }
    auto& SetPhoneCode(Text text) { return Set(&PhoneCodeLogin::phoneCode, std::move(text)); }
    auto& SetEmailCode(Text text) { return Set(&EmailCodeLogin::emailCode, std::move(text)); }
    auto& SetPhonePwd(Text text) { return Set(&PhonePwdLogin::password, std::move(text)); }
    auto& SetEmailPwd(Text text) { return Set(&EmailPwdLogin::password, std::move(text)); }
    auto& SetYiDunConfig(Base::Nullable<YiDunEvent> value) { return Set(&YiDunLogin::yiDunEvent, std::move(value)); }
    LoginEventBuilder& SetUidWithPwd(Text uid, Text pwd);

    // These leave a record of any other kind alone.
    auto& SetPhoneNumber(const Text& text) {
        return SetEither(&PhoneCodeLogin::phoneNumber, &PhonePwdLogin::phoneNumber, text);
    }
    auto& SetEmailNumber(const Text& text) {
        return SetEither(&EmailCodeLogin::emailNumber, &EmailPwdLogin::emailNumber, text);
    }
    auto& SetResetCode(const Text& text) {
        return SetEither(&EmailPwdLogin::resetCode, &PhonePwdLogin::resetCode, text);
    }
    auto& SetVerifyCodeType(VerifyCodeType kind) {
        return SetEither(&EmailCodeLogin::verifyCodeType, &PhoneCodeLogin::verifyCodeType, kind);
    }
};

class BindEventBuilder final : public RequestBuilder<BindEventBuilder, BindEvent> {
public:
    using BindEvent = SDK::BindEvent;
    using EmailCodeBind = SDK::EmailCodeBind;
    using PhoneCodeBind = SDK::PhoneCodeBind;

    BindEventBuilder() : RequestBuilder(nullptr) {}

    /// Starts a new record: "emailCode" and "phoneCode" have kinds of their own.
    BindEventBuilder& SetLoginType(const Text& type);

    auto& SetUserId(Text text) { return Set(&BindEvent::userId, std::move(text)); }
    auto& SetToken(Text text) { return Set(&BindEvent::token, std::move(text)); }
    auto& SetEmailNumber(Text text) { return Set(&EmailCodeBind::emailNumber, std::move(text)); }
    auto& SetEmailCode(Text text) { return Set(&EmailCodeBind::emailCode, std::move(text)); }
    auto& SetPhoneNumber(Text text) { return Set<PhoneCodeBind>(&PhoneCodeBind::phoneNumber, std::move(text)); }
    auto& SetPhoneCode(Text text) { return Set(&PhoneCodeBind::phoneCode, std::move(text)); }
};

class DYTrackEventBuilder final : public RequestBuilder<DYTrackEventBuilder, DYTrackEvent> {
public:
    using DYTrackEvent = SDK::DYTrackEvent;

    auto& SetUserId(Text text) { return Set(&DYTrackEvent::userId, std::move(text)); }
    auto& SetExtraJson(Text text) { return Set(&DYTrackEvent::extraJson, std::move(text)); }
    auto& SetIndieToken(Text text) { return Set(&DYTrackEvent::indieToken, std::move(text)); }
    auto& SetLoginToken(Text text) { return Set(&DYTrackEvent::loginToken, std::move(text)); }
    auto& SetAppId(Text text) { return Set(&DYTrackEvent::appId, std::move(text)); }
};

class PayEventBuilder final : public RequestBuilder<PayEventBuilder, PayEvent> {
public:
    using PayEvent = SDK::PayEvent;

    auto& SetUserId(Text text) { return Set(&PayEvent::userId, std::move(text)); }
    auto& SetProductId(Text text) { return Set(&PayEvent::productId, std::move(text)); }
    auto& SetProductName(Text text) { return Set(&PayEvent::productName, std::move(text)); }
    auto& SetProductCount(Text text) { return Set(&PayEvent::productCount, std::move(text)); }
    auto& SetChargeService(Text text) { return Set(&PayEvent::chargeService, std::move(text)); }
    auto& SetGameOrderId(Text text) { return Set(&PayEvent::gameOrderId, std::move(text)); }
    auto& SetServerAppInfo(Text text) { return Set(&PayEvent::serverAppInfo, std::move(text)); }
    auto& SetGameId(Text text) { return Set(&PayEvent::gameId, std::move(text)); }
    auto& SetProductPrice(Text text) { return Set(&PayEvent::productPrice, std::move(text)); }
    auto& SetExtraParams(Text text) { return Set(&PayEvent::extraParams, std::move(text)); }
};

class MchTransferBuilder final : public RequestBuilder<MchTransferBuilder, MchTransferEvent> {
public:
    using MchTransferEvent = SDK::MchTransferEvent;

    auto& SetMchId(Text text) { return Set(&MchTransferEvent::mch_id, std::move(text)); }
    auto& SetPackageInfo(Text text) { return Set(&MchTransferEvent::package_info, std::move(text)); }
    auto& SetGameOrderId(Text text) { return Set(&MchTransferEvent::game_order_id, std::move(text)); }
};

class ReportEventBuilder final : public RequestBuilder<ReportEventBuilder, ReportEvent> {
public:
    using ReportEvent = SDK::ReportEvent;

    auto& setTypeName(Text text) { return Set(&ReportEvent::typeName, std::move(text)); }
    auto& setEventName(Text text) { return Set(&ReportEvent::eventName, std::move(text)); }
    auto& setProfileType(Text text) { return Set(&ReportEvent::profileType, std::move(text)); }
    auto& setProfileSubjectType(Text text) { return Set(&ReportEvent::profileSubjectType, std::move(text)); }
    auto& setProfileSubjectPrimary(Text text) { return Set(&ReportEvent::profileSubjectPrimary, std::move(text)); }
    /// Throws `std::invalid_argument` for a key that is there already.
    ReportEventBuilder& addReportEvent(const std::string& key, Text value);
};

class TxAdSDKReportEventBuilder final : public RequestBuilder<TxAdSDKReportEventBuilder, TxAdSDKReportEvent> {
public:
    using TxAdSDKReportEvent = SDK::TxAdSDKReportEvent;

    auto& setAction(Text text) { return Set(&TxAdSDKReportEvent::actionType, std::move(text)); }
    auto& setExtraParams(Text text) { return Set(&TxAdSDKReportEvent::actionParams, std::move(text)); }
};

class FirebaseCrashCustomKeyBuilder final
    : public RequestBuilder<FirebaseCrashCustomKeyBuilder, FirebaseCrashCustomKeyType> {
public:
    using FirebaseCrashCustomKeyType = SDK::FirebaseCrashCustomKeyType;

    auto& SetKey(Text text) { return Set(&FirebaseCrashCustomKeyType::key, std::move(text)); }
    auto& SetValue(Text text) { return Set(&FirebaseCrashCustomKeyType::value, std::move(text)); }
};

class FirebaseCrashLogBuilder final : public RequestBuilder<FirebaseCrashLogBuilder, FirebaseCrashLogType> {
public:
    using FirebaseCrashLogType = SDK::FirebaseCrashLogType;

    auto& SetMessage(Text text) { return Set(&FirebaseCrashLogType::message, std::move(text)); }
};

class FirebaseCrashUserIdentifierBuilder final
    : public RequestBuilder<FirebaseCrashUserIdentifierBuilder, FirebaseCrashUserIdentifierType> {
public:
    using FirebaseCrashUserIdentifierType = SDK::FirebaseCrashUserIdentifierType;

    auto& SetIdentifier(Text text) { return Set(&FirebaseCrashUserIdentifierType::identifier, std::move(text)); }
};

class FirebaseCrashExceptionTypeBuilder final
    : public RequestBuilder<FirebaseCrashExceptionTypeBuilder, FirebaseCrashExceptionType> {
public:
    using FirebaseCrashExceptionType = SDK::FirebaseCrashExceptionType;

    auto& SetDomain(Text text) { return Set(&FirebaseCrashExceptionType::domain, std::move(text)); }
    auto& SetCode(int value) { return Set(&FirebaseCrashExceptionType::code, value); }
    auto& SetName(Text text) { return Set(&FirebaseCrashExceptionType::name, std::move(text)); }
    auto& SetMessage(Text text) { return Set(&FirebaseCrashExceptionType::message, std::move(text)); }
    auto& SetStackTrace(Text text) { return Set(&FirebaseCrashExceptionType::stackTrace, std::move(text)); }
};

class AIHelpShowTypeBuilder final : public RequestBuilder<AIHelpShowTypeBuilder, AIHelpShowType> {
public:
    using AIHelpShowType = SDK::AIHelpShowType;

    auto& SetEntranceId(Text text) { return Set(&AIHelpShowType::entranceId, std::move(text)); }
    auto& SetWelcomeMsg(Text text) { return Set(&AIHelpShowType::welcomeMsg, std::move(text)); }
};

class AIHelpSetLoginUserInfoTypeBuilder final
    : public RequestBuilder<AIHelpSetLoginUserInfoTypeBuilder, AIHelpSetLoginUserInfoType> {
public:
    using AIHelpSetLoginUserInfoType = SDK::AIHelpSetLoginUserInfoType;

    auto& SetUserId(Text text) { return Set(&AIHelpSetLoginUserInfoType::userId, std::move(text)); }
    auto& SetServerId(Text text) { return Set(&AIHelpSetLoginUserInfoType::serverId, std::move(text)); }
    auto& SetUserName(Text text) { return Set(&AIHelpSetLoginUserInfoType::userName, std::move(text)); }
    auto& SetCustomData(Text text) { return Set(&AIHelpSetLoginUserInfoType::customData, std::move(text)); }
    auto& SetTag(Text text) { return Set(&AIHelpSetLoginUserInfoType::tag, std::move(text)); }
};

class ShareEventBuilder final : public RequestBuilder<ShareEventBuilder, ShareEvent> {
public:
    using ShareEvent = SDK::ShareEvent;

    auto& SetChannel(Text text) { return Set(&ShareEvent::channel, std::move(text)); }
    auto& SetResource(Base::Nullable<Resource> value) { return Set(&ShareEvent::resource, std::move(value)); }
};

class GridGameModuleBuilder final : public RequestBuilder<GridGameModuleBuilder, GridGameModule> {
public:
    using GridGameModule = SDK::GridGameModule;

    auto& SetGridCount(Text text) { return Set(&GridGameModule::gridCount, std::move(text)); }
    auto& SetSize(Text text) { return Set(&GridGameModule::size, std::move(text)); }
    auto& SetPosition(std::optional<IntMap> value) { return Set(&GridGameModule::position, std::move(value)); }
    auto& SetQuery(std::optional<TextMap> value) { return Set(&GridGameModule::query, std::move(value)); }
};

class SetWxUserInfoEventBuilder final : public RequestBuilder<SetWxUserInfoEventBuilder, SetWxUserInfoEvent> {
public:
    using SetWxUserInfoEvent = SDK::SetWxUserInfoEvent;

    auto& setWxUserInfo(Base::Nullable<WxUserInfo> value) {
        return Set(&SetWxUserInfoEvent::wxUserInfo, std::move(value));
    }
};

}  // namespace Calvenport::Engine::SDK
