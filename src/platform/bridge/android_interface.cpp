#include "platform/bridge/android_interface.h"

#include "base/json.h"
#include "base/json_value.h"
#include "base/log.h"
#include "base/type_registry.h"
#include "engine/loop/application.h"
#include "platform/bridge/proxies.h"

namespace Calvenport::Engine::SDK {
namespace {

/// Whether this run has given the SDK a deliver listener.
bool& ListensForDeliveries() {
    static bool listening = false;
    return listening;
}

// The SDK keeps its deliver listener beyond the run, and would hold each payment for a confirmation from a game that
// has gone: the run withdraws it while Java is still its own.
const bool kWithdrawnAtShutdown = (
    ::Engine::Application::OnQuitting() +=
    [] {
        if (std::exchange(ListensForDeliveries(), false)) {
            Base::Guarded([] { EnginePlayerUtils::invokeWithJavaObject("setLocalDeliverListener", nullptr); });
        }
    },
    true);

/// The members of the record's own class come first, then the inherited ones.
Base::JsonObject RequestToJson(const Request& request) {
    const Base::TypeInfo* type = &Base::Types().Of(request);
    if (type == &Base::TypeOf<Base::Object>()) {
        throw std::logic_error("the SDK bridge's types have not been registered");
    }
    Base::JsonObject members;
    for (; type; type = type->bases.empty() ? nullptr : type->bases.front()) {
        for (const Base::FieldInfo& field : type->fields) {
            const Base::Value value = field.GetAt(type->cast(const_cast<Request*>(&request)));
            const auto* nested = Base::Cast<Request>(value.GetObject());
            members[field.name] = nested ? RequestToJson(*nested) : Base::ValueToJson(value);
        }
    }
    return members;
}

template <class Content>
Text WriteContent(const Content& content) {
    return Base::WriteAsciiJson(Base::ValueToJson(Base::ToValue(content)));
}

/// A new proxy, also stored as the keyed entry of the Java method that it is made for.
template <class Proxy, class Callback>
std::shared_ptr<Java::Proxy> KeyedProxy(const char* method, Callback cb) {
    const auto proxy = std::make_shared<Proxy>(std::move(cb));
    NativeCallBack::callbacks[method] = proxy;
    return proxy;
}

}  // namespace

EnginePlayerUtils::Argument AndroidInterface::Slot(const char* id, const TextCallback& cb) {
    NativeCallBack::SlotOf(id) = cb;
    return id;
}

EnginePlayerUtils::Argument AndroidInterface::OneShot(const char* id, const TextCallback& cb) {
    NativeCallBack::Put(id, cb);
    return id;
}

EnginePlayerUtils::Argument AndroidInterface::Keyed(const char* id, const TextCallback& cb) {
    NativeCallBack::callbacks[id] = cb;
    return id;
}

Text AndroidInterface::Json(const Request& request) {
    return Base::WriteAsciiJson(RequestToJson(request));
}

Text AndroidInterface::Json(const std::optional<TextMap>& pairs) {
    return WriteContent(pairs);
}

void AndroidInterface::InitSDK(TextCallback cb) {
    InitEvent empty;
    InitSDK(empty, std::move(cb));
}

void AndroidInterface::InitSDK(InitEvent& initEvent, TextCallback cb) {
    const Argument id = Slot("InitResult", cb);
    Slot("AutoLogoutResult", std::exchange(initEvent.autoLogoutCallback, nullptr));
    const Text json = Json(initEvent);
    Base::LogDebug("InitSDK called with event: {}", json.value_or(""));
    invokeWithAll("init", json, id);
}

void AndroidInterface::UpdateServerUrlList(const std::optional<TextList>& serverUrlList) {
    invokeWithParams("updateServerUrlList", WriteContent(serverUrlList));
}

void AndroidInterface::LoginByType(const LoginEvent& loginEvent, TextCallback cb) {
    const Argument id = Slot("LoginResult", cb);
    const Text& type = loginEvent.loginType;
    if (type == "auto") {
        invokeWithCallback("login", id);
    } else if (type == SDKType::UID_PWD || type == SDKType::EMAIL_CODE || type == SDKType::EMAIL_PWD) {
        invokeWithTwoParamOneCallback("loginByTypeWithExtra", Secret(type), Secret(Json(loginEvent)), id);
    } else {
        invokeWithAll("loginByType", Secret(type), id);
    }
}

void AndroidInterface::Pay(PayEvent& payEvent, TextCallback cb) {
    const Argument id = Slot("PayResult", cb);
    if (Base::Require(payEvent.chargeService, "chargeService") == "auto") {
        payEvent.chargeService = "";
    }
    invokeWithAll("pay", Json(payEvent), id);
}

void AndroidInterface::SetPushResultHandler(TextCallback onReceive, TextCallback onClick) {
    invokeWithTwoCallback("setMessageListener", Slot("onPushResultReceive", onReceive),
                          Slot("onPushResultClick", onClick));
}

void AndroidInterface::LogoutChannel(const LoginEvent& logoutEvent, TextCallback cb) {
    // The Java side knows this id without being told.
    Slot("LogoutChannelResult", cb);
    invokeWithParams("clearChannelLoginState", logoutEvent.loginType);
}

void AndroidInterface::Check(const BindEvent& bindEvent, TextCallback cb) {
    SendBinding("check", bindEvent, OneShot("Check", cb));
}

void AndroidInterface::Bind(const BindEvent& bindEvent, TextCallback cb) {
    SendBinding("bind", bindEvent, OneShot("Bind", cb));
}

void AndroidInterface::SendBinding(const std::string& method, const BindEvent& bindEvent, const Argument& id) {
    const Argument type = Secret(bindEvent.loginType);
    if (Base::Require(bindEvent.loginType, "loginType") == SDKType::EMAIL_CODE) {
        invokeWithTwoParamOneCallback(method + "WithExtra", type, Secret(Json(bindEvent)), id);
    } else {
        invokeWithTwoCallback(method, type, id);
    }
}

void AndroidInterface::SetLocalDeliverListener(DeliverCallback cb) {
    NativeCallBack::SetDeliverResultCallback(std::move(cb));
    invokeWithJavaObject("setLocalDeliverListener", std::make_shared<EngineCallback>());
    ListensForDeliveries() = true;
}

void AndroidInterface::SetCertificationListener(TextCallback cb) {
    constexpr const char* kMethod = "setCertificationListener";
    invokeWithJavaObject(kMethod, KeyedProxy<CertificationInfoChangedCallbackType>(kMethod, cb));
}

void AndroidInterface::Certificate(const CertificationEvent& request, TextCallback cb) {
    constexpr const char* kMethod = "certificate";
    invokeWithJavaObject(kMethod, Json(request), KeyedProxy<CertificationSetCallbackType>(kMethod, cb));
}

void AndroidInterface::ReCertificate(const CertificationEvent& request, TextCallback cb) {
    constexpr const char* kMethod = "reCertificate";
    invokeWithJavaObject(kMethod, Json(request), KeyedProxy<ReCertificationSetCallbackType>(kMethod, cb));
}

bool AndroidInterface::IsCertificationEnable() {
    return invokeWithNoneReturn("isCertificationEnable") == "true";
}

void AndroidInterface::RegisterAIHelpEventListener(AiHelpEventType type, EventCallback cb) {
    constexpr const char* kMethod = "registerAiHelpAsyncEventListener";
    const Text name = Base::TypeOf<AiHelpEventType>().enumerators.at(static_cast<std::size_t>(type)).first;
    invokeWithJavaObject(kMethod, name, KeyedProxy<AIHelpCallback>(kMethod, cb));
}

}  // namespace Calvenport::Engine::SDK
