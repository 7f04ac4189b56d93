#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/log.h"
#include "engine/scene/component.h"
#include "fixedpoint/fp.h"
#include "resources/version/remote_version.h"
#include "shell/launcher/debug_overlay.h"

namespace Binding {
class LuaState;
}

namespace Ilvo {

class ResourceDownloadTask;

/// The root of the boot scene and of the program. It survives scene loads, turns the engine's callbacks into events for
/// the game and the scripts, reports logged errors, and runs the launch once. `GameRoot` is the concrete launcher.
///
/// Main thread only, though any thread may subscribe. A handler that fails is logged and ends that one raise.
class Launcher : public Engine::Component, public LaunchVersionFields {
public:
    using AppUpdateMode = Ilvo::AppUpdateMode;
    using RemoteInfo = Ilvo::RemoteInfo;
    using Text = const std::string&;
    /// Absent where a button is to show its icon.
    using ButtonText = const std::optional<std::string>&;

    enum class OldNewType : std::int32_t { NONE = 0, OLD = 1, NEW = 2 };
    enum class EErrorCode : std::int32_t { NetworkInvalid = 0, DownloadFailed = 1, LoginFailed = 2 };
    enum class EVersionState : std::int32_t { TEST = 0, AUDIT = 1, RELEASE = 2 };
    enum class EStatus : std::int32_t {
        InitializeSDK = 0,
        QueryRemoteVersionInfo = 1,
        DownloadResourceManifest = 2,
        ValidateResource = 3,
        UpdateResource = 4,
    };

    // Unix milliseconds.
    static constexpr std::int64_t OLD_USER_LAST_CREATE_TIME = 1718186400000;
    static constexpr std::int64_t ADJUST_TIME = 1762963200000;

    /// The account of the early login. The token stays in memory.
    struct SDKUserInfo : Base::Object {
        std::string uid;
        std::string uidV1;
        std::string token;
        std::string username;
        std::string userServiceCode;
        std::int64_t firstLoginTime = 0;

        [[nodiscard]] bool IsNewUser() const {
            return firstLoginTime == 0 || firstLoginTime >= OLD_USER_LAST_CREATE_TIME;
        }
    };

    /// The launcher created last; null once the application quits.
    [[nodiscard]] static Engine::Handle<Launcher> Instance();
    /// The launch, or the first script, has thrown: the game will not start. The failure itself, with the script's
    /// traceback where a script failed, goes to the log and to the debug overlay, which then shows whatever the
    /// developer flag says. The application's shutdown removes its handlers.
    [[nodiscard]] static Base::Event<>& OnLaunchFailed();

    /// With the scaled and the unscaled frame time. Work that other threads have posted is done before `onTick`.
    Base::Event<float, float> onTick;
    Base::Event<float, float> onLateTick;
    /// With `fixedDeltaTime` and `fixedFpDeltaTime`.
    Base::Event<float, FixedPoint::FP> onFixedTick;
    Base::Event<> onQuit;
    Base::Event<bool> onPause;
    Base::Event<bool> onFocus;
    /// An error, assert or exception, with its stack on the following lines.
    Base::Event<Text> onLogMessage;
    /// A new Lua state is ready for its bindings.
    Base::Event<Binding::LuaState&> onBindLua;

    /// Null unless there has been an early login.
    std::shared_ptr<SDKUserInfo> sdkUserInfo;
    std::string old_or_new_version_pref_key = "old_or_new_pref_key";
    std::string old_or_new_user_pref_key = "old_or_new_user_pref_key";

    void ListenUpdate(Base::Action<float, float> handler) { onTick += std::move(handler); }
    void UnlistenUpdate(const Base::Action<float, float>& handler) { onTick -= handler; }
    void ListenLateUpdate(Base::Action<float, float> handler) { onLateTick += std::move(handler); }
    void UnlistenLateUpdate(const Base::Action<float, float>& handler) { onLateTick -= handler; }
    void ListenFixedUpdate(Base::Action<float, FixedPoint::FP> handler) { onFixedTick += std::move(handler); }
    void UnlistenFixedUpdate(const Base::Action<float, FixedPoint::FP>& handler) { onFixedTick -= handler; }
    void ListenQuit(Base::Action<> handler) { onQuit += std::move(handler); }
    void UnlistenQuit(const Base::Action<>& handler) { onQuit -= handler; }
    void ListenPause(Base::Action<bool> handler) { onPause += std::move(handler); }
    void UnlistenPause(const Base::Action<bool>& handler) { onPause -= handler; }
    void ListenFocus(Base::Action<bool> handler) { onFocus += std::move(handler); }
    void UnlistenFocus(const Base::Action<bool>& handler) { onFocus -= handler; }

    void BindLua(Binding::LuaState& lua) { onBindLua(lua); }

    /// What the debug overlay shows.
    [[nodiscard]] const DebugOverlay& overlay() const noexcept { return m_overlay; }

    /// Null until the launch asks for it.
    [[nodiscard]] const std::shared_ptr<RemoteInfo>& remoteInfo() const noexcept { return m_remoteInfo; }
    [[nodiscard]] int versionChannel() const { return m_remoteInfo ? m_remoteInfo->versionChannel : 0; }

    // Which version the player has chosen, and which kind of account it is. They are stored under the keys of
    // `Instance`, whichever launcher is asked, and saved at once.
    [[nodiscard]] OldNewType GetVersionCache() const;
    void SetVersionCache(OldNewType type);
    [[nodiscard]] OldNewType GetUserCache() const;
    void SetUserCache(OldNewType type);

    // The choice is offered only once both dates have come.
    [[nodiscard]] bool CanPopCheckVersion() const;
    [[nodiscard]] bool CheckAdjust() const;

    [[nodiscard]] virtual float fixedDeltaTime() const = 0;
    [[nodiscard]] virtual FixedPoint::FP fixedFpDeltaTime() const = 0;

    // What the player sees of the launch. Either callback of a dialog may be empty.
    virtual void MessageBox(Text title, Text msg, Base::Action<> fnOk, ButtonText txtOk) = 0;
    virtual void MessageBoxOk(Text title, Text msg, Base::Action<> fnOk, ButtonText txtOk) = 0;
    virtual void MessageBoxOkCancel(Text title, Text msg, Base::Action<> fnOk, Base::Action<> fnCancel,
                                    ButtonText txtOk, ButtonText txtCancel) = 0;
    virtual void StatusBarAccountInfo(Text msg) = 0;
    virtual void StatusBarVersionInfo(Text msg) = 0;
    virtual void StatusBarSetpInfo(Text msg) = 0;
    virtual void StatusProgressBar(Text msg, float progressSingle, float progressTotal) = 0;
    virtual void StatusProgressBar(Text msg, float progress) = 0;
    /// A number that is not given is -1, or 0 for `speed`, which is in bytes per second.
    virtual void LaunchStatus(EStatus state, float progress, int idxCurrent, int idxCount, std::int64_t sizeCurrent,
                              std::int64_t sizeCount, float speed) = 0;
    /// Calls back when the player wants another attempt.
    virtual void LaunchError(EErrorCode error, Base::Action<bool> callback) = 0;
    [[nodiscard]] virtual std::string TR(Text text) const = 0;
    [[nodiscard]] virtual std::string GetUpdateText(Text /*key*/) const { return {}; }

    /// The five steps below, in turn. None gives up: each ends only when it has succeeded.
    virtual Engine::Task LaunchGame();
    virtual void LaunchFinish() = 0;
    virtual void RepairResource() {}
    virtual void LoadCsHotfix(Text /*patchPath*/) {}
    virtual void LoadHotCode() {}

protected:
    virtual Engine::Task _InitAppConfig();
    virtual Engine::Task _InitSDK();
    /// Stands in for a version service during development: resource version 2, from a server on this device.
    virtual Engine::Task _InitRemoteInfo();
    /// Brings the manifest up to date.
    virtual Engine::Task _InitResourceSystem();
    /// Downloads the first group of bundles.
    virtual Engine::Task _UpdateVersion();

    virtual void _OnLowMemory();
    void _LogCallback(Text condition, Text stackTrace, Base::LogKind type);

    /// `LaunchStatus` for a stage that has no figures.
    void ReportStage(EStatus state) { LaunchStatus(state, -1, -1, -1, -1, -1, 0); }
    /// Shows the error, and ends when the player has confirmed it.
    Engine::Task AwaitConfirmation(EErrorCode error);

    void OnCreate() override;

    std::shared_ptr<RemoteInfo> m_remoteInfo;

private:
    void Start() override;
    void FixedUpdate() override { onFixedTick(fixedDeltaTime(), fixedFpDeltaTime()); }
    void Update() override;
    void LateUpdate() override;
    void OnGui() override;
    void OnPause(bool paused) override { onPause(paused); }
    void OnFocus(bool focused) override { onFocus(focused); }
    void OnQuit() override;

    void _InitDebugInfoSettings();
    Engine::Task RunLaunch();
    void ReportLaunchFailure(const std::exception& failure);
    void StartManifestUpdate(Base::Action<bool> finish);
    void ReportValidation(int checked, int total);
    Engine::Task FollowDownload(std::shared_ptr<ResourceDownloadTask> downloading);

    DebugOverlay m_overlay;
    bool m_launchFailed = false;
};

}  // namespace Ilvo
