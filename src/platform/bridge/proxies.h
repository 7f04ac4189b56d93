#pragma once

#include "platform/bridge/native_call_back.h"

/// The SDK's listener interfaces. It calls them on its own threads, and they queue the work with `NativeCallBack`.
namespace Calvenport::Engine::SDK {

/// Hears of purchases that the game has to deliver, and hands them to the deliver callback on the same thread.
class EngineCallback final : public Java::Proxy {
public:
    EngineCallback();

    void notifyDeliver(const Text& param, const Base::Nullable<Java::Object>& callback);

private:
    void Invoke(std::string_view method, std::span<const Java::Value> arguments) override;
};

/// Hears the customer service's events.
class AIHelpCallback final : public Java::Proxy {
public:
    explicit AIHelpCallback(EventCallback callback);

    void onEvent(const Text& jsonData, const Base::Nullable<Java::Object>& acknowledgement);

private:
    void Invoke(std::string_view method, std::span<const Java::Value> arguments) override;

    const EventCallback onAsyncEventReceivedCallback;
};

/// Hears about certification. Success and failure reach the same callback: only the text tells them apart.
class CertificationProxy : public Java::Proxy {
public:
    void onSuccess(const Text& data);
    void onFail(const Text& data) { onSuccess(data); }

protected:
    CertificationProxy(std::string_view nestedInterface, TextCallback cb);

private:
    void Invoke(std::string_view method, std::span<const Java::Value> arguments) override;

    const TextCallback callback;
};

class CertificationInfoChangedCallbackType final : public CertificationProxy {
public:
    explicit CertificationInfoChangedCallbackType(TextCallback cb)
        : CertificationProxy("SurveyInfoChanged", std::move(cb)) {}
};

class CertificationSetCallbackType final : public CertificationProxy {
public:
    explicit CertificationSetCallbackType(TextCallback cb) : CertificationProxy("Result", std::move(cb)) {}
};

class ReCertificationSetCallbackType final : public CertificationProxy {
public:
    explicit ReCertificationSetCallbackType(TextCallback cb) : CertificationProxy("Result", std::move(cb)) {}
};

}  // namespace Calvenport::Engine::SDK
