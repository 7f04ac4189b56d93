#pragma once

#include "shell/launcher/launcher.h"

class GameUpdater;

/// The launcher of the boot scene. It shows the launch on the loading screen, starts the platform SDK, asks the version
/// service what to fetch, and at the end loads the hot-update code and hands the game to "startup.lua".
class GameRoot : public Ilvo::Launcher {
public:
    // For the scripts' own use.
    bool isSimWindows = false;
    bool isWindowsDevQA = true;

    /// The logic interval: in milliseconds as a float, but in seconds as a fixed-point number.
    [[nodiscard]] float fixedDeltaTime() const override;
    [[nodiscard]] FixedPoint::FP fixedFpDeltaTime() const override;

    // A dialog closes before it calls back. Titles are not shown, nor is the text of a lone button.
    void MessageBox(Text title, Text msg, Base::Action<> fnOk, ButtonText txtOk) override;
    void MessageBoxOk(Text title, Text msg, Base::Action<> fnOk, ButtonText txtOk) override;
    void MessageBoxOkCancel(Text title, Text msg, Base::Action<> fnOk, Base::Action<> fnCancel, ButtonText txtOk,
                            ButtonText txtCancel) override;

    // These three throw: the loading screen has no status bar.
    void StatusBarAccountInfo(Text msg) override;
    void StatusBarVersionInfo(Text msg) override;
    void StatusBarSetpInfo(Text msg) override;

    /// `msg` is a text key here, and the text itself in the next.
    void StatusProgressBar(Text msg, float progressSingle, float progressTotal) override;
    void StatusProgressBar(Text msg, float progress) override;
    void LaunchStatus(EStatus state, float progress, int idxCurrent, int idxCount, std::int64_t sizeCurrent,
                      std::int64_t sizeCount, float speed) override;
    /// Shows nothing for `LoginFailed`, and never calls back.
    void LaunchError(EErrorCode error, Base::Action<bool> callback) override;
    [[nodiscard]] std::string TR(Text text) const override;
    [[nodiscard]] std::string GetUpdateText(Text key) const override;

    Engine::Task LaunchGame() override;
    void LaunchFinish() override {}
    /// Applies the hot patch in that asset, if there is one. Throws if it is refused.
    void LoadCsHotfix(Text patchPath) override;
    /// Loads the libraries of "b_hotcode.engine3d" and starts the last. A failure is only logged.
    void LoadHotCode() override;

    [[nodiscard]] Engine::Vector2 GetCurrResolution() const;
    void PrepareDesktop() {}

protected:
    Engine::Task _InitSDK() override;
    Engine::Task _InitRemoteInfo() override;

    void OnCreate() override;

private:
    [[nodiscard]] Base::Action<> CloseDialogThen(Base::Action<> action) const;

    Engine::Task StartSdk();
    void OnUserAgree(Text message) { m_agreeOk = AcceptSdkStart("userAgree", message); }
    void OnSdkInit(Text message) { m_initOk = AcceptSdkStart("init", message); }
    /// If the message tells of a failure, offers to start the SDK again. One that cannot be read is logged with the
    /// callback's name and the value that was wrong, and ends the launch as well.
    bool AcceptSdkStart(std::string_view callback, Text message);

    Engine::Task LogInEarly();
    void OnLogin(Text message);
    Engine::Task RetryLogin();
    void OfferVersionChoice();
    void ChooseNewVersion();
    void ChooseOldVersion();
    void AcceptLogin(OldNewType version);

    Engine::Task _RequestRemoteVersion();
    void OnVersionResponse(const std::optional<std::string>& text);
    Engine::Task _RequestCdnUrl();
    void OnHostList(Text message);

    Engine::Handle<GameUpdater> m_updater;

    // What the callbacks tell the steps that wait for them.
    bool m_agreeOk = false;
    bool m_initOk = false;
    bool m_loginAccepted = false;
    bool m_versionAccepted = false;
    bool m_hostsAccepted = false;
};
