/*
 * Turns calls from Java listeners into C++ callbacks. A proxy's Invoke checks the method's name
 * and the argument count, unpacks the values and hands them to a typed method. AIHelp and
 * certification events are then queued for the main thread, while a purchase is passed on at once,
 * on the calling thread, with two functions that queue its answer.
 */
#include "platform/bridge/proxies.h"

#include "base/log.h"
#include "platform/sdk_json.h"

namespace Calvenport::Engine::SDK {
namespace {

std::string Interface(std::string_view name) {
    return fmt::format("com.halcyra.sdk.sdk_inter_layer.interfaces.{}", name);
}

/// Whether the callback is still there to be called can only be asked on the main thread.
template <class Callback, class... Args>
void CallOnMainThread(const Callback& callback, const Args&... arguments) {
    // Captures by value, since the proxy and the arguments may be gone when the queue runs.
    NativeCallBack::Enqueue([=] {
        if (callback) {
            callback(arguments...);
        }
    });
}

void AnswerOnMainThread(const std::shared_ptr<Java::Object>& sdk, const char* method, Java::Arguments arguments) {
    NativeCallBack::Enqueue([=] { Base::Require(sdk, "the SDK's delivery callback").Call(method, arguments); });
}

}  // namespace

EngineCallback::EngineCallback() : Proxy(Interface("LocalDeliverListener")) {}

void EngineCallback::notifyDeliver(const Text& param, const Base::Nullable<Java::Object>& callback) {
    Base::LogDebug("Event received: {}", Platform::MaskSecrets(Platform::OrEmpty(param)));
    // Both functions hold the Java object, which keeps it alive for as long as an answer can still
    // be given.
    const auto confirm = [callback] { AnswerOnMainThread(callback, "onConfirm", {}); };
    const auto cancel = [callback](const Text& code, const Text& errorInfo) {
        AnswerOnMainThread(callback, "onCancel", {code, errorInfo});
    };
    // Works on a copy, so another thread may set a new callback meanwhile. With none set, neither
    // answer is sent.
    if (const DeliverCallback deliver = NativeCallBack::DeliverResultCallback(); deliver.GetTarget()) {
        deliver(param, confirm, cancel);
    }
}

void EngineCallback::Invoke(std::string_view method, std::span<const Java::Value> arguments) {
    if (method != "notifyDeliver" || arguments.size() != 2) {
        RefuseCall(method);
    }
    notifyDeliver(arguments[0].AsText(), arguments[1].AsObject());
}

AIHelpCallback::AIHelpCallback(EventCallback callback)
    : Proxy(Interface("RegisterAiHelpAsyncEventListener")), onAsyncEventReceivedCallback(std::move(callback)) {}

void AIHelpCallback::onEvent(const Text& jsonData, const Base::Nullable<Java::Object>& acknowledgement) {
    Base::LogDebug("AIHelp event received: {}", Platform::MaskSecrets(Platform::OrEmpty(jsonData)));
    CallOnMainThread(onAsyncEventReceivedCallback, jsonData, acknowledgement);
}

void AIHelpCallback::Invoke(std::string_view method, std::span<const Java::Value> arguments) {
    if (method != "onEvent" || arguments.size() != 2) {
        RefuseCall(method);
    }
    // A second value that holds no object is passed on as null.
    const auto* object = std::get_if<std::shared_ptr<Java::Object>>(&arguments[1].Get());
    onEvent(arguments[0].AsText(), object ? *object : nullptr);
}

// The '$' is Java's separator for a nested type: for X the interface's name ends in
// "SurveyInterface$X".
CertificationProxy::CertificationProxy(std::string_view nestedInterface, TextCallback cb)
    : Proxy(Interface(fmt::format("SurveyInterface${}", nestedInterface))), callback(std::move(cb)) {}

void CertificationProxy::onSuccess(const Text& data) {
    CallOnMainThread(callback, data);
}

// onFail takes the same way as onSuccess, so the callback has to tell the two apart by the text.
void CertificationProxy::Invoke(std::string_view method, std::span<const Java::Value> arguments) {
    if ((method != "onSuccess" && method != "onFail") || arguments.size() != 1) {
        RefuseCall(method);
    }
    onSuccess(arguments[0].AsText());
}

}  // namespace Calvenport::Engine::SDK
