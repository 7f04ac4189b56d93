// Texts that the platform SDKs hand back to the engine, as messages to the objects that receive them. The input is one
// message a line: its first byte picks the receiver and the method, and the rest is the text. Whatever the texts, each
// frame delivers what it can, and the handlers of the platform's callbacks get compact ASCII JSON.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "engine/engine_types.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene_object.h"
#include "platform/bridge/native_call_back.h"
#include "platform/facade/platform_callback.h"
#include "platform/facade/platform_manager.h"
#include "platform/platform_types.h"
#include "platform/sdk_json.h"

namespace SDK = Calvenport::Engine::SDK;

namespace {

/// The callback names that a game listens to.
constexpr const char* kMethods[] = {"init",         "login",       "logout",           "pay",
                                    "getcdn",       "certificate", "certificate_call", "ai_help_call",
                                    "push_receive", "push_click"};

struct Receiver {
    std::string object;
    std::string method;
};

/// The two receivers of the platform layer, then the publisher SDK's bridge with each of its results.
std::vector<Receiver> Receivers() {
    std::vector<Receiver> receivers{
        {Platform::PlatformCallback::kObjectName, "OnOrvexCallback"},
        {Platform::PlatformCallback::kObjectName, "OnKeshHalcyraSDKCallback"},
        {"NativeCallBack", "onNativeCallback"},
        {"NativeCallBack", "UnifiedNativeCallback"},
    };
    for (const SDK::NativeCallBack::Result& result : SDK::NativeCallBack::Results()) {
        receivers.push_back({"NativeCallBack", std::string(result.name)});
    }
    return receivers;
}

void ExpectCompactAsciiJson(const std::string& text) {
    const auto strange = [](unsigned char byte) { return byte >= 0x80 || byte < ' '; };
    if (std::ranges::any_of(text, strange) || Base::WriteAsciiJson(Base::ParseJson(text)) != text) {
        std::fprintf(stderr, "A handler got %s\n", text.c_str());
        std::abort();
    }
}

/// Once in a process: the receivers' objects, a handler for each callback, and every slot of the bridge filled.
void SetUp() {
    Engine::RegisterEngineTypes(Base::Types());
    Framework::RegisterCoreTypes(Base::Types());
    Platform::RegisterPlatformTypes(Base::Types());
    Engine::Create<Engine::SceneObject>(Platform::PlatformCallback::kObjectName)
        ->AddComponent<Platform::PlatformCallback>();
    Engine::Create<Engine::SceneObject>("NativeCallBack")->AddComponent<SDK::NativeCallBack>();
    for (const char* method : kMethods) {
        Platform::PlatformManager::RegistCallBack(method, &ExpectCompactAsciiJson);
    }
    for (const SDK::NativeCallBack::Result& result : SDK::NativeCallBack::Results()) {
        SDK::NativeCallBack::SlotOf(result.name) = [](const Platform::Text&) {};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool ready = (SetUp(), true);
    static const std::vector<Receiver> receivers = Receivers();
    // Answers that wait under a name: one that goes once called, and one that stays.
    SDK::NativeCallBack::Put("IsWxInstalled", [](const Platform::Text&) {});
    SDK::NativeCallBack::callbacks["unBind"] = SDK::TextCallback([](const Platform::Text&) {});

    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        if (line.empty()) {
            continue;
        }
        const std::string text(line.substr(1));
        const Receiver& receiver = receivers[static_cast<unsigned char>(line[0]) % receivers.size()];
        std::ignore = Platform::ForLog(text);
        Engine::PostMessage(receiver.object, receiver.method, text);
        Engine::StepFrame(0.02f);
        GameEventManager::Instance().Tick();
    }
    return 0;
}
