/*
 * Routes the game's requests to the active platform's back-end, and the SDK's results back to the
 * game. Outgoing operations ask Detail::BackEndFor for a back-end on each call; incoming JSON
 * enters at OnOrvexCallback and reaches the handlers registered for its method through
 * PlatformCallBack and Call. The platform, the log switch and the handlers are static state, which
 * EndRun resets at shutdown.
 */
#include "platform/facade/platform_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "platform/facade/publisher_platform.h"
#include "platform/sdk_json.h"

namespace Platform {
namespace {

constexpr std::string_view kLogPrefix = "==Platform== ";

/// Answers for the facade while there is no platform.
class AbsentSdk final : public SDKBase {
public:
    bool IsSpeedUser() override { return true; }

    void LogEvent(const Text& eventId, const Text& eventKey, const Text& content) override {
        PlatformManager::Log(
            fmt::format("埋点 id:{} key:{} content:{}", OrEmpty(eventId), OrEmpty(eventKey), OrEmpty(content)));
    }

    void SendAnalyticsInfoLog(const Text& logKey, const Text& content) override {
        PlatformManager::Log(fmt::format("第三方平台打点：{}：{}", OrEmpty(logKey), OrEmpty(content)));
    }
};

}  // namespace

std::shared_ptr<SDKBase> Detail::BackEndFor(std::string_view loggedName) {
    // This copy keeps the platform alive through GetSDK even if Release clears activePlatform
    // meanwhile.
    const std::shared_ptr<IPlatform> platform = PlatformManager::activePlatform;
    if (!platform) {
        return std::make_shared<AbsentSdk>();
    }
    PlatformManager::Log(fmt::format("PlatformManager {}", loggedName));
    return platform->GetSDK();
}

void PlatformManager::CreatePlatform() {
    if (activePlatform || !Ilvo::Settings::kCreatePlatformSdk) {
        return;
    }
    Log("PlatformManager CreatePlatform");
    const auto platform = std::make_shared<Platform_Publisher>();
    // Set before Init, so facade calls made during Init find this platform, and a nested
    // CreatePlatform returns at the check above.
    activePlatform = platform;
    platform->Init();
}

void PlatformManager::Release() {
    activePlatform = nullptr;
}

void PlatformManager::EndRun() {
    Release();
    enableLog = true;
    sdkInit = false;
    call_back_dic.clear();
    error_cache.clear();
    resVersionSource = nullptr;
    payCallBackUrlSource = nullptr;
}

// The comma expression subscribes EndRun while this constant is initialised, then yields true.
// EndRun does not undo the subscription, so it is made once per process, not once per run.
const bool PlatformManager::s_endsWithTheRun = (Engine::Application::OnShutDown() += &PlatformManager::EndRun, true);

Text PlatformManager::GetPayCallBackUrl() {
    // A missing source gives a default Text. OrEmpty affects only the log line; the caller gets
    // the value as it came.
    const Text url = payCallBackUrlSource ? payCallBackUrlSource() : Text();
    Log(fmt::format("Framework.FileSys.FileSystem.PAY_CALLBACK_URL:{}", OrEmpty(url)));
    return url;
}

Language PlatformManager::ChangeLanguageToSDK(Engine::Language language) {
    using System = Engine::Language;
    constexpr std::pair<System, Language> kLanguages[] = {
        {System::French, Language::fr_FR},
        {System::German, Language::de_DE},
        {System::Japanese, Language::ja_JP},
        {System::Korean, Language::ko_KR},
        {System::Russian, Language::ru_RU},
        {System::Thai, Language::th_TH},
        {System::Vietnamese, Language::vi_VN},
        {System::ChineseSimplified, Language::zh_CN},
        {System::ChineseTraditional, Language::zh_TW},
    };
    for (const auto& [system, sdk] : kLanguages) {
        if (system == language) {
            return sdk;
        }
    }
    // Reached by English and by any other language outside the table. ChineseTraditional, for
    // example, matches the last row and gives zh_TW, number 2.
    return Language::en_US;
}

void PlatformManager::Log(std::string_view logInfo) {
    if (enableLog) {
        Base::LogDebug("{}{}", kLogPrefix, logInfo);
    }
}

void PlatformManager::LogError(std::string_view logInfo) {
    if (enableLog) {
        Base::LogError("{}{}", kLogPrefix, logInfo);
    }
}

void PlatformManager::RegistCallBack(const std::string& action, Handler call_back) {
    // For a new name, try_emplace builds the entry with a null handler; for a known one it changes
    // nothing. Add follows in both cases, so a first handler is registered once, not twice.
    call_back_dic.try_emplace(action, action, nullptr).first->second.Add(std::move(call_back));
}

void PlatformManager::RemoveCallBack(const std::string& action, const Handler& call_back) {
    if (const auto holder = call_back_dic.find(action); holder != call_back_dic.end()) {
        // The entry stays in the map even when its last handler goes, so a handler that removes
        // itself does not destroy the SDKEvent being dispatched.
        holder->second.Remove(call_back);
    }
}

void PlatformManager::Call(const std::string& action, const Base::Json& data) {
    if (const auto holder = call_back_dic.find(action); holder != call_back_dic.end()) {
        holder->second.Dispatch(Base::WriteAsciiJson(data));
    }
}

void PlatformManager::PlatformCallBack(const std::string& callbackType, const Base::Json& content) {
    Call(callbackType, content);
}

void PlatformManager::OnOrvexCallback(const std::string& jsonstr) {
    Log("PlatformCallback::OnOrvexCallback: " + ForLog(jsonstr));
    const Base::Json callback = Base::ParseJson(jsonstr, "platform callback");
    // The whole object is passed on, method included: {"method":"Login","code":0} goes to the
    // handlers registered under Login. With an empty method, nothing is dispatched.
    if (const std::string method = TextMember(callback, "method"); !method.empty()) {
        PlatformCallBack(method, callback);
    }
}

}  // namespace Platform
