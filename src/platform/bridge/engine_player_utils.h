#pragma once

#include <memory>
#include <string_view>

#include "platform/java/java.h"
#include "platform/nullable_text.h"

namespace Calvenport::Engine::SDK {

/// The forms in which the static methods of the SDK's Java bridge class are called. Each logs the call, and throws
/// `Java::Error` when Java fails or the process has none. `sdkType` is the method's name.
class EnginePlayerUtils {
public:
    /// A text for Java.
    struct Argument {
        Argument(Platform::Text content) : text(std::move(content)) {}
        Argument(const char* content) : text(content) {}

        Platform::Text text;
        bool isSecret = false;
    };

    /// Keeps a text out of the log.
    [[nodiscard]] static Argument Secret(Platform::Text text);

    using Name = std::string_view;
    using Arg = const Argument&;

    static void invokeWithNone(Name sdkType);
    static Platform::Text invokeWithNoneReturn(Name sdkType);
    static void invokeWithParams(Name sdkType, Arg args);
    static void invokeWithTwoParams(Name sdkType, Arg argsOne, Arg argsTwo);
    static void invokeWithThreeParams(Name sdkType, Arg argsOne, Arg argsTwo, Arg argsThree);
    static void invokeWithCallback(Name sdkType, Arg callbackId);
    static void invokeWithTwoCallback(Name sdkType, Arg callbackIdF, Arg callbackIdS);
    static void invokeWithAll(Name sdkType, Arg args, Arg callbackId);
    static Java::Value invokeWithAllReturn(Name sdkType, Arg args, Arg callbackId);
    static void invokeWithTwoParamOneCallback(Name sdkType, Arg argsOne, Arg argsTwo, Arg callbackId);
    static void invokeWithAllFourCallback(Name sdkType, Arg args, Arg callbackIdF, Arg callbackIdS, Arg callbackIdT,
                                          Arg callbackIdFo);
    static Platform::Text invokeWithTwoReturn(Name sdkType, Arg argsOne, Arg argsTwo);
    static void invokeWithJavaObject(Name sdkType, std::shared_ptr<Java::Proxy> callback);
    static void invokeWithJavaObject(Name sdkType, Arg args, std::shared_ptr<Java::Proxy> callback);
};

}  // namespace Calvenport::Engine::SDK
