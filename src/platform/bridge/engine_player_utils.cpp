/*
 * Calls static methods of one Java class by name, passing texts or a proxy, and logs the call
 * first. The text forms go through Invoke, which builds the log line and the argument list
 * together; the two that take a proxy write their own log line and call the class directly. Both
 * paths get the class from BridgeClass, which looks it up at first use and keeps it until the
 * application shuts down.
 */
#include "platform/bridge/engine_player_utils.h"

#include "base/log.h"
#include "engine/loop/application.h"

namespace Calvenport::Engine::SDK {
namespace {

using Platform::Text;
using Utils = EnginePlayerUtils;

constexpr std::string_view kBridgeClass = "com.halcyra.sdk.sdk_inter_layer_engine.EngineInterface";

/// Found again in each run, in the runtime of that run.
std::shared_ptr<Java::Object>& TheBridgeClass() {
    static std::shared_ptr<Java::Object> bridge;
    // As a function's static, this registers the handler once, on the first call; the comma turns
    // the registration into the true that is stored. Without the reset, a later run would use a
    // class object of the ended runtime.
    static const bool kForgottenAtShutdown = (
        ::Engine::Application::OnShutDown() += [] { bridge = nullptr; }, true);
    (void)kForgottenAtShutdown;
    return bridge;
}

Java::Object& BridgeClass() {
    if (!Java::IsAvailable()) {
        throw Java::Error("the publisher SDK needs Java, and this process has none");
    }
    // A reference, so that the assignment below fills the kept pointer and the next call skips the
    // lookup.
    std::shared_ptr<Java::Object>& bridge = TheBridgeClass();
    if (!bridge) {
        bridge = Java::FindClass(kBridgeClass);
    }
    return *bridge;
}

// The form is a label for the log and does not affect the call. With the form invokeWithParams,
// the method Login and the texts a and b, the line reads "invokeWithParams: Login: a: b"; were a
// secret, it would read "invokeWithParams: Login: b", while Java would still get both.
Java::Value Invoke(std::string_view form, std::string_view sdkType, std::initializer_list<Utils::Argument> arguments) {
    std::string line = fmt::format("{}: {}", form, sdkType);
    Java::Arguments values;
    for (const Utils::Argument& argument : arguments) {
        if (!argument.isSecret) {
            line += fmt::format(": {}", Platform::OrEmpty(argument.text));
        }
        values.emplace_back(argument.text);
    }
    Base::LogDebug(line);
    return BridgeClass().Call(sdkType, values);
}

}  // namespace

Utils::Argument Utils::Secret(Text text) {
    Argument argument(std::move(text));
    argument.isSecret = true;
    return argument;
}

void Utils::invokeWithNone(Name sdkType) {
    Invoke("invokeWithNone", sdkType, {});
}

Text Utils::invokeWithNoneReturn(Name sdkType) {
    return Invoke("invokeWithNoneReturn", sdkType, {}).AsText();
}

void Utils::invokeWithParams(Name sdkType, Arg args) {
    Invoke("invokeWithParams", sdkType, {args});
}

void Utils::invokeWithTwoParams(Name sdkType, Arg argsOne, Arg argsTwo) {
    Invoke("invokeWithParams", sdkType, {argsOne, argsTwo});
}

void Utils::invokeWithThreeParams(Name sdkType, Arg argsOne, Arg argsTwo, Arg argsThree) {
    Invoke("invokeWithParams", sdkType, {argsOne, argsTwo, argsThree});
}

void Utils::invokeWithCallback(Name sdkType, Arg callbackId) {
    Invoke("invokeWithCallback", sdkType, {callbackId});
}

void Utils::invokeWithTwoCallback(Name sdkType, Arg callbackIdF, Arg callbackIdS) {
    Invoke("invokeWithTwoCallback", sdkType, {callbackIdF, callbackIdS});
}

void Utils::invokeWithAll(Name sdkType, Arg args, Arg callbackId) {
    invokeWithAllReturn(sdkType, args, callbackId);
}

Java::Value Utils::invokeWithAllReturn(Name sdkType, Arg args, Arg callbackId) {
    return Invoke("invokeWithAll", sdkType, {args, callbackId});
}

void Utils::invokeWithTwoParamOneCallback(Name sdkType, Arg argsOne, Arg argsTwo, Arg callbackId) {
    Invoke("invokeWithTwoParamOneCallback", sdkType, {argsOne, argsTwo, callbackId});
}

void Utils::invokeWithAllFourCallback(Name sdkType, Arg args, Arg callbackIdF, Arg callbackIdS, Arg callbackIdT,
                                      Arg callbackIdFo) {
    Invoke("invokeWithAllFourCallback", sdkType, {args, callbackIdF, callbackIdS, callbackIdT, callbackIdFo});
}

Text Utils::invokeWithTwoReturn(Name sdkType, Arg argsOne, Arg argsTwo) {
    return Invoke("invokeWithOneReturn", sdkType, {argsOne, argsTwo}).AsText();
}

void Utils::invokeWithJavaObject(Name sdkType, std::shared_ptr<Java::Proxy> callback) {
    Base::LogDebug("invokeWithJavaObject: {}", sdkType);
    BridgeClass().Call(sdkType, {std::move(callback)});
}

// The text goes to Java but not to the log, whether or not it is marked secret.
void Utils::invokeWithJavaObject(Name sdkType, Arg args, std::shared_ptr<Java::Proxy> callback) {
    Base::LogDebug("invokeWithParamsAndJavaObject: {}", sdkType);
    BridgeClass().Call(sdkType, {args.text, std::move(callback)});
}

}  // namespace Calvenport::Engine::SDK
