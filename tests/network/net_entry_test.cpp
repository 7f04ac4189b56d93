/*
 * Runs the entry component in its native and its script mode against a real server process, with
 * nothing but engine frames to drive it. Each test sets the entry's fields after adding it and
 * before the first frame. The script mode is observed through functions that the test script
 * defines and the script manager calls by name.
 */
#include "network/test_entry/net_entry.h"

#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "fixtures.h"
#include "network/network_types.h"
#include "network/test_entry/test_lua_script_mgr.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace {

namespace Entry = Torvik::Network::Test;
using namespace Testing;

Engine::Handle<Entry::NetEntry> AddEntry() {
    return Engine::Create<Engine::SceneObject>("Entry")->AddComponent<Entry::NetEntry>();
}

/// Nothing but frames: the entry has to do all the ticking.
bool StepUntil(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        Engine::StepFrame(0.25f);
        return condition();
    });
}

TEST(NetEntry, NativeModeConnectsItsOwnSession) {
    const GameServer server;
    const auto entry = AddEntry();
    entry->Port = server.port;
    // The condition is first looked at after one frame, by which time the entry must have created
    // its session.
    EXPECT_TRUE(StepUntil([&] { return entry->session->IsConnected(); }));
    EXPECT_TRUE(entry->httpManager);
    Engine::Application::Shutdown();
}

TEST(NetEntry, ScriptModeRunsTheProjectsTestScript) {
    const GameServer server;
    const TempFolder project;
    // The data folder is `Assets`, yet the scripts are written to `Lua` beside it, so the loader
    // has to look next to the data folder.
    TestHost::Install().folders.data = project / "Assets";
    // `host` is no global of the script: it comes from SetLoaderEnv, which must therefore run
    // before the `require`.
    project.Write("Lua/Network/Utils/server/where.lua",
                  "return {host = host, port = " + std::to_string(server.port) + "}");
    project.Write("Lua/NetTest.lua", R"(
        LuaInternalFunction.SetLoaderEnv {host = "127.0.0.1"}
        local server, session, reply, delta = require "server.where", Torvik.Network.TorvikSession()
        function GameInit()
            session.LuaThriftReceiver:Listen(function(_, body) reply = body end)
            session:ListenConnected(function() session.LuaThriftSender:Send(100, require("cjson").encode {1}) end)
            session:Connect(server.host, server.port)
        end
        function GameTick(seconds) delta = seconds end
        function Outcome() return reply, delta, Tasks.name end
    )");
    Engine::RegisterEngineTypes(Base::Types());
    Binding::RegisterBindingTypes(Base::Types());
    Torvik::Network::RegisterNetworkTypes(Base::Types());
    const LogCapture log;

    AddEntry()->sessionType = Entry::SessionType::LUA;
    Entry::TestLuaScriptMgr& scripts = Entry::TestLuaScriptMgr::Instance();
    // Outcome gives nil first until the server has answered, which takes connecting, sending and
    // receiving inside frames.
    ASSERT_TRUE(StepUntil([&] { return !scripts.CallFunction("Outcome").value().at(0).IsNil(); }));
    // "[1]" is the JSON of the table sent, and 0.25 is StepUntil's frame time as handed to
    // GameTick.
    EXPECT_EQ(scripts.CallFunction("Outcome"), (Base::Value::List{"[1]", 0.25, "TestLuaScriptMgr"}));
    EXPECT_EQ(scripts.CallFunction("Missing"), std::nullopt);

    scripts.Release();
    Engine::StepFrame(0.25f);
    EXPECT_FALSE(Entry::TestLuaScriptMgr::GetMainState());
    Engine::Application::Shutdown();
    // Read after the shutdown, so errors logged while tearing down count too.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
