#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/facade/platform_manager.h"
#include "shell/launcher/game_root.h"
#include "shell/loading_screen/game_updater.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace Testing {

/// A platform whose SDK answers inside the call, and notes what it is told.
class ScriptedSdk final : public Platform::SDKBase {
public:
    /// For each callback's name, the members of its coming answers. The last stays.
    std::map<std::string, std::vector<std::string>> answers{
        {"userAgree", {R"("code":1)"}}, {"init", {R"("code":1)"}}, {"exitGame", {R"("code":1)"}}};
    std::map<std::string, int> asked;
    /// The act id of each analytics event, or else its event id; and the events' contents.
    std::vector<std::string> events;
    std::vector<std::string> contents;
    Platform::Text resVersion;

    void Init(const Platform::Text&) override;
    void Login() override { Answer("login"); }
    void ExitGame() override { Answer("exitGame"); }
    void GetCDNPath() override { Answer("getcdn"); }
    void SetGameResVersion(const Platform::Text& version) override { resVersion = version; }
    void LogEvent(const Platform::Text& id, const Platform::Text& key, const Platform::Text& content) override;

private:
    void Answer(const std::string& method);
};

/// The whole client in this process, with the built-in boot scene. The application is version 3.7.15; `server` is its
/// version service and its content network, and has version 3.7.20.
class LaunchFixture : public testing::Test {
protected:
    static constexpr const char* kVersionPath = "/version/3/7/15";
    /// Without its closing brace.
    static constexpr std::string_view kRecord = R"({"app":"3","cha":"7","res":"20","cdn_url":["/network"])";

    LaunchFixture();
    ~LaunchFixture() override;

    /// Before `Boot`.
    void AddAsset(std::string_view path, std::string_view bytes) const;
    void AddBuiltIn(std::string_view path, std::string_view bytes) const;
    /// `members` are those of the application environment that differ from the usual.
    void Configure(std::string_view members) const;
    ScriptedSdk& UseSdk();

    /// Publishes the content and loads the boot scene.
    void Boot();
    void Step();
    /// Throws if it does not come to hold.
    void StepUntil(const std::function<bool()>& condition);
    void AwaitStartup();
    /// Gives its message.
    std::string AwaitDialog();

    Base::Value Lua(std::string_view source);
    [[nodiscard]] static GameRoot& Root() { return *Ilvo::Launcher::Instance().As<GameRoot>(); }
    [[nodiscard]] static GameUpdater& Screen() { return *GameUpdater::instance; }

    TestHost& host = TestHost::Install();
    TempFolder folder;
    HttpServer server;
    LogCapture log;
};

}  // namespace Testing
