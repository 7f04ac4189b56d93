/*
 * Checks the object that owns the Lua state: its start in one go or over several frames, calls to
 * scripts by name, and its end. Tests write script files, start the host with Init, InitInEditor
 * or CoInit, and then look from both sides, through the host and through Lua run in its state.
 * InitFunc is a separate step, and until it has run the character id reads "none". The last group
 * uses a fixture whose state is already started and compares assert reports from Lua and from
 * native code.
 */
#include "core/logging/c_logger.h"
#include "core/settings/settings.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "resources/paths/asset_path_consts.h"
#include "script/host/game_lua_config.h"
#include "script/script_hooks.h"
#include "script/script_host.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Torvik::Lua::GameLuaConfig;
using Torvik::Lua::LuaScriptMgr;
using Torvik::Lua::ScriptHooks;

using LuaHost = Testing::ScriptTest<Testing::ScriptHost>;

TEST_F(LuaHost, InitReportsTheFunnelAroundTheBindAndLeavesADrivenState) {
    // Copies of the process-wide hooks, put back at the end because the handlers added below
    // capture steps by reference.
    const auto bindLua = ScriptHooks::Get().bindLua;
    const auto gameLogEventStart = ScriptHooks::Get().gameLogEventStart;
    std::vector<std::string> steps;
    ScriptHooks::Get().bindLua += [&](Binding::LuaState&) { steps.push_back("bind"); };
    ScriptHooks::Get().gameLogEventStart += [&](auto& id, auto& name) { steps.push_back(id + " " + name); };
    Ilvo::Settings::kResourceEnableLuaEncrypt = true;
    EXPECT_FALSE(LuaScriptMgr::IsValid());

    host.Init();

    // The texts end in an invisible zero-width space, which is part of what is compared. The
    // "bind" between the two Bind messages shows that the binding hook runs inside that step.
    EXPECT_THAT(
        steps, ElementsAre("10030001_10_15 LuaScriptMgr.Init Start\u200B",
                           "10030001_10_16 LuaScriptMgr.Bind Start\u200B", "bind",
                           "10030001_10_17 LuaScriptMgr.Bind End\u200B", "10030001_10_18 LuaScriptMgr.Init End\u200B"));
    EXPECT_THAT(
        Binding::ScriptFileLoader::Current().SearchRoots(),
        ElementsAre("/Lua/x64/?.lua", "/Lua/x64/Network/?.lua", "/Lua/x64/Network/Thrift/?.lua",
                    "/Lua/x64/Network/Msg/?.lua", "/Binder/x64/Lua/?.lua", "/Lua/x64/Network/Handlers/message/?.lua"));
    // Lua 5.1 starts with four package loaders, so five means the host added one. It sits second,
    // right after the preload lookup and ahead of the ordinary file search.
    Run(R"(
        for name in ("pb lpeg bit socket.core libluabitwise libluabpack liblualongnumber cjson cjson.safe"):gmatch "%S+" do
            assert(package.loaded[name], name)
        end
        assert(#package.loaders == 5 and package.loaders[2]("a.b"):find "no asset")
        Frame.onUpdate:Add(function() frames = (frames or 0) + 1 error "boom" end)
    )");
    const Testing::LogCapture log;
    Engine::StepFrame(0.1f);
    Engine::StepFrame(0.1f);
    EXPECT_EQ(Run<int>("return frames"), 2);
    EXPECT_EQ(log.Count("test:6: boom"), 2);

    // The hooks belong to the process, and these handlers hold this test's locals.
    ScriptHooks::Get().bindLua = bindLua;
    ScriptHooks::Get().gameLogEventStart = gameLogEventStart;
}

TEST_F(LuaHost, CallsFilesAndFunctionsByName) {
    Write("startup.lua", "game = {Swap = function(a, b) return b, a end} game_character_id = 42 return 'ready'");
    Write("broken.lua", "\nerror 'no luck'");
    // Before Init there is no Lua state to run the file in.
    EXPECT_THROW(host.DoFile("startup.lua"), Base::NullError);
    host.Init();

    EXPECT_EQ(host.DoFile<std::string>("startup.lua"), "ready");
    EXPECT_THAT([&] { host.DoFile("broken.lua"); },
                ThrowsMessage<Base::ScriptError>(HasSubstr("broken.lua:2: no luck")));
    EXPECT_EQ(host.CallFunctionLazy("game.Swap", Base::Value::List{1, "x"}), (Base::Value::List{"x", 1}));
    // A name that leads to no function is an empty result and not an error, unlike a file that
    // fails.
    EXPECT_EQ(host.CallFunctionLazy("game.Missing"), std::nullopt);
    Run("assert(Torvik.Lua.LuaScriptMgr.Instance:CallFunctionLazy('game.Swap', 1, 2)[1] == 2)");

    // startup.lua has already set the id to the number 42, but the host does not read it until
    // InitFunc; then it comes back as text.
    EXPECT_EQ(host.GetCharID(), "none");
    host.InitFunc();
    EXPECT_EQ(host.GetCharID(), "42");
}

TEST_F(LuaHost, ScriptsChooseTheStandardSoundsWhileTheyRun) {
    host.Init();
    Run("UISound = {BGM_HOME = 'home.ogg'}");
    // BGM_HOME is found in the script's table, while BGM_LOGIN is not there and keeps its built-in
    // path.
    EXPECT_EQ(CAssetPathConsts::BGM_HOME(), "home.ogg");
    EXPECT_EQ(CAssetPathConsts::BGM_LOGIN(), CAssetPathConsts::BGM_LOGIN.builtIn);
    host.Dispose();
    // With the Lua state gone the script's choice is gone too, so nothing may hold on to it past
    // Dispose.
    EXPECT_EQ(CAssetPathConsts::BGM_HOME(), CAssetPathConsts::BGM_HOME.builtIn);
}

TEST_F(LuaHost, AScriptMayDisposeOfItsOwnHost) {
    // The string call after Dispose needs a working Lua state, so the state has to last until the
    // running script has returned.
    Write("quit.lua", "Torvik.Lua.LuaScriptMgr.Instance:Dispose() return ('still here'):upper()");
    host.Init();
    host.InitFunc();
    Run("Frame.onUpdate:Add(function() Torvik.Lua.LuaScriptMgr.Instance:DoFile 'quit' end)");

    Engine::StepFrame(0.1f);
    // The handler ran in the frame before and disposed of the host. This frame shows that it is
    // not called into a closed state.
    Engine::StepFrame(0.1f);

    EXPECT_FALSE(LuaScriptMgr::IsValid());
    EXPECT_FALSE(Engine::SceneObject::Find("LuaScriptMgr"));
    EXPECT_EQ(host.GetCharID(), "none");
    // A second Dispose on a host that is already down must do nothing.
    host.Dispose();
}

TEST_F(LuaHost, TheSynchronousStartCallsMainOnlyWhileLuaIsInUse) {
    Write("Main.lua", "function Main() game_character_id = 'main' end");
    // Both rounds use the same host, so this also shows that it can start again after Dispose.
    for (const bool useLua : {false, true}) {
        GameLuaConfig::useLua = useLua;
        host.InitInEditor();
        host.InitStart();
        EXPECT_EQ(host.GetCharID(), useLua ? "main" : "none");
        host.Dispose();
    }
}

TEST_F(LuaHost, TheResumableStartRunsTenStepsOneToAFrame) {
    // Eleven functions are defined, Main0 to Main10, but the start calls ten, so a 10 at the end
    // of the id would mean one step too many.
    Write("Main.lua", R"(
        game_character_id = ""
        for i = 0, 10 do _G["Main" .. i] = function() game_character_id = game_character_id .. i end end
    )");
    int frame = 0;
    std::map<int, float> progress;
    // Keyed by frame, so two reports in one frame would overwrite each other and the map would
    // hold fewer than ten entries.
    ScriptHooks::Get().startProgress += [&](float share) { progress[frame] = share; };

    Engine::Task start = host.CoInit();
    // Advance returns true once the task is done. The limit keeps a start that never ends from
    // hanging the test.
    for (; !start.Advance(); ++frame) {
        ASSERT_LT(frame, 100);
        Engine::StepFrame(0.1f);
    }

    EXPECT_EQ(host.GetCharID(), "0123456789");
    // Checked before the lookups below, since operator[] would add an entry for a frame without a
    // report.
    EXPECT_EQ(progress.size(), 10);
    EXPECT_FLOAT_EQ(progress[7], 0.75f);
    // From frame 7 to frame 16 is ten frames, one for each step, and the share grows by just
    // 0.00315 over them.
    EXPECT_FLOAT_EQ(progress[16], 0.75315f);
    EXPECT_EQ(frame, 18);
}

TEST_F(LuaHost, AFailedFetchOfTheNetworkManagerIsTriedAgain) {
    host.Init();
    // Asks three times while the Lua side is built up: first without UIFacade, then with a manager
    // that lacks IsFine, then complete. A failure must not be remembered, or the third would fail
    // too.
    const auto ask = [&] { return host.IsNetworkFine(); };
    EXPECT_THAT(ask, ThrowsMessage<Base::ScriptError>("Get Lua Network Manager Failed."));
    Run("managers = {NetworkMgr = {fine = true}} UIFacade = {Get = function(name) return managers[name] end}");
    EXPECT_THAT(ask, ThrowsMessage<Base::ScriptError>("Get Lua Function NetworkManager->IsFine Failed."));
    Run("function managers.NetworkMgr:IsFine() return self.fine end");
    EXPECT_TRUE(ask());
    // With UIFacade gone a new fetch would fail, so the answer comes from the manager kept since
    // the success. Its field is still read afresh, which turns the answer to false.
    Run("managers.NetworkMgr.fine = false UIFacade = nil");
    EXPECT_FALSE(ask());
}

TEST_F(LuaHost, DataTablesAreKeptOnlyOnceFound) {
    host.Init();
    const Testing::LogCapture log;
    // No data manager is set yet, so this gives null and logs one error.
    EXPECT_EQ(host.GetData("bag"), nullptr);
    EXPECT_EQ(log.Errors().size(), 1);
    // The host puts the character id, still "none", in front of the caller's arguments, giving
    // "none 7 x". The first nil is not kept, so bag is found once it exists. After that the found
    // table is kept, and the last call succeeds although the name no longer leads to it.
    Run(R"(
        local host, tables = Torvik.Lua.LuaScriptMgr.Instance, {}
        host._DataMgrTbl = {GetDBWithName = function(_, name) return tables[name] end}
        assert(host:GetData "bag" == nil)
        tables.bag = {GetData = function(_, ...) return {...} end}
        assert(table.concat(host:GetData("bag", 7, "x"), " ") == "none 7 x")
        tables.bag = nil
        assert(#host:GetData "bag" == 1)
    )");
}

TEST_F(LuaHost, TheDebuggersAddressIsDataAndNeverCode) {
    const Testing::TempFolder debugger;
    debugger.Write("attach.lua", "return require 'mime.core' and DebugServerIp");
    // Pasted into Lua source between single quotes, this text would close the string and assign
    // hacked.
    const std::string address = "x' hacked = '1";
    host.Init();
    host.OpenZbsDebugger(address);
    // Without a debugger folder the call leaves the global unset.
    Run("assert(DebugServerIp == nil)");

    GameLuaConfig::debuggerFolder = debugger.Path();
    host.OpenZbsDebugger(address);
    // attach is found in the debugger's folder and returns the address it was given, unchanged,
    // with hacked still nil.
    EXPECT_EQ(Run<std::string>("assert(hacked == nil) return require 'attach'"), address);
}

}  // namespace

namespace {

using Started = Testing::ScriptTest<>;

TEST_F(Started, AnAssertFromAScriptLogsItsTracebackAndOneFromNativeCodeItsOwnFrames) {
    Ilvo::Settings::kBattleLogger = true;
    const Testing::LogCapture log;
    Run(R"(
        local function check(hp)
            Framework.Log.CLogger.Assert(hp > 0, "hp {0}", hp)
            Framework.Log.CLogger.Assert(hp > 0)
        end
        check(0)
    )");
    Framework::Log::CLogger::Assert(false);

    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3U);
    for (const std::string& fromScript : {errors[0], errors[1]}) {
        EXPECT_THAT(fromScript, testing::AllOf(HasSubstr("stack traceback:"), HasSubstr("in function 'check'"),
                                               HasSubstr("test:6: in main chunk")));
        // _ZN begins a mangled C++ name, so its absence shows that no raw native frames are mixed
        // into a script's report.
        EXPECT_THAT(fromScript, testing::Not(HasSubstr("_ZN")));
    }
    EXPECT_THAT(errors[0], testing::StartsWith("Assert failed! hp 0\n"));
    EXPECT_THAT(errors[2], testing::StartsWith("Assert failed!  no assert detail, stacktrace is :"));
    EXPECT_THAT(errors[2], testing::Not(HasSubstr("stack traceback:")));
    // The frames of the logger itself are left out, so the list begins nearer the code that
    // asserted.
    EXPECT_THAT(errors[2], testing::Not(HasSubstr("Framework::Log::")));
    EXPECT_THAT(errors[2], testing::Not(HasSubstr("_ZN")));
    // A frame of the program's own, by its name.
    EXPECT_THAT(errors[2], HasSubstr("\ntesting::Test::Run()"));
}

}  // namespace
