/*
 * Runs the whole client against a local HTTP server that answers both the version request and the
 * content downloads. The constructor writes the files of the installed application and the
 * `source` folder of the newer content. A test then adds its own files or settings before `Boot`,
 * which packs `source` into the served `out` folder. After that nothing moves by itself: each wait
 * steps frames until its condition holds.
 */
#include "launch_fixture.h"

#include "app/wiring.h"
#include "base/files.h"
#include "base/json_value.h"
#include "engine/assets/packer.h"
#include "engine/assets/scene_loader.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "script/host/lua_script_mgr.h"
#include "support/wait.h"

namespace Testing {
namespace {

using Platform::PlatformManager;
using Platform::Text;

struct ScriptedPlatform final : Platform::IPlatform {
    std::shared_ptr<Platform::SDKBase> GetSDK() override { return sdk; }
    void Init() override {}

    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
};

}  // namespace

void ScriptedSdk::Init(const Text&) {
    Answer("userAgree");
    Answer("init");
}

void ScriptedSdk::LogEvent(const Text& id, const Text&, const Text& content) {
    events.push_back(Base::MemberOr(Base::ParseDocument(*content, "event"), "actId", *id));
    contents.push_back(*content);
}

// Answers are used in order and the last one repeats: with two answers, three calls give indexes
// 0, 1 and 1. A method without an entry, such as "login" until a test adds one, throws from `at`.
// A list must hold at least one answer, or `size() - 1` wraps.
void ScriptedSdk::Answer(const std::string& method) {
    const std::vector<std::string>& coming = answers.at(method);
    const std::size_t turn = std::min<std::size_t>(asked[method]++, coming.size() - 1);
    PlatformManager::OnOrvexCallback(fmt::format(R"({{"method":"{}",{}}})", method, coming[turn]));
}

LaunchFixture::LaunchFixture() {
    host.SkipSleeps();
    App::WireModules();
    server.ServeFolder(folder / "out");
    server.Serve(kVersionPath, {.body = std::string(kRecord) + "}"});

    Base::WriteBytes(host.folders.data + "/app.json", R"({"version": "3.7.15"})");
    AddBuiltIn("Config/update_platform_cn.txt", server.Url("version/{1}/{0}/{2}\n"));
    Configure(R"("create_platform": false)");

    folder.Write("source/app.json", R"({"version": "3.7.20"})");
    folder.Write("source/pack.json", R"({"bundles": [{"name": "b_hotcode.engine3d", "assets": ["Hot"]}]})");
    AddAsset("Hot/Nothing.prefab", "{}");
    AddAsset("Assets/_LuaBuild/Lua/startup.bytes", "Engine.Log.Info('started')");
}

// The body runs before the members are destroyed, so the server and the folders still exist while
// the application shuts down.
LaunchFixture::~LaunchFixture() {
    Engine::Application::Shutdown();
}

void LaunchFixture::AddAsset(std::string_view path, std::string_view bytes) const {
    folder.Write(Base::JoinPath("source", path), bytes);
}

void LaunchFixture::AddBuiltIn(std::string_view path, std::string_view bytes) const {
    Base::WriteBytes(Base::JoinPath(host.folders.data + "/Resources", path), bytes);
}

// Rewrites the whole file, so the last call wins, and `UseSdk` drops what an earlier call set.
// `members` must not be empty, because it follows a comma in the JSON.
void LaunchFixture::Configure(std::string_view members) const {
    AddBuiltIn("Config/app_environment.json",
               fmt::format(R"({{"enable_lua_encrypt": false, "media_content_host": "http://127.0.0.1:{}", {}}})",
                           server.Port(), members));
}

ScriptedSdk& LaunchFixture::UseSdk() {
    Configure(R"("create_platform": true)");
    const auto platform = std::make_shared<ScriptedPlatform>();
    platform->sdk->answers["getcdn"] = {fmt::format(R"("data":"http://127.0.0.1:{}")", server.Port())};
    PlatformManager::activePlatform = platform;
    return *platform->sdk;
}

void LaunchFixture::Boot() {
    Engine::Pack(folder / "source", folder / "out");
    ASSERT_TRUE(Engine::SceneLoader::Load("Boot"));
}

void LaunchFixture::Step() {
    Engine::StepFrame(0.02f);
}

// Steps before it checks, so even a condition that already holds costs one frame. The exception
// ends the test from helpers that return a value too, where a fatal assertion could not be used.
void LaunchFixture::StepUntil(const std::function<bool()>& condition) {
    const auto holdsAfterStep = [&] {
        Step();
        return condition();
    };
    if (!WaitUntil(holdsAfterStep)) {
        throw std::runtime_error("the launch is stuck");
    }
}

void LaunchFixture::AwaitStartup() {
    StepUntil(&Torvik::Lua::LuaScriptMgr::IsValid);
}

std::string LaunchFixture::AwaitDialog() {
    StepUntil([] { return Screen().dialogRoot->IsActiveSelf(); });
    return Screen().dialogContent->GetText();
}

Base::Value LaunchFixture::Lua(std::string_view source) {
    return Torvik::Lua::LuaScriptMgr::GetMainState()->DoString(source);
}

}  // namespace Testing
