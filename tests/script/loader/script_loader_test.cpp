/*
 * Checks where script text comes from and which source wins: standalone files, asset bundles
 * listed in a catalogue, built-in resources and a development server. Tests install a small game
 * and start the host or a plain loader. They then ask for modules with require or read files
 * directly. Bundles are the shared state to watch, since they open on demand or in BundleInit and
 * must be closed again by Dispose, BundleRelease or Shutdown.
 */
#include "base/files.h"
#include "core/settings/settings.h"
#include "engine/assets/bundle.h"
#include "engine/host/preferences.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "resources/file_system/c_file_system.h"
#include "resources/manager/resource_manager.h"
#include "script/loader/host_script_loader.h"
#include "script/loader/lua_loader.h"
#include "script/script_host.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using Torvik::Lua::LuaLoader;
using Torvik::Lua::LuaScriptMgr;

using ScriptFiles = Testing::ScriptTest<Testing::ScriptHost>;

// Runs the update task to its end. The frames have no length, so the task can progress without
// game time passing.
void ReadCatalogue() {
    Engine::Task update = Framework::FileSys::CFileSystem::PreUpdate(nullptr);
    while (!update.Advance()) {
        Engine::StepFrame(0);
    }
}

// pack.json maps the folders lua and binder to asset paths with the extension .bytes, so
// lua/UI/menu/Main.lua becomes Assets/_LuaBuild/Lua/UI/menu/Main.bytes. That file starts with a
// UTF-8 byte order mark, which the loader has to drop before Lua sees the text.
const std::map<std::string, std::string> kGame = {
    {"pack.json", R"({"bundles": [
        {"name": "bundles_b_lua.engine3d", "assets": [{"from": "lua", "to": "Assets/_LuaBuild/Lua", "extension": ".bytes"}]},
        {"name": "bundles_b_binder.engine3d",
         "assets": [{"from": "binder", "to": "Assets/_LuaBuild/Binder/Lua", "extension": ".bytes"}]}]})"},
    {"lua/UI/menu/Main.lua", "\xEF\xBB\xBFreturn 'packed'"},
    {"lua/Network/Msg/login.lua", "return 'login'"},
    {"binder/binding_start.lua", "binderStarted = true"},
    {"Resources/rescue.bytes", "return 'built in'"},
};

// Bundles are not closed at once when let go, so tests step ten long frames before counting the
// open ones.
void LetUnloadsFinish() {
    for (int frame = 0; frame < 10; ++frame) {
        Engine::StepFrame(1.0f);
    }
}

TEST_F(ScriptFiles, StandaloneFilesOverrideTheCatalogueWhileAllowed) {
    Install(kGame);
    host.Init();
    const auto load = [&] {
        // Clearing the loaded entry makes require search again, so each call shows which source
        // wins at that moment.
        return Run<std::string>("package.loaded['UI.menu.Main'] = nil return require 'UI.menu.Main'");
    };
    // Init has run binding_start from the binder bundle by itself. login is found by its bare name
    // because Network/Msg is one of the search roots.
    Run("assert(binderStarted and require 'login' == 'login')");

    EXPECT_EQ(load(), "packed");
    Write("Main.lua", "return 'by file name'");
    EXPECT_EQ(load(), "by file name");
    // The file with the full dotted name comes before the one with just the last part. It holds
    // compiled code behind a byte order mark, so the mark must go from binary chunks too.
    Write("UI.menu.Main.lua", "\xEF\xBB\xBF" + Run<std::string>("return string.dump(function() return 'dotted' end)"));
    EXPECT_EQ(load(), "dotted");
    // Both standalone files are still there, but switching them off uncovers the packed one again.
    Ilvo::Settings::kScriptEnableStandalone = false;
    EXPECT_EQ(load(), "packed");

    LetUnloadsFinish();
    // The script and binder bundles stay open while the host runs, even after the unload frames.
    EXPECT_EQ(Engine::Bundle::All().size(), 2);
    host.Dispose();
    LetUnloadsFinish();
    EXPECT_TRUE(Engine::Bundle::All().empty());
}

TEST_F(ScriptFiles, WhatCannotBeLoadedIsAnErrorThatSaysWhere) {
    Install(kGame);
    const auto meta = Ilvo::ResourceManager::Instance().GetResourceFileMeta("bundles_b_lua.engine3d");
    // The bundle's bytes are replaced but its length is kept, so the size alone cannot give the
    // damage away.
    Base::WriteBytes(Base::JoinPath(device.folders.packaged, meta->remotePath()), std::string(meta->size, 'x'));
    Write("typo.lua", "\nlocal = 1");
    host.Init();

    // The message names the standalone path and the bundle path that were tried, with the dots
    // kept in the first and turned into folders in the second.
    EXPECT_THAT(ErrorOf("require 'a.b'"),
                AllOf(HasSubstr("data/lua/a.b.lua"), HasSubstr("Assets/_LuaBuild/Lua/a/b.bytes")));
    EXPECT_THAT(ErrorOf("require 'typo'"), HasSubstr("typo:2:"));
    // login is listed in the catalogue, but its bundle can't be read, and that ends as a module
    // not found.
    EXPECT_THAT(ErrorOf("require 'login'"), HasSubstr("not found"));
    host.Dispose();
}

TEST_F(ScriptFiles, TheLoaderEnvironmentHoldsForRequiredModulesUntilCleared) {
    // place is a global name, so the result tells which environment the chunk was given.
    Write("probe.lua", "return place");
    host.Init();
    // The loaded entry is cleared before each require, as an environment applies only when the
    // chunk is loaded anew. A value that is no table, the 7, leaves the second environment in
    // place, and nil removes it. DoFile ignores the environment and sees the global.
    Run(R"(
        place = "global"
        local function probeAfter(environment)
            LuaInternalFunction.SetLoaderEnv(environment)
            package.loaded.probe = nil
            return require "probe"
        end
        assert(probeAfter(nil) == "global")
        assert(probeAfter {place = "first"} == "first")
        assert(probeAfter {place = "second"} == "second")
        assert(probeAfter(7) == "second")
        assert(Torvik.Lua.LuaScriptMgr.Instance:DoFile "probe" == "global")
        assert(probeAfter(nil) == "global")
    )");
}

TEST_F(ScriptFiles, ScriptsCanAskTheOtherSources) {
    Install(kGame);
    // Standalone files asked for by name are looked up in the debug folder under the persistent
    // one.
    Base::WriteBytes(device.folders.persistent + "/debug/fix.lua", "fixed");
    host.Init();
    // Each source returns whether it found the file, then the path, then the bytes. The bundle
    // lookup ignores case: asked in lower case, it answers with the catalogue's own spelling.
    Run(R"(
        local sources = Binding.ScriptFileLoader.current.loader
        local found, path, bytes = sources:TryLoadFromResource "rescue"
        assert(found and path:find "/Resources/rescue.bytes$" and bytes == "return 'built in'")
        found, path, bytes = sources:TryLoadFromStandalone "fix.lua"
        assert(found and path:find "/debug/fix.lua$" and bytes == "fixed")
        found, path = sources:TryLoadFromAssetbundle "assets/_luabuild/lua/ui/menu/main.bytes"
        assert(found and path == "Assets/_LuaBuild/Lua/UI/menu/Main.bytes")
        assert(not sources:TryLoadFromResource "none" and not sources:TryLoadFromStandalone "none")
    )");
}

TEST_F(ScriptFiles, TheDevelopmentFetchGivesUpAtItsFirstFailure) {
    Testing::HttpServer server;
    server.Serve("lua/ui/menu.lua", {.body = "fetched"});
    Engine::Preferences::SetText("kDebugScriptNetURL", server.Url("lua"));
    // The backslash has to become a slash, as the server offers lua/ui/menu.lua.
    std::string name = "ui\\menu.lua";
    std::string bytes;
    // The address alone is not enough; the fetch also needs the enable setting made below.
    EXPECT_FALSE(Ilvo::ScriptLoader().TryLoadFromNetDebug(name, bytes));

    Engine::Preferences::SetInt("kDebugScriptNetEnable", 1);
    Ilvo::ScriptLoader loader;
#ifdef NDEBUG
    // In a build with NDEBUG the fetch stays off even when the settings ask for it.
    EXPECT_FALSE(loader.TryLoadFromNetDebug(name, bytes));
#else
    EXPECT_TRUE(loader.TryLoadFromNetDebug(name, bytes));
    EXPECT_EQ(bytes, "fetched");
    const Testing::LogCapture log;
    std::string missing = "missing.lua";
    EXPECT_FALSE(loader.TryLoadFromNetDebug(missing, bytes));
    // The same file was fetched a moment ago, but after one failure this loader no longer tries.
    // The single error below shows that the second refusal is silent.
    EXPECT_FALSE(loader.TryLoadFromNetDebug(name, bytes));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Debug模式调试脚本失败:missing.lua"));
#endif
}

TEST_F(ScriptFiles, ThePlainLoaderReadsBattleScriptsUnderTheirDigest) {
    const Testing::TempFolder scripts;
    scripts.Write("menu.lua", "menu");
    const auto loader = std::make_shared<LuaLoader>();
    loader->AddSearchRoot(scripts.Path());
    loader->AddSearchRoot("/Lua");
    // The file is named by a digest and lies in a folder named by its first two characters. No
    // file called BattleProxy exists under the roots, so the text can come only from here.
    Base::WriteBytes(device.folders.persistent + "/mise/4b/4bf14c8eb6662f0989cd85427835ae5a.dat", "battle");

    EXPECT_EQ(loader->ReadFile("menu.lua"), "menu");
    EXPECT_EQ(loader->ReadFile("BattleProxy"), "battle");
    EXPECT_EQ(loader->ReadFile("shop"), std::nullopt);
    // A path that is already absolute gets the extension and is returned without a check that the
    // file exists.
    EXPECT_EQ(loader->_FindFile("/nowhere/Battle"), "/nowhere/Battle.lua");
}

TEST_F(ScriptFiles, BundleModeShowsTheScriptBundlesInThePersistentFolder) {
    Install(kGame);
    const std::string& persistent = device.folders.persistent;
    const auto loader = std::make_shared<LuaLoader>();
    loader->AddSearchRoot(persistent + "/Binder/Lua");
    loader->AddSearchRoot(persistent + "/Lua");
    // With UseBundle off this opens nothing.
    LuaScriptMgr::BundleInit();
    EXPECT_TRUE(Engine::Bundle::All().empty());

    LuaScriptMgr::UseBundle = true;
    // Bundle mode needs the catalogue, so starting it before ReadCatalogue throws.
    EXPECT_ANY_THROW(LuaScriptMgr::BundleInit());
    ReadCatalogue();
    LuaScriptMgr::BundleInit();
    EXPECT_EQ(loader->ReadFile("binding_start"), "binderStarted = true");
    // Once the bundles are open, their files appear under the persistent folder's roots. Case does
    // not matter, and the extension may be given or left out.
    EXPECT_EQ(loader->ReadFile("NETWORK/msg/Login.lua"), "return 'login'");
    Base::WriteBytes(persistent + "/debug/binding_start", "overridden");
    // A file in the debug folder wins over the bundle, here under the bare name without an
    // extension.
    EXPECT_EQ(loader->ReadFile("binding_start"), "overridden");

    LuaScriptMgr::BundleRelease();
    EXPECT_EQ(loader->ReadFile("Network/Msg/login"), std::nullopt);
    EXPECT_TRUE(Engine::Bundle::All().empty());
}

TEST_F(ScriptFiles, TheScriptBundlesOfARunAreLetGoAtItsEnd) {
    Install(kGame);
    ReadCatalogue();
    LuaScriptMgr::UseBundle = true;
    host.Init();
    EXPECT_EQ(LuaScriptMgr::LoadLuaFromBundle(device.folders.persistent + "/Lua/Network/Msg/login.lua"),
              "return 'login'");

    // Ending the run has to let the bundles go and switch the mode off, or the next run would
    // start with files of the last one.
    Engine::Application::Shutdown();
    EXPECT_FALSE(LuaScriptMgr::UseBundle);
    EXPECT_EQ(LuaScriptMgr::LoadLuaFromBundle(device.folders.persistent + "/Lua/Network/Msg/login.lua"), std::nullopt);

    // The next run opens the bundles of its own catalogue.
    Ilvo::ResourceManager::Instance().InitInEditorMode();
    ReadCatalogue();
    LuaScriptMgr::UseBundle = true;
    host.Init();
    EXPECT_EQ(LuaScriptMgr::LoadLuaFromBundle(device.folders.persistent + "/Lua/Network/Msg/login.lua"),
              "return 'login'");
}

}  // namespace
