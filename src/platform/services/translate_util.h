#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace ThirdSDK {

struct TranslateInfo : Base::Object {
    int id = 0;
    std::string targetLang;
    std::string sourceText;
    /// Empty until the result arrives.
    std::string translateText;
};

/// Machine-translates texts through a web service, one at a time and in order, for as long as this component runs
/// somewhere. Each result becomes the game event "GOOGLE_TRANSLATE_TEXT", with the request's id and the text. A request
/// that fails is logged and dropped. The requests and results of a run go at the application's shutdown. Main thread
/// only.
class TranslateUtil final : public Engine::Component {
public:
    /// Scheme and host.
    static constexpr const char* kServiceUrl = "https://translate.googleapis.com";
    static inline std::string serviceUrl = kServiceUrl;
    /// While false, no further request starts.
    static inline bool isEnable = true;
    /// The one created last.
    static inline Base::Handle<TranslateUtil> Instance;
    /// The last id handed out.
    static inline int TranslateID = 0;
    /// The request in flight, or null.
    static inline std::shared_ptr<TranslateInfo> Current;
    static inline std::deque<std::shared_ptr<TranslateInfo>> translateTask;
    /// For scripts to keep results in.
    static inline std::map<int, std::shared_ptr<TranslateInfo>> translateResult;

    /// Queues a request and returns its id. The target "auto" means `GetLocalLang`.
    static int TranslateProcess(std::string sourceText, const std::string& targetLang);
    static void SetEnable(bool enable) { isEnable = enable; }
    /// Forgets every request, and starts the ids again. The result of one in flight is dropped when it comes.
    static void Reset();
    /// The device's language, in the service's code.
    [[nodiscard]] static std::string GetLocalLang();

    /// Completes `Current` with that text. Does nothing without one.
    static void OnTranslateCallback(const std::string& ret);

private:
    void OnCreate() override;
    void Update() override;

    static Engine::Task Translate(std::shared_ptr<TranslateInfo> info);
};

}  // namespace ThirdSDK
