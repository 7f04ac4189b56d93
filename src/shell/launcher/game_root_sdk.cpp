// The game root's SDK step: the start of the SDK, and the early login that lets an old account choose its version.

#include "base/json.h"
#include "base/json_value.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "platform/facade/log_statistics.h"
#include "platform/facade/platform_manager.h"
#include "shell/launcher/game_root.h"
#include "shell/loading_screen/game_updater.h"

namespace {

using Base::MemberOr;
using Base::Value;
using Engine::Task;
using Ilvo::Settings;
using Platform::LogStatistics;
using Platform::PlatformManager;

constexpr int kSuccess = 1;

Value ReadMessage(const std::string& message) {
    return Base::JsonToValue(Base::ParseJson(message, "the SDK's callback"));
}

/// Throws a `Base::FormatError` that names the callback and shows the value, unless "code" is a whole number.
int CodeOf(const Value& message, std::string_view callback) {
    const Value code = Base::Member(message, "code");
    // The range check refuses a number that does not fit an `int` instead of cutting it down:
    // 4294967297 would become 1 and pass for success.
    if (const auto number = code.GetInteger(); number && std::in_range<int>(*number)) {
        return static_cast<int>(*number);
    }
    throw Base::FormatError(fmt::format("the SDK's callback \"{}\" has \"code\": {}, where a whole number belongs",
                                        callback, code.IsNil() ? "nothing" : Base::WriteJson(Base::ValueToJson(code))));
}

std::shared_ptr<GameRoot::SDKUserInfo> ReadAccount(const Value& data) {
    // The new account's own values serve as the defaults, so a member that the SDK leaves out
    // keeps what the constructor gave it.
    const auto account = std::make_shared<GameRoot::SDKUserInfo>();
    account->uid = MemberOr(data, "uid", account->uid);
    account->uidV1 = MemberOr(data, "uidV1", account->uidV1);
    account->token = MemberOr(data, "token", account->token);
    account->username = MemberOr(data, "username", account->username);
    account->userServiceCode = MemberOr(data, "userServiceCode", account->userServiceCode);
    account->firstLoginTime = MemberOr(data, "firstLoginTimestamp", account->firstLoginTime);
    return account;
}

void QuitApplication(const std::string& /*message*/) {
    Engine::Application::Quit();
}

// `StartSdk` is still waiting with its handlers registered when this runs, so the new answers
// reach the same two flags.
void StartSdkAgain(bool /*confirmed*/) {
    PlatformManager::Init("");
}

}  // namespace

Task GameRoot::_InitSDK() {
    ReportStage(EStatus::InitializeSDK);
    PlatformManager::GameLogEventStart("10030001_4", "初始化SDK开始");
    if (PlatformManager::activePlatform) {
        // This leaves before the base class's step too, so that step's extra frame is skipped.
        if (!Settings::kCreatePlatformSdk) {
            co_return;
        }
        co_await StartSdk();
        // Any one of these being false settles on the new version without a login. Otherwise a
        // choice that is already cached, old or new, is kept, and only `NONE` leads to the early
        // login.
        if (!Settings::kUseNewOrOldCheck || !CanPopCheckVersion() || !CheckAdjust()) {
            SetVersionCache(OldNewType::NEW);
        } else if (GetVersionCache() == OldNewType::NONE) {
            co_await LogInEarly();
        }
    }
    co_await Launcher::_InitSDK();
}

Task GameRoot::StartSdk() {
    const PlatformManager::Handler userAgree(this, &GameRoot::OnUserAgree);
    const PlatformManager::Handler init(this, &GameRoot::OnSdkInit);
    // Flags and handlers are set up before `Init`, since the SDK may answer while that call is
    // still running.
    m_agreeOk = false;
    m_initOk = false;
    PlatformManager::RegistCallBack("userAgree", userAgree);
    PlatformManager::RegistCallBack("init", init);
    // Unlike the other two, this handler is not removed below, so the SDK can still ask the game
    // to quit after the start.
    PlatformManager::RegistCallBack("exitGame", &QuitApplication);
    LogStatistics::Instance->Begin("10031000_1", "初始化SDK");
    PlatformManager::Init("");

    // The two answers may come in either order. Each handler assigns its result, so a later
    // failure sets its flag back to false and the wait goes on.
    while (!m_agreeOk || !m_initOk) {
        co_await Engine::NextFrame{};
    }
    PlatformManager::sdkInit = true;
    LogStatistics::Instance->End("");
    PlatformManager::RemoveCallBack("userAgree", userAgree);
    PlatformManager::RemoveCallBack("init", init);
    PlatformManager::GameLogEventStart("10030001_5", "初始化SDK成功");
}

bool GameRoot::AcceptSdkStart(std::string_view callback, Text message) {
    try {
        if (CodeOf(ReadMessage(message), callback) == kSuccess) {
            return true;
        }
    } catch (const std::exception& failure) {
        // Asking again would only bring the same answer: a game that nobody can see quits here.
        Base::LogError("The SDK cannot start: {}", failure.what());
        OnLaunchFailed()();
    }
    // Reached by a code other than success, and by an unreadable message if the call above
    // returns. The dialog does not block: the false result goes into the caller's flag at once,
    // and `StartSdk` keeps waiting for a new answer.
    LaunchError(EErrorCode::NetworkInvalid, &StartSdkAgain);
    return false;
}

Task GameRoot::LogInEarly() {
    const PlatformManager::Handler login(this, &GameRoot::OnLogin);
    m_loginAccepted = false;
    PlatformManager::RegistCallBack("login", login);
    PlatformManager::GameLogEventStart("10030001_17", "开始登录SDK");
    LogStatistics::Instance->Begin("10031000_2", "提前登录SDK");
    PlatformManager::Login();

    // Only `AcceptLogin` ends this wait. For an old account that is after the player has picked a
    // version, not when the login itself succeeds.
    while (!m_loginAccepted) {
        co_await Engine::NextFrame{};
    }
    LogStatistics::Instance->End("");
    PlatformManager::RemoveCallBack("login", login);
}

void GameRoot::OnLogin(Text message) {
    // Declared outside the `try` because both are used after it; an unreadable message never gets
    // that far.
    Value answer;
    int code = 0;
    try {
        answer = ReadMessage(message);
        code = CodeOf(answer, "login");
    } catch (const std::exception& failure) {
        Base::LogError("The SDK cannot log in: {}", failure.what());
        OnLaunchFailed()();
        LaunchError(EErrorCode::NetworkInvalid, [](bool) { PlatformManager::Login(); });
        return;
    }
    if (code != kSuccess) {
        PlatformManager::GameLogEventStart("10030001_18", "登录SDK失败", {"code", std::to_string(code)});
        // A refused login is tried again without asking the player, unlike an unreadable answer.
        // The retry is started as a task of its own because this callback cannot wait for a frame.
        StartTask(RetryLogin());
        return;
    }
    sdkUserInfo = ReadAccount(Base::Member(answer, "data"));
    PlatformManager::GameLogEventStart("10030001_19", "登录SDK成功");
    if (sdkUserInfo->IsNewUser()) {
        // The user cache records what kind of account this is, and the version cache which version
        // to fetch. They agree for a new account, but an old one may still choose the new version.
        SetUserCache(OldNewType::NEW);
        AcceptLogin(OldNewType::NEW);
    } else {
        SetUserCache(OldNewType::OLD);
        OfferVersionChoice();
    }
}

// Not from inside the callback: a back-end that fails at once would recurse without end.
Task GameRoot::RetryLogin() {
    co_await Engine::NextFrame{};
    PlatformManager::Login();
}

void GameRoot::OfferVersionChoice() {
    PlatformManager::GameLogEventStart("10030001_35", "【版本选择】切换弹窗");
    // The confirm button takes the new version and the cancel button the old one, so the callbacks
    // and the button texts must stay in the same order.
    MessageBoxOkCancel("", m_updater->GetText("launcher_switch_version"), {this, &GameRoot::ChooseNewVersion},
                       {this, &GameRoot::ChooseOldVersion}, m_updater->GetText("launcher_switch_version_new"),
                       m_updater->GetText("launcher_switch_version_old"));
}

void GameRoot::ChooseNewVersion() {
    AcceptLogin(OldNewType::NEW);
    PlatformManager::GameLogEventStart("10030001_37", "【版本选择】点击<新版本>");
}

void GameRoot::ChooseOldVersion() {
    AcceptLogin(OldNewType::OLD);
    PlatformManager::GameLogEventStart("10030001_36", "【版本选择】点击<旧版本>");
}

void GameRoot::AcceptLogin(OldNewType version) {
    // The version is stored before the flag lets the launch go on, because `_RequestRemoteVersion`
    // reads it to build its address.
    SetVersionCache(version);
    m_loginAccepted = true;
}
