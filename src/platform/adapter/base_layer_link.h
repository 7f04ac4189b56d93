#pragma once

#include <memory>
#include <string_view>

#include "engine/loop/application.h"
#include "platform/java/java.h"

/// The way back to the publisher's base SDK layer. Main thread only.
namespace keshbasesdk {

using Platform::Text;

namespace Detail {

/// The instance of one run, which `make` gives at its first use. The application's shutdown lets it go: the next run
/// links to the base layer again, which then sends to the receiver of that run, whose scripts get the answers.
template <class T, class Make>
T& OfTheRun(Make make) {
    static std::shared_ptr<T> instance;
    static const bool kForgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { instance = nullptr; }, true);
    (void)kForgottenAtShutdown;
    if (!instance) {
        instance = make();
    }
    return *instance;
}

}  // namespace Detail

/// Holds the base layer's Java instance and calls its answer methods. Without an instance, answers are only logged.
class KeshHalcyraEngineSupportAndroid final : public Base::Object {
public:
    /// The first call of a run contacts the base layer and tells it where to send its commands. Throws `Java::Error`.
    static KeshHalcyraEngineSupportAndroid& getInstance();

    void CallJavaInitCallBack(const Text& text);
    void CallJavaHalcyraLoginCallBack(const Text& text) { Answer("HalcyraLoginCallBack", text); }
    void CallJavaHalcyraCheckBindCallBack(const Text& text) { Answer("HalcyraCheckBindCallBack", text); }
    void CallJavaHalcyraBindAccountCallBack(const Text& text) { Answer("HalcyraBindAccountCallBack", text); }
    void CallJavaHalcyraGetLocalProductInfoCallBack(const Text& text) {
        Answer("HalcyraGetLocalProductInfoCallBack", text);
    }
    void CallJavaHalcyraPayCallBack(const Text& text) { Answer("HalcyraPayCallBack", text); }
    void CallJavaHalcyraAutoLogoutCallback(const Text& text) { Answer("HalcyraAutoLogoutCallback", text); }
    void CallJavaHalcyraExitGame(const Text& text) { Answer("HalcyraExitGame", text); }
    void CallJavaHalcyraIsCertificationEnableCallback(bool enabled) {
        Answer("HalcyraIsCertificationEnableCallback", enabled);
    }
    void CallJavaHalcyraCertificationListener(const Text& text) { Answer("HalcyraCertificationListener", text); }
    void CallJavaHalcyraCertificateCallback(const Text& text) { Answer("HalcyraCertificateCallback", text); }

    /// Null when the base layer gave no instance.
    std::shared_ptr<Java::Object> mHalcyraPluginClass;

private:
    KeshHalcyraEngineSupportAndroid();

    /// Logs and sends.
    void Answer(std::string_view method, const Java::Value& argument) const;
    void Send(std::string_view method, const Java::Value& argument) const;
};

/// Passes answers on to the support class of the system that the game runs on.
class KeshHalcyraSDK final : public Base::Object {
    using Support = KeshHalcyraEngineSupportAndroid;

public:
    /// The first call of a run makes the support class's instance too.
    static KeshHalcyraSDK& getInstance();

    void CallJavaInitCallBack(const Text& text) { Announce(__func__).CallJavaInitCallBack(text); }
    void CallJavaHalcyraLoginCallBack(const Text& text) { Announce(__func__).CallJavaHalcyraLoginCallBack(text); }
    void CallJavaHalcyraCheckBindCallBack(const Text& text) {
        Announce(__func__).CallJavaHalcyraCheckBindCallBack(text);
    }
    void CallJavaHalcyraBindAccountCallBack(const Text& text) {
        Announce(__func__).CallJavaHalcyraBindAccountCallBack(text);
    }
    void CallJavaHalcyraGetLocalProductInfoCallBack(const Text& text) {
        Announce(__func__).CallJavaHalcyraGetLocalProductInfoCallBack(text);
    }
    void CallJavaHalcyraPayCallBack(const Text& text) { Announce(__func__).CallJavaHalcyraPayCallBack(text); }
    void CallJavaHalcyraAutoLogoutCallback(const Text& text) {
        Announce(__func__).CallJavaHalcyraAutoLogoutCallback(text);
    }
    void CallJavaHalcyraExitGame(const Text& text) { Announce(__func__).CallJavaHalcyraExitGame(text); }

private:
    KeshHalcyraSDK();

    static Support& Announce(std::string_view operation);
};

}  // namespace keshbasesdk
