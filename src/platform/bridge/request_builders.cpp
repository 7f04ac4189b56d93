#include "platform/bridge/request_builders.h"

#include <fmt/format.h>

namespace Calvenport::Engine::SDK {
namespace {

template <class Record>
struct Kind {
    std::string_view type;
    std::shared_ptr<Record> (*make)();
};

template <class Record, class Derived>
std::shared_ptr<Record> Make() {
    return std::make_shared<Derived>();
}

/// Null when no kind goes by that text.
template <class Record, std::size_t Count>
std::shared_ptr<Record> MakeKind(const Kind<Record> (&kinds)[Count], const Text& type) {
    const auto* kind = std::ranges::find(kinds, Platform::OrEmpty(type), &Kind<Record>::type);
    return kind == std::end(kinds) ? nullptr : kind->make();
}

constexpr Kind<LoginEvent> kLoginKinds[] = {
    {SDKType::PHONE_CODE, &Make<LoginEvent, PhoneCodeLogin>}, {SDKType::PHONE_PWD, &Make<LoginEvent, PhonePwdLogin>},
    {SDKType::EMAIL_CODE, &Make<LoginEvent, EmailCodeLogin>}, {SDKType::EMAIL_PWD, &Make<LoginEvent, EmailPwdLogin>},
    {SDKType::YIDUN, &Make<LoginEvent, YiDunLogin>},          {SDKType::UID_PWD, &Make<LoginEvent, UidPwdLogin>},
};

constexpr Kind<BindEvent> kBindKinds[] = {
    {SDKType::EMAIL_CODE, &Make<BindEvent, EmailCodeBind>},
    {SDKType::PHONE_CODE, &Make<BindEvent, PhoneCodeBind>},
};

constexpr Kind<YiDunEvent> kYiDunKinds[] = {
    {"face", &Make<YiDunEvent, YiDunFaceDetect>},
    {"captcha", &Make<YiDunEvent, YiDunCaptcha>},
    {"login", &Make<YiDunEvent, YiDunLoginConfig>},
};

}  // namespace

LoginEventBuilder& LoginEventBuilder::SetLoginType(const Text& type) {
    const auto special = MakeKind(kLoginKinds, type);
    m_record = special ? special : std::make_shared<LoginEvent>();
    return Set(&LoginEvent::loginType, type);
}

LoginEventBuilder& LoginEventBuilder::SetToken(Text token) {
    return SetLoginType(SDKType::TOKEN).Set(&LoginEvent::token, std::move(token));
}

LoginEventBuilder& LoginEventBuilder::SetUidWithPwd(Text uid, Text pwd) {
    return Set(&UidPwdLogin::uid, std::move(uid)).Set(&UidPwdLogin::password, std::move(pwd));
}

BindEventBuilder& BindEventBuilder::SetLoginType(const Text& type) {
    const auto special = MakeKind(kBindKinds, type);
    m_record = special ? special : std::make_shared<BindEvent>();
    return Set(&BindEvent::loginType, type);
}

YiDunEventBuilder& YiDunEventBuilder::SetType(const Text& type) {
    if (auto special = MakeKind(kYiDunKinds, Base::Require(type, "the type"))) {
        m_record = std::move(special);
    } else if (!m_record) {
        throw Base::NullError(fmt::format(
            "the record is null: the type {:?} makes none; the first type must be \"face\", \"captcha\" or \"login\"",
            *type));
    }
    return Set(&YiDunEvent::type, type);
}

YiDunEventBuilder& YiDunEventBuilder::AddHidenType(Text loginType) {
    auto& hidden = RecordOfKind<YiDunLoginConfig>().hideLogin;
    if (!hidden) {
        throw Base::NullError("hideLogin is null");
    }
    hidden->push_back(std::move(loginType));
    return *this;
}

ReportEventBuilder& ReportEventBuilder::addReportEvent(const std::string& key, Text value) {
    auto& pairs = m_record->reportEvent;
    if (!pairs) {
        throw Base::NullError("reportEvent is null");
    }
    if (!pairs->try_emplace(key, std::move(value)).second) {
        throw std::invalid_argument(fmt::format("the report has the key \"{}\" already", key));
    }
    return *this;
}

}  // namespace Calvenport::Engine::SDK
