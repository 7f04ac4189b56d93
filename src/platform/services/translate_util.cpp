/*
 * Runs a queue of translation requests, one web request at a time. `TranslateProcess` puts a
 * numbered request at the back, `Update` moves the front one to `Current` and starts `Translate`,
 * and the answer goes through `JoinSegments` to `OnTranslateCallback`, which sends the game event.
 * `Current` serves as the lock: nothing else starts while it is set, so each way out of
 * `Translate` must free it, which `Turn` does. This state is static and outlives the component.
 */
#include "platform/services/translate_util.h"

#include "base/json.h"
#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "engine/host/host.h"
#include "engine/host/web_request.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"

namespace ThirdSDK {
namespace {

constexpr float kTimeoutSeconds = 5;
constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/58.0.3029.110 "
    "Safari/537.36";

/// Lets the next request start however this one ends, its task being dropped included.
struct Turn {
    ~Turn() {
        // After a `Reset` another request may already hold the turn, and clearing `Current`
        // blindly would let a second one run beside it.
        if (TranslateUtil::Current == info) {
            TranslateUtil::Current = nullptr;
        }
    }

    std::shared_ptr<TranslateInfo> info;
};

// A restart's requests count from 1 again, may start, and go to the usual service.
const bool kForgottenAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        TranslateUtil::Reset();
        TranslateUtil::isEnable = true;
        TranslateUtil::serviceUrl = TranslateUtil::kServiceUrl;
    },
    true);

std::shared_ptr<Engine::WebRequest> SendRequest(const TranslateInfo& info) {
    // Both values are encoded because they stand in a query string: a raw "a&b" would end the text
    // at "a".
    const auto request = Engine::WebRequest::Get(
        fmt::format("{}/translate_a/single?client=gtx&sl=auto&tl={}&dt=t&q={}", TranslateUtil::serviceUrl,
                    Base::UrlEncode(info.targetLang), Base::UrlEncode(info.sourceText)));
    request->SetHeader("User-Agent", kUserAgent);
    request->SetTimeout(kTimeoutSeconds);
    request->Send();
    return request;
}

// Null stands for both a non-array and an empty array, so callers need one check for either.
const Base::Json* FirstElement(const Base::Json& json) {
    return json.is_array() ? json.get_array().if_contains(0) : nullptr;
}

/// The body is `[[["piece", ...], ["piece", ...]], ...]`.
std::string JoinSegments(std::string_view body) {
    const Base::Json answer = Base::ParseJson(body, "translation");
    // Points into `answer`, which must therefore live until the text is joined.
    const Base::Json* segments = FirstElement(answer);
    if (!segments || !segments->is_array()) {
        throw Base::FormatError("the translation has no list of segments");
    }
    std::string joined;
    // Only the first element of each segment is used: `[[["One. ", 1], ["Two.", 2]]]` gives "One.
    // Two.". An empty list of segments gives an empty text, not an error.
    for (const Base::Json& segment : segments->get_array()) {
        const Base::Json* piece = FirstElement(segment);
        if (!piece || !piece->is_string()) {
            throw Base::FormatError("a segment of the translation has no text");
        }
        joined += piece->get_string();
    }
    return joined;
}

}  // namespace

int TranslateUtil::TranslateProcess(std::string sourceText, const std::string& targetLang) {
    const auto info = std::make_shared<TranslateInfo>();
    // The sum is done in unsigned arithmetic because signed overflow is undefined: after
    // 2147483647 the id wraps to -2147483648. The first id after a `Reset` is 1.
    info->id = TranslateID = static_cast<int>(static_cast<unsigned>(TranslateID) + 1);
    info->sourceText = std::move(sourceText);
    // "auto" is resolved now, so the queued request keeps this language even if the device's
    // changes before it is sent.
    info->targetLang = targetLang == "auto" ? GetLocalLang() : targetLang;
    translateTask.push_back(info);
    return info->id;
}

// A running `Translate` is not stopped. It finds that `Current` is no longer its own request and
// drops its answer.
void TranslateUtil::Reset() {
    TranslateID = 0;
    Current = nullptr;
    translateTask.clear();
    translateResult.clear();
}

std::string TranslateUtil::GetLocalLang() {
    using enum Engine::Language;
    constexpr std::pair<Engine::Language, const char*> kCodes[] = {
        {Dutch, "nl"},
        {Finnish, "fi"},
        {French, "fr"},
        {German, "de"},
        {Greek, "el"},
        {Hungarian, "hu"},
        {Indonesian, "id"},
        {Japanese, "ja"},
        {Korean, "ko"},
        {Portuguese, "pt"},
        {Russian, "ru"},
        {Spanish, "es"},
        {Thai, "th"},
        {Vietnamese, "vi"},
        {ChineseSimplified, "zh"},
        {ChineseTraditional, "zh-TW"},
    };
    for (const auto& [language, code] : kCodes) {
        if (language == Engine::CurrentHost().Device().language) {
            return code;
        }
    }
    // Covers English itself as well as the languages that the table lacks.
    return "en";
}

void TranslateUtil::OnTranslateCallback(const std::string& ret) {
    // `Current` is emptied before the event goes out, so listeners already see the turn as free,
    // and a second call finds nothing to complete.
    if (const std::shared_ptr<TranslateInfo> info = std::exchange(Current, nullptr)) {
        Base::LogDebug("=====>>  ret : {}", ret);
        info->translateText = ret;
        GameEventManager::Instance().SendEvent("GOOGLE_TRANSLATE_TEXT", {info->id, ret});
    }
}

void TranslateUtil::OnCreate() {
    Instance = this;
    Owner()->KeepAcrossScenes();
}

void TranslateUtil::Update() {
    if (isEnable && !translateTask.empty() && !Current) {
        // Set before the task starts, since `Translate` and its `Turn` recognise their request by
        // comparing it with `Current`.
        Current = translateTask.front();
        translateTask.pop_front();
        StartTask(Translate(Current));
    }
}

Engine::Task TranslateUtil::Translate(std::shared_ptr<TranslateInfo> info) {
    // Stands ahead of the sending and parsing, so an exception from either also frees the turn.
    const Turn turn{info};
    const std::shared_ptr<Engine::WebRequest> request = SendRequest(*info);
    co_await request;
    if (const std::optional<std::string> error = request->Error()) {
        Base::LogWarning("======  webRequest :{}", *error);
        co_return;
    }
    const std::string text = JoinSegments(request->Text());
    Base::LogDebug("=====>> Translate OK");
    // Differs if the request was reset or completed from elsewhere during the wait; the late text
    // must not go to the request that is current now.
    if (Current == info) {
        OnTranslateCallback(text);
    }
}

}  // namespace ThirdSDK
