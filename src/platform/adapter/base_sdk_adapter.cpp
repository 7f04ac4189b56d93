#include "platform/adapter/base_sdk_adapter.h"

#include "base/json.h"
#include "base/log.h"
#include "platform/adapter/base_layer_link.h"
#include "platform/bridge/constants.h"
#include "platform/bridge/native_interface.h"
#include "platform/bridge/request_builders.h"
#include "platform/sdk_json.h"

namespace keshbasesdk {
namespace {

using namespace Calvenport::Engine::SDK;
using Adapter = KeshBaseCallHalcyraSDK;
using Base::Json;
using Platform::FindMember;
using Platform::OrEmpty;
using Platform::TextForm;
using Platform::TextMember;

void Announce(std::string_view operation) {
    Base::LogDebug("KeshBaseCallHalcyraSDK {} ", operation);
}

void SendToGame(const Base::JsonObject& callback) {
    if (const Adapter::Callback& callBack = Adapter::getInstance().callBack) {
        callBack(Base::WriteAsciiJson(callback));
    }
}

void SendNotice(const char* method, const Text& notice) {
    SendToGame({{"method", method}, {"code", 1}, {"data", Platform::TextToJson(notice)}});
}

Json ParseAnswer(const Text& answer) {
    return Base::ParseJson(OrEmpty(answer), "SDK answer");
}

template <void (KeshHalcyraSDK::*Answer)(const Text&)>
void ToBaseLayer(const Text& answer) {
    (KeshHalcyraSDK::getInstance().*Answer)(answer);
}

void OnCertificationChanged(const Text& notice) {
    SendToGame({{"method", Adapter::KeshCertificateCallFunName}, {"data", ParseAnswer(notice)}});
}

void OnInitialised(const Text& resp) {
    Base::LogDebug("KeshBaseCallHalcyraSDK InitHalcyraSDK resp:{}", Platform::ForLog(OrEmpty(resp)));
    KeshHalcyraSDK::getInstance().CallJavaInitCallBack(resp);
    if (TextForm(Platform::Member(ParseAnswer(resp), "code")) == "0" && NativeInterface::IsCertificationEnable()) {
        NativeInterface::SetCertificationListener(&OnCertificationChanged);
    }
}

void OnCertificated(const Text& resp) {
    const Json answer = ParseAnswer(resp);
    const Json* code = FindMember(answer, "code");
    const int result = code ? Base::TryParse<int>(TextForm(*code)).value_or(-1) : -1;

    // The SDK's success is 0 and the game's is 1, so those two change places.
    const int gameCode = result == 0 || result == 1 ? 1 - result : result;
    Base::JsonObject callback{{"method", Adapter::KeshCertificateFunName}, {"code", gameCode}};
    if (const Json* error = FindMember(answer, "error"); error && result != 0) {
        callback["data"] = *error;
    }
    SendToGame(callback);
}

std::string LoginTypeOf(const Json& command) {
    const std::string type = TextMember(command, "loginType");
    return type.empty() ? "auto" : type;
}

void Initialise(const Json&) {
    InitEventBuilder event;
    event.SetAutoLogoutCallback(&ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraAutoLogoutCallback>)
        .SetAIHelpInitType(std::make_shared<AIHelpInitType>(/*inIndia=*/false, /*inChinaMainland=*/true));
    NativeInterface::InitSDK(*event.Build(), &OnInitialised);
}

void Login(const Json& command) {
    NativeInterface::LoginByType(*LoginEventBuilder().SetLoginType(LoginTypeOf(command)).Build(),
                                 &ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraLoginCallBack>);
}

void Logout(const Json&) {
    NativeInterface::Logout([](const Text&) {});
}

void CheckBind(const Json& command) {
    NativeInterface::Check(*BindEventBuilder().SetLoginType(LoginTypeOf(command)).Build(),
                           &ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraCheckBindCallBack>);
}

void BindAccount(const Json& command) {
    NativeInterface::Bind(*BindEventBuilder().SetLoginType(LoginTypeOf(command)).Build(),
                          &ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraBindAccountCallBack>);
}

void Pay(const Json& command) {
    PayEvent event;
    event.productId = TextMember(command, "productId");
    event.chargeService = TextMember(command, "chargeService");
    event.serverAppInfo = TextMember(command, "ServerAppInfo");
    event.gameOrderId = TextMember(command, "GameOrderId");
    NativeInterface::Pay(event, &ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraPayCallBack>);
}

void TrackEvent(const Json& command) {
    ReportEvent event;
    event.typeName = ReportEventType::GAME;
    event.eventName = TextMember(command, "eventName");
    NativeInterface::GAEventTrack(event);
}

void ListProducts(const Json&) {
    NativeInterface::GetLocalProductInfo(&ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraGetLocalProductInfoCallBack>);
}

void ExitGame(const Json&) {
    NativeInterface::ExitGame(&ToBaseLayer<&KeshHalcyraSDK::CallJavaHalcyraExitGame>);
}

struct Command {
    std::string_view funName;
    void (*run)(const Json& command);
    std::string_view loggedName = funName;
};

constexpr Command kCommands[] = {
    {Adapter::InitHalcyraSDKFunName, &Initialise},
    {Adapter::LoginHalcyraSDKFunName, &Login},
    {Adapter::LogoutHalcyraSDKFunName, &Logout},
    {Adapter::CheckBindHalcyraSDKFunName, &CheckBind},
    {Adapter::BindAccountHalcyraSDKFunName, &BindAccount},
    {Adapter::PayHalcyraSDKFunName, &Pay},
    {Adapter::GAEventTrackCyraSDKFunName, &TrackEvent},
    {Adapter::GetLocalProductInfoHalcyraSDKFunName, &ListProducts},
    {Adapter::SDKExitGameSDKFunName, &ExitGame, "exitGameHalcyraSDK"},
};

}  // namespace

Adapter& Adapter::getInstance() {
    return Detail::OfTheRun<Adapter>([] { return std::shared_ptr<Adapter>(new Adapter); });
}

void Adapter::OnKeshHalcyraSDKCallback(const std::string& jsonstr) {
    Base::LogDebug("KeshBaseCallHalcyraSDK OnKeshHalcyraSDKCallback callback: {}", Platform::ForLog(jsonstr));
    const Json command = Base::ParseJson(jsonstr, "base SDK command");
    if (Platform::Member(command, "funName").is_null()) {
        return;
    }
    const auto* known = std::ranges::find(kCommands, TextMember(command, "funName"), &Command::funName);
    if (known != std::end(kCommands)) {
        Announce(known->loggedName);
        known->run(command);
    }
}

bool Adapter::IsCertificationEnableCyraSDK() {
    Announce("IsCertificationEnableCyraSDK");
    return NativeInterface::IsCertificationEnable();
}

void Adapter::CertificateCyraSDK(const Text& citizenId, const Text& citizenName) {
    Announce("CertificateCyraSDK");
    NativeInterface::Certificate(
        *CertificationEventBuilder().SetCitizenId(citizenId).SetCitizenName(citizenName).Build(), &OnCertificated);
}

void Adapter::RefreshCertificationCyraSDK() {
    Announce("RefreshCertificationCyraSDK");
    NativeInterface::RefreshCertification();
}

void Adapter::ShowCollectUserInfoCyraSDK() {
    Announce("ShowCollectUserInfoCyraSDK");
    NativeInterface::ShowCollectUserInfo();
}

void Adapter::ShowCollectThirdInfoCyraSDK() {
    Announce("ShowCollectThirdInfoCyraSDK");
    NativeInterface::ShowCollectThirdInfo();
}

Text Adapter::GetCustomValue(const Text& key, const Text& defalutValue) {
    Announce("GetCustomKeyValue");
    return NativeInterface::GetCustomKeyValue(key, defalutValue);
}

void Adapter::FetchAiHelpUnreadMsgCount() {
    NativeInterface::FetchAIHelpUnreadMessageCount();
}

void Adapter::OpenAiHelpPage(const Text& entranceId, const Text& welcom_msg) {
    NativeInterface::ShowAIHelp(*AIHelpShowTypeBuilder().SetEntranceId(entranceId).SetWelcomeMsg(welcom_msg).Build());
}

void Adapter::SetAiHelpUserInfo(const Text& customData, const Text& userId, const Text& userName, const Text& serverId,
                                const Text& tag) {
    AIHelpSetLoginUserInfoTypeBuilder info;
    info.SetCustomData(customData).SetUserId(userId).SetUserName(userName).SetServerId(serverId).SetTag(tag);
    NativeInterface::SetLoginUserInfo(*info.Build());
}

void Adapter::LogoutAiHelpUser() {
    NativeInterface::LogoutAIHelp();
}

void Adapter::RegisterAiHelpEvent() {
    NativeInterface::RegisterAIHelpEventListener(
        AiHelpEventType::MESSAGE_ARRIVAL, [](const Text& msg, const auto&) { SendNotice(AIHelpCallFunName, msg); });
}

void Adapter::SetPushResultHandler() {
    const auto onReceive = [](const Text& push) {
        Base::LogDebug("onReceive: {}", Platform::MaskSecrets(OrEmpty(push)));
        SendNotice(PushReceiveFunName, push);
    };
    const auto onClick = [](const Text& push) {
        Base::LogDebug("onClicked: {}", Platform::MaskSecrets(OrEmpty(push)));
        SendNotice(PushClickFunName, push);
    };
    NativeInterface::SetPushResultHandler(onReceive, onClick);
}

}  // namespace keshbasesdk
