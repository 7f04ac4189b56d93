#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/bridge/requests.h"
#include "platform/bridge/sdk_behaviour.h"
#include "platform/java/java.h"

namespace Calvenport::Engine::SDK {

/// Gets a listener's text, and the Java object that came with it.
using EventCallback = Base::Action<const Text&, const Base::Nullable<Java::Object>&>;

/// Gets a purchase to deliver, **on the SDK's thread**, and answers by calling confirm or cancel from any thread.
using ConfirmAction = Base::Action<>;
using CancelAction = Base::Action<const Text& /*code*/, const Text& /*errorInfo*/>;
using DeliverCallback = Base::Action<const Text&, const ConfirmAction&, const CancelAction&>;

/// Receives the publisher SDK's answers, as messages to its object "NativeCallBack" and as actions that the proxies
/// queue. What waits for them is static, and outlives the component, until the application's shutdown. Main thread
/// only, unless stated.
///
/// An answer finds its callback in one of three places:
/// - a slot, which keeps the last callback stored: the message is named after the result;
/// - a one-shot entry: the message is `onNativeCallback`;
/// - a keyed entry, which stays: the message is `UnifiedNativeCallback`.
class NativeCallBack final : public SDKBehaviour {
public:
    /// A message that fires a slot.
    struct Result {
        /// Whether its text may be logged, which it may not where it can be a credential.
        enum Secrecy { kOpen, kSecret };

        std::string_view name;
        std::string_view slot;
        Secrecy secrecy = kOpen;
        std::string_view loggedName = name;
    };

    [[nodiscard]] static std::span<const Result> Results();
    /// The slot that a result fires. Throws for an unknown name.
    [[nodiscard]] static TextCallback& SlotOf(std::string_view result);

    /// The keyed entries. A proxy is only kept here: a message that names one is ignored.
    static inline std::map<std::string, std::variant<TextCallback, std::shared_ptr<Java::Proxy>>> callbacks;

    /// Stores a one-shot entry, in place of any under that key.
    static void Put(const std::string& key, TextCallback callback);

    // Any thread.
    [[nodiscard]] static DeliverCallback DeliverResultCallback();
    static void SetDeliverResultCallback(DeliverCallback callback);
    /// Any thread. The action runs in the next frame; one that throws leaves those behind it for the frame after.
    static void Enqueue(Base::Action<> action);

    /// Logs the result and fires its slot, if that is filled.
    void Receive(const Result& result, const Text& text);
    /// Takes "id;data". The entry goes once it has been called, unless it threw or stored another under its id.
    void onNativeCallback(const std::string& result);
    /// Takes JSON whose "action" is the id, and passes all of it on.
    void UnifiedNativeCallback(const std::string& result);

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace Calvenport::Engine::SDK
