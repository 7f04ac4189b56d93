/*
 * Routes answers from the publisher SDK to the callbacks that wait for them. Messages are looked
 * up in maps and their callbacks called at once, while actions from other threads go into a queue
 * that Update empties. What waits is static and outlasts the component, so a new receiver finds
 * what the old one left. The queue and the delivery callback have a mutex each; the maps have none
 * and belong to the main thread. At shutdown ForgetTheRun clears the callbacks and the queue.
 */
#include "platform/bridge/native_call_back.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "base/json.h"
#include "base/log.h"
#include "engine/loop/application.h"
#include "platform/sdk_json.h"

namespace Calvenport::Engine::SDK {
namespace {

using Result = NativeCallBack::Result;

// A row gives the message's name, the slot it fires, whether its text may be logged, and a name
// for the log if that differs, as CheckResult is logged as checkResult. Slots may be shared: four
// rows fire bindCallback, which gets the text alone and cannot tell from the call which message
// came.
constexpr Result kResults[] = {
    {"InitResult", "initResultCallback"},
    {"SilentLoginResult", "silentLoginResultCallback", Result::kSecret},
    {"LoginResult", "loginResultCallback", Result::kSecret},
    {"SendCodeResult", "sendCodeResultCallback", Result::kSecret},
    {"LogoutResult", "logoutResultCallback"},
    {"LogoutChannelResult", "logoutChannelResultCallback"},
    {"ExitGameResult", "exitGameResultCallback"},
    {"ChargeResult", "chargeResultCallback"},
    {"PayResult", "payResultCallback"},
    {"GetLocalProductInfoResult", "getLocalProductInfoCallback"},
    {"onPushResultReceive", "onPushResultReceiveCallback"},
    {"onPushResultClick", "onPushResultClickCallback"},
    {"GetAFDeviceId", "getAFDeviceIdCallback"},
    {"CheckResult", "checkResultCallback", Result::kSecret, "checkResult"},
    {"onGetSnsInfoFail", "bindCallback", Result::kSecret},
    {"onCheckSnsInfoFail", "bindCallback", Result::kSecret},
    {"onBindSnsInfoFail", "bindCallback", Result::kSecret},
    {"onBindSucc", "bindCallback", Result::kSecret},
    {"CanBindListResult", "canBindListResultCallback", Result::kSecret},
    {"AlreadyBindListResult", "alreadyBindListResultCallback", Result::kSecret},
    {"UserBindListResult", "userBindListResultCallback", Result::kSecret},
    {"GetDeviceIdResult", "getDeviceIdResultCallback"},
    {"LiveDetectResult", "liveDetectResultCallback"},
    {"RequestWXAuthorizeResult", "requestWXAuthorizeResultCallback", Result::kSecret},
    {"GetWXAuthInfoResult", "getWXAuthInfoResultCallback", Result::kSecret},
    {"GetYiDunCaptchaResult", "getYiDunCaptchaResultCallback"},
    {"GetAPIVersionResult", "getAPIVersionResultCallback"},
    {"HasGeneratedGuestResult", "hasGeneratedGuestResultCallback"},
    {"SetPrivacyResult", "setPrivacyResultCallback"},
    {"ShareResult", "shareResultCallback"},
    {"GetShareInfoResult", "getShareInfoCallback"},
    {"GetIconInfoResult", "getIconInfoCallback"},
    {"GetNewIconInfoResult", "getNewIconInfoCallback"},
    {"SetWxInfoResult", "setWxUserInfoCallback", Result::kSecret},
    {"ResetUserInfoResult", "resetUserInfoResultCallback", Result::kSecret},
    {"GetUserInfoResult", "getUserInfoResultCallback", Result::kSecret},
    {"GetLiveInfoResult", "getLiveInfoResultCallback"},
    {"AutoLogoutResult", "autoLogoutResultCallback"},
    {"SetConfigResult", "setConfigResultCallback"},
    {"IsWxInstalledResult", "isWxInstalledResultCallback"},
    {"SetCertificationListener", "setCertificationListenerCallback"},
    {"CertificationResult", "certificationResultCallback"},
    {"ReCertificationResult", "reCertificationResultCallback"},
    {"GetDeviceLevelResult", "getDeviceLevelCallback"},
    {"UserRiskRankResult", "userRiskRankCallback"},
    {"MchTransferResult", "mchTransferCallback"},
};

/// The one-shot ids whose data the log may show. An id that is not known could be anything, a token included.
constexpr std::string_view kOpenOneShots[] = {"SetConfig", "IsWxInstalled"};

struct Waiting {
    // The keys view the literals in kResults, which last as long as the process; a key that viewed
    // a caller's string could dangle.
    std::map<std::string_view, TextCallback> slots;
    /// Each entry is an allocation of its own, so that a replacement can be told from it even if they are equal.
    std::map<std::string, std::shared_ptr<const TextCallback>> actionMap;

    std::mutex deliverMutex;
    DeliverCallback setDeliverResultCallback;

    /// Held while the actions run; one of them may queue another.
    std::recursive_mutex actionsMutex;
    std::deque<Base::Action<>> _actions;
};

/// Never destroyed: the SDK's threads run until the process ends.
Waiting& TheWaiting() {
    static auto& waiting = *new Waiting;
    return waiting;
}

/// What waits belongs to the scripts of the run that ended: a restart waits for nothing, and an answer that comes for
/// the old run finds no callback.
void ForgetTheRun() {
    Waiting& waiting = TheWaiting();
    // The scripts' types hold on to the slots themselves.
    for (auto& [name, slot] : waiting.slots) {
        slot = nullptr;
    }
    // Moved into locals, so that the maps are already empty when the callbacks are destroyed at
    // the end of the function.
    const auto actionMap = std::exchange(waiting.actionMap, {});
    const auto callbacks = std::exchange(NativeCallBack::callbacks, {});
    DeliverCallback deliver;
    std::deque<Base::Action<>> actions;
    {
        // Takes both mutexes in a way that cannot deadlock with a thread that holds one of them
        // and wants the other. The swaps leave the old contents to be destroyed after the lock is
        // released.
        const std::scoped_lock lock(waiting.deliverMutex, waiting.actionsMutex);
        std::swap(deliver, waiting.setDeliverResultCallback);
        std::swap(actions, waiting._actions);
    }
}

const bool kForgottenAtShutdown = (::Engine::Application::OnShutDown() += &ForgetTheRun, true);

}  // namespace

std::span<const Result> NativeCallBack::Results() {
    return kResults;
}

// The first request for a slot creates an empty callback, so there is a reference to test or to
// store into. It stays valid because map nodes do not move and no slot is erased, even at
// shutdown.
TextCallback& NativeCallBack::SlotOf(std::string_view result) {
    const Result* found = std::ranges::find(kResults, result, &Result::name);
    if (found == std::end(kResults)) {
        throw std::invalid_argument(fmt::format("the SDK has no result '{}'", result));
    }
    return TheWaiting().slots[found->slot];
}

// Makes a new allocation even for an equal callback, since onNativeCallback compares pointers to
// see whether its entry was replaced.
void NativeCallBack::Put(const std::string& key, TextCallback callback) {
    TheWaiting().actionMap[key] = std::make_shared<const TextCallback>(std::move(callback));
}

// Returns a copy, so the caller can run it without holding the mutex.
DeliverCallback NativeCallBack::DeliverResultCallback() {
    const std::lock_guard lock(TheWaiting().deliverMutex);
    return TheWaiting().setDeliverResultCallback;
}

void NativeCallBack::SetDeliverResultCallback(DeliverCallback callback) {
    const std::lock_guard lock(TheWaiting().deliverMutex);
    // After the swap the old callback sits in the parameter, which is destroyed after the lock is
    // released.
    std::swap(TheWaiting().setDeliverResultCallback, callback);
}

void NativeCallBack::Enqueue(Base::Action<> action) {
    // An empty action is dropped here, so Update can call what it takes without a test. While
    // Update runs its actions, another thread waits at the lock.
    if (action.GetTarget()) {
        const std::lock_guard lock(TheWaiting().actionsMutex);
        TheWaiting()._actions.push_back(std::move(action));
    }
}

void NativeCallBack::Receive(const Result& result, const Text& text) {
    const bool shown = result.secrecy == Result::kOpen;
    Base::LogDebug("{}------>in! result={}", result.loggedName,
                   shown ? Platform::MaskSecrets(Platform::OrEmpty(text)) : "");
    if (const TextCallback& callback = SlotOf(result.name)) {
        callback(text);
    }
}

void NativeCallBack::onNativeCallback(const std::string& result) {
    // The first ';' splits, so the data may hold more of them: "SetConfig;a;b" gives the id
    // SetConfig and the data "a;b".
    const std::size_t separator = result.find(';');
    if (separator == std::string::npos) {
        throw Base::FormatError("onNativeCallback: the answer has no ';' after its id");
    }
    const std::string method = result.substr(0, separator);
    const std::string data = result.substr(separator + 1);

    auto& actionMap = TheWaiting().actionMap;
    // Shares ownership, so the callback lives through its own call even if it stores another under
    // its id. An unknown id gives null.
    const auto entry = actionMap.contains(method) ? actionMap.at(method) : nullptr;
    const bool shown = std::ranges::count(kOpenOneShots, method) > 0;
    Base::LogDebug("onNativeCallback------>in! result={}, method={}, contains={}",
                   shown ? method + ';' + Platform::MaskSecrets(data) : "", method, entry ? "True" : "False");
    if (entry && *entry) {
        (*entry)(data);
    }
    // Compares pointers, not ids, so an entry stored during the call differs and stays. For an
    // unknown id nothing goes, since Put stores no null pointer. A callback that throws skips this
    // step and keeps its entry.
    std::erase_if(actionMap, [&](const auto& listed) { return listed.second == entry; });
}

void NativeCallBack::UnifiedNativeCallback(const std::string& result) {
    const Base::Json answer = Base::ParseJson(result, "SDK answer");
    const auto entry = callbacks.find(Platform::TextForm(Platform::Member(answer, "action")));
    // An id that is not listed, or one that names a proxy, gives null here, and the message is
    // dropped.
    const auto* callback = entry == callbacks.end() ? nullptr : std::get_if<TextCallback>(&entry->second);
    if (callback && *callback) {
        (*callback)(result);
    }
}

void NativeCallBack::OnCreate() {
    CachedOwner()->KeepAcrossScenes();
}

void NativeCallBack::Update() {
    Waiting& waiting = TheWaiting();
    const std::lock_guard lock(waiting.actionsMutex);
    while (!waiting._actions.empty()) {
        // Taken off the queue before it runs, so that an action that throws is not run again. An
        // action that it queues lands behind the rest and runs in this same loop.
        const Base::Action<> action = std::move(waiting._actions.front());
        waiting._actions.pop_front();
        action();
    }
}

}  // namespace Calvenport::Engine::SDK
