/*
 * Boots the program and passes the engine's callbacks on as events. OnCreate records the launcher
 * that Instance hands out and hooks the log and low-memory events, while Start prepares the
 * settings and the platform and runs the launch as a task whose exceptions end in
 * ReportLaunchFailure. Logged errors come in through _LogCallback and go to the listeners and the
 * platform's log. The player's two choices live in GP_Prefs under keys read from the current
 * launcher, so reading or saving one needs a live Instance.
 */
#include "shell/launcher/launcher.h"

#include "base/errors.h"
#include "core/dispatch/synchronization_context.h"
#include "core/settings/settings.h"
#include "engine/assets/unused_assets.h"
#include "engine/graphics/screen.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "platform/facade/platform_manager.h"
#include "resources/loading/bundle_order_log.h"
#include "script/host/lua_script_mgr.h"
#include "script/preferences/gp_prefs.h"

namespace Ilvo {
namespace {

using Gameplay::GP_Prefs;
using Platform::PlatformManager;

constexpr const char* kFirstStartKey = "first_start_game";

// A function-local static is built on first use, so code that runs during static initialization
// can ask for it too.
Engine::Handle<Launcher>& Current() {
    static Engine::Handle<Launcher> launcher;
    return launcher;
}

// Rounds down to whole units: at 1999 ms after the epoch, seconds give 1 and milliseconds 1999.
template <class Unit>
std::int64_t UnixTime() {
    return std::chrono::floor<Unit>(Engine::CurrentHost().UtcNow().time_since_epoch()).count();
}

// Writes the time, in Unix seconds, only while the stored text is empty, so later starts keep the
// first value.
void StampFirstStart() {
    GP_Prefs& preferences = GP_Prefs::Instance();
    if (preferences.GetCustomString(kFirstStartKey, "", std::nullopt).empty()) {
        preferences.SetCustomString(kFirstStartKey, std::to_string(UnixTime<std::chrono::seconds>()), std::nullopt,
                                    true);
    }
}

// A key that was never saved reads as 0, which is NONE.
Launcher::OldNewType LoadChoice(const std::string& key) {
    return Launcher::OldNewType{GP_Prefs::Instance().GetCustomInt(key, 0, std::nullopt)};
}

void SaveChoice(const std::string& key, Launcher::OldNewType type) {
    GP_Prefs::Instance().SetCustomInt(key, static_cast<int>(type), std::nullopt, true);
}

}  // namespace

Engine::Handle<Launcher> Launcher::Instance() {
    return Current();
}

Base::Event<>& Launcher::OnLaunchFailed() {
    // The lambda runs once, on the first call, and ties the clearing of the handlers to shutdown.
    // The event is never deleted, so a reference to it stays valid even while other statics are
    // being destroyed.
    static auto& event = []() -> Base::Event<>& {
        Engine::Application::OnShutDown() += [] { OnLaunchFailed().Clear(); };
        return *new Base::Event<>;
    }();
    return event;
}

Launcher::OldNewType Launcher::GetVersionCache() const {
    return LoadChoice(Instance()->old_or_new_version_pref_key);
}

void Launcher::SetVersionCache(OldNewType type) {
    SaveChoice(Instance()->old_or_new_version_pref_key, type);
}

Launcher::OldNewType Launcher::GetUserCache() const {
    return LoadChoice(Instance()->old_or_new_user_pref_key);
}

void Launcher::SetUserCache(OldNewType type) {
    SaveChoice(Instance()->old_or_new_user_pref_key, type);
}

bool Launcher::CanPopCheckVersion() const {
    return UnixTime<std::chrono::milliseconds>() >= OLD_USER_LAST_CREATE_TIME;
}

// ADJUST_TIME is the later of the two dates, so at any moment when this holds, CanPopCheckVersion
// holds as well. The date itself already counts.
bool Launcher::CheckAdjust() const {
    return UnixTime<std::chrono::milliseconds>() >= ADJUST_TIME;
}

void Launcher::OnCreate() {
    Current() = this;
    Owner()->KeepAcrossScenes();
    Engine::Screen::SetSleepTimeout(Engine::Screen::kNeverSleep);
    Engine::Application::OnLowMemory() += {this, &Launcher::_OnLowMemory};
    _InitDebugInfoSettings();
    onQuit += &BundleOrderLog::WriteAll;
}

void Launcher::_InitDebugInfoSettings() {
    Base::MainThreadLog() += {this, &Launcher::_LogCallback};
    m_overlay.LayOut(Engine::Screen::Size());
}

void Launcher::Start() {
    Settings::Init();
    // Without a platform the start ends here: no first-start time is written and RunLaunch never
    // begins.
    if (!Base::Guarded(&PlatformManager::CreatePlatform)) {
        OnLaunchFailed()();
        return;
    }
    PlatformManager::GameLogEventStart("10030001_1", "启动游戏");
    StampFirstStart();
    StartTask(RunLaunch());
}

// The outermost task of the launch. Exceptions derived from std::exception stop here and become a
// report, whichever step of LaunchGame threw them.
Engine::Task Launcher::RunLaunch() {
    try {
        co_await LaunchGame();
    } catch (const std::exception& failure) {
        ReportLaunchFailure(failure);
    }
}

void Launcher::ReportLaunchFailure(const std::exception& failure) {
    // Only a script error carries a traceback; for other failures it stays empty.
    const auto* scriptError = dynamic_cast<const Base::ScriptError*>(&failure);
    const std::string message = fmt::format("The game did not start: {}", failure.what());
    const std::string traceback(scriptError ? scriptError->Traceback() : std::string_view());
    Base::Log(Base::LogKind::Error, message, traceback);
    // The overlay has it already if it shows every error.
    if (!Settings::kDebugDisplayInfo) {
        m_overlay.AddError(message + "\n" + traceback);
    }
    // Set before the event is raised, so OnGui draws the overlay from now on even if a handler
    // fails.
    m_launchFailed = true;
    OnLaunchFailed()();
}

void Launcher::Update() {
    SynchronizationContext::Instance().Update();
    onTick(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
    if (PlatformManager::activePlatform && PlatformManager::sdkInit && Engine::Input::WasPressed(Engine::Key::Escape)) {
        PlatformManager::ExitGame();
    }
}

void Launcher::LateUpdate() {
    onLateTick(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}

void Launcher::OnGui() {
    if (Settings::kDebugDisplayInfo || m_launchFailed) {
        m_overlay.Draw();
    }
}

// Handlers of onQuit run while Instance still returns this launcher. Only then is it reset and are
// the log events emptied, which drops the handlers of other subscribers along with _LogCallback.
void Launcher::OnQuit() {
    onQuit();
    Current() = nullptr;
    Base::MainThreadLog().Clear();
    Base::ThreadedLog().Clear();
}

void Launcher::_OnLowMemory() {
    Base::LogInfo("Memory is short: unloading unused assets");
    Engine::UnloadUnusedAssets();
    if (Torvik::Lua::LuaScriptMgr::IsValid()) {
        Torvik::Lua::LuaScriptMgr::Instance().LuaGC();
    }
}

// Lets through all kinds but Warning and Info. The condition comes first and the stack starts on
// the next line, so "boom" with the stack "f()" is passed on as two lines.
void Launcher::_LogCallback(Text condition, Text stackTrace, Base::LogKind type) {
    if (type == Base::LogKind::Warning || type == Base::LogKind::Info) {
        return;
    }
    const std::string text = condition + "\n" + stackTrace;
    if (Settings::kDebugDisplayInfo) {
        m_overlay.AddError(text);
    }
    onLogMessage(text);
    PlatformManager::GameLogEventError(text);
}

}  // namespace Ilvo
