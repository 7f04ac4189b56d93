/*
 * Creates, starts, drives and tears down the single Lua state behind the host. The start paths
 * share one order: file loader, state, native modules, bindings, search roots, module loader,
 * driver, and only then scripts; they differ in how many frames they take and in who runs the
 * first script. Calls into scripts go through State(), which hands out a share, so a script can
 * close the host while it is still running. What was fetched from a state is cached in m_fetched
 * and dropped by CloseState before that state is closed.
 */
#include "script/host/lua_script_mgr.h"

#include <lua.hpp>

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "binding/modules/native_modules.h"
#include "core/logging/stack_trace.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "resources/resource_hooks.h"
#include "script/data/data_pool_proxy.h"
#include "script/host/game_lua_config.h"
#include "script/host/state_setup.h"
#include "script/loader/host_script_loader.h"
#include "script/loader/script_bundles.h"
#include "script/script_hooks.h"

namespace Torvik::Lua {
namespace {

using Base::Value;

/// The hole takes the byte-code folder.
constexpr std::string_view kSearchRoots[] = {
    "/Lua{}",
    "/Lua{}/Network",
    "/Lua{}/Network/Thrift",
    "/Lua{}/Network/Msg",
    "/Binder{}/Lua",
    "/Lua{}/Network/Handlers/message",
};

// Scripts may switch the host to bundles; the next start in the same process begins as a new process would, and opens
// the bundles of its own catalogue. They are closed here since the host's disposal, which may come later, looks at the
// mode.
const bool kModeResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        ScriptBundles::Close();
        LuaScriptMgr::UseBundle = false;
    },
    true);

constexpr const char* kMainScript = "Main.lua";
constexpr int kMainSteps = 10;

// Built on the first call, so it does not depend on the order of static initialisation. IsValid
// reads it directly and so can answer without making an instance.
std::shared_ptr<LuaScriptMgr>& Slot() {
    static std::shared_ptr<LuaScriptMgr> instance;
    return instance;
}

/// The analytics know these steps by names that end in a zero-width space.
void ReportFunnelStep(const std::string& id, const std::string& name) {
    ScriptHooks::Get().gameLogEventStart(id, name + "\u200B");
}

/// From the innermost frame of a script, where native code has been called from one; empty where none is running.
std::string RunningScriptTraceback() {
    // IsValid has to be asked before GetMainState, which would otherwise create the host just to
    // find that it has no state.
    if (!Base::IsMainThread() || !LuaScriptMgr::IsValid()) {
        return {};
    }
    std::string traceback;
    LuaScriptMgr::GetMainState()->Protect([&](lua_State* lua) {
        lua_Debug frame{};
        // Level 0 is the innermost frame. A native function has the current line -1, so the first
        // positive line belongs to a script: when a script calls a native function that logs,
        // level 0 is skipped and the traceback begins at level 1.
        for (int level = 0; lua_getstack(lua, level, &frame) != 0; ++level) {
            lua_getinfo(lua, "l", &frame);
            if (frame.currentline > 0) {
                luaL_traceback(lua, lua, nullptr, level);
                // Copied into a string of its own, since Lua's pointer is good only while the
                // value stays on the stack.
                traceback = lua_tostring(lua, -1);
                return;
            }
        }
    });
    return traceback;
}

// Each step adds 0.00035, so the bar goes from 0.75 after step 0 to 0.75315 after step 9.
float ProgressAfterMainStep(int step) {
    return 0.75f + static_cast<float>(step) * 0.07f * 0.005f;
}

/// Null for anything but a table.
LuaScriptMgr::Table AsTable(const Value& value) {
    return Base::Share(Base::Cast<Binding::LuaTable>(value.GetObject()));
}

// Keeps nil apart from an empty string, which comes back as a present but empty text.
std::optional<std::string> TextOrNothing(const Value& value) {
    return value.IsNil() ? std::nullopt : std::optional(value.ToString());
}

// The hook stays set when the state is closed, so a null state is an expected case here. It gives
// the same empty answer as a missing `UISound` table or a missing key.
std::optional<std::string> FindScriptSound(const std::string& key) {
    const auto state = LuaScriptMgr::GetMainState();
    const LuaScriptMgr::Table sounds = state ? state->GetTable("UISound") : nullptr;
    return sounds ? TextOrNothing(sounds->Get(key)) : std::nullopt;
}

}  // namespace

LuaScriptMgr& LuaScriptMgr::Instance() {
    std::shared_ptr<LuaScriptMgr>& instance = Slot();
    // Runs once, because the slot is never emptied afterwards, and so Dispose is subscribed only
    // once. The constructor is protected, which rules out std::make_shared.
    if (!instance) {
        instance.reset(new LuaScriptMgr);
        instance->RootObject();
        Engine::Application::OnShutDown() += {instance.get(), &LuaScriptMgr::Dispose};
    }
    return *instance;
}

bool LuaScriptMgr::IsValid() {
    return Slot() && Slot()->m_lua;
}

std::string LuaScriptMgr::GetX86orX64Folder() {
    if (!Ilvo::Settings::kResourceEnableLuaEncrypt) {
        return {};
    }
    return isX64 ? "/x64" : "/x32";
}

// Callers here use the result unchecked, since a missing state throws at this point. The returned
// temporary lives to the end of the caller's full expression and so keeps the state through the
// call made on it.
std::shared_ptr<Binding::LuaState> LuaScriptMgr::State() const {
    return Base::Share(&Base::Require(m_lua, "the Lua state"));
}

// Close destroys the object and empties the handle, so a start after a Close gets a new one from
// here.
Engine::SceneObject& LuaScriptMgr::RootObject() {
    if (!m_root) {
        m_root = Engine::Create<Engine::SceneObject>("LuaScriptMgr", Engine::Scene::Persistent());
    }
    return *m_root;
}

// Does its work within one frame and runs no script itself. RegisterInternalFunction has to be
// done before the caller runs the first one, or that script would find no `LuaInternalFunction`.
void LuaScriptMgr::Init() {
    ReportFunnelStep("10030001_10_15", "LuaScriptMgr.Init Start");
    Framework::Log::ScriptTracebackSource() = &RunningScriptTraceback;
    // The resources' hooks are emptied at every shutdown, and this host outlives them.
    Ilvo::ResourceHooks::Get().findScriptSound = &FindScriptSound;
    NewState();
    ReportFunnelStep("10030001_10_16", "LuaScriptMgr.Bind Start");
    Bind();
    ReportFunnelStep("10030001_10_17", "LuaScriptMgr.Bind End");
    BundleInit();
    ReadyState();
    StartLooper();
    RegisterInternalFunction(*State());
    ReportFunnelStep("10030001_10_18", "LuaScriptMgr.Init End");
}

void LuaScriptMgr::InitStart() {
    BundleInit();
    ReadyState();
    StartLooper();
    StartMain();
}

void LuaScriptMgr::InitInEditor() {
    if (!m_lua) {
        NewState();
    }
}

// Control returns to the engine at each await, so other code can run between the steps. With
// `useLua` off the state is made and bound, but it gets no search roots, module loader or driver.
Engine::Task LuaScriptMgr::CoInit() {
    NewState();
    Bind();
    co_await Engine::NextFrame{};
    if (GameLuaConfig::useLua) {
        co_await CoInitStart();
    }
    co_await Engine::NextFrame{};
}

// Takes the steps of ReadyState apart, in the same order, with frames between them. State() is
// asked again after each await instead of being held, so if the host is closed in between, the
// next step throws and does not carry on with a closed state.
Engine::Task LuaScriptMgr::CoInitStart() {
    BundleInit();
    co_await Engine::NextFrame{};
    InitLuaPath();
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    InitLoader(*State());
    co_await Engine::NextFrame{};
    State()->Start();
    co_await Engine::NextFrame{};
    StartLooper();
    co_await CoStartMain();
}

Engine::Task LuaScriptMgr::CoStartMain() {
    RegisterInternalFunction(*State());
    co_await Engine::NextFrame{};
    DoFile(kMainScript);
    // Calls `Main0` to `Main9`, one a frame, and reports progress only after a step has returned.
    // A step that the script does not define throws and ends the sequence, so InitFunc is not
    // reached.
    for (int step = 0; step < kMainSteps; ++step) {
        CallEntryPoint(fmt::format("Main{}", step));
        ScriptHooks::Get().startProgress(ProgressAfterMainStep(step));
        co_await Engine::NextFrame{};
    }
    // Comes last, so GetCharID still answers "none" while the ten steps run.
    InitFunc();
}

// The old loader is disposed explicitly, because dropping this pointer would not end it while
// someone else held a share.
Binding::ScriptFileLoader& LuaScriptMgr::InitLuaFileUtils() {
    if (m_loader) {
        m_loader->Dispose();
    }
    m_loader = std::make_shared<Ilvo::HostScriptLoader>();
    return *m_loader;
}

// The old state and everything fetched from it go before the new one is stored, so handles of two
// states never mix in the cache. OpenLibs has to follow the assignment, as it reaches the state
// through State().
void LuaScriptMgr::NewState() {
    InitLuaFileUtils();
    CloseState();
    m_lua = std::make_shared<Binding::LuaState>();
    OpenLibs();
}

void LuaScriptMgr::OpenLibs() {
    OpenNativeModules(*State());
    if (GameLuaConfig::openZbsDebugger) {
        OpenZbsDebugger("localhost");
    }
    OpenCJson(*State());
}

// The folder is checked before anything is changed, so a missing debugger leaves the state as it
// was.
void LuaScriptMgr::OpenZbsDebugger(const std::string& address) {
    if (!Base::FolderExists(GameLuaConfig::debuggerFolder)) {
        Base::LogWarning("The remote Lua debugger is not installed, or its folder \"{}\" is wrong",
                         GameLuaConfig::debuggerFolder);
        return;
    }
    OpenLuaSocket();
    // Made absolute, so that a later change of the working directory does not move the search.
    const std::string folder = std::filesystem::absolute(GameLuaConfig::debuggerFolder);
    State()->AddSearchRoot(folder);
    // The host's file loader looks for its roots in the catalogue only, so Lua's own searcher is told as well.
    const Table package = State()->GetTable("package");
    // Entries of `package.path` are separated by semicolons and tried in order. The folder is
    // appended, so existing entries win: "./?.lua" becomes "./?.lua;", followed by the folder and
    // "/?.lua".
    const std::string path = Base::Require(package, "package").Get("path").AsText();
    package->Set("path", path + ";" + Base::JoinPath(folder, "?.lua"));
    State()->Globals()->Set("DebugServerIp", address);
}

void LuaScriptMgr::OpenLuaSocket() {
    State()->Protect([](lua_State* lua) {
        Binding::PreloadNativeModule(lua, "socket.core");
        Binding::PreloadNativeModule(lua, "mime.core");
    });
}

void LuaScriptMgr::Bind() {
    ScriptHooks::Get().bindLua(*State());
}

void LuaScriptMgr::BundleInit() {
    if (UseBundle) {
        ScriptBundles::Open();
    }
}

// Looks at the mode as it is now, not as it was when the bundles were opened. UseBundle must
// therefore stay set until they have been released.
void LuaScriptMgr::BundleRelease() {
    if (UseBundle) {
        ScriptBundles::Close();
    }
}

std::optional<std::string> LuaScriptMgr::LoadLuaFromBundle(const std::string& filePath) {
    return ScriptBundles::Read(filePath);
}

// By the time Start runs, `require` can already find files: the roots are known and the searcher
// is in place.
void LuaScriptMgr::ReadyState() {
    InitLuaPath();
    InitLoader(*State());
    State()->Start();
}

void LuaScriptMgr::InitLuaPath() {
    const std::string byteCodeFolder = GetByteCodeRuntimeAdditionDir();
    // With "/x64" in the hole, "/Lua{}/Network" becomes "/Lua/x64/Network"; with an empty folder
    // it is "/Lua/Network".
    for (const std::string_view root : kSearchRoots) {
        State()->AddSearchRoot(fmt::format(fmt::runtime(root), byteCodeFolder));
    }
}

// A repeated start keeps the component that is there and hands it the new state, so no second
// driver is added to the object.
void LuaScriptMgr::StartLooper() {
    if (!m_loop) {
        m_loop = RootObject().AddComponent<Binding::ScriptDriver>();
    }
    m_loop->Drive(*State());
}

// "Main.lua" is run even with `useLua` off. In that case `Main` is not called and the globals are
// not fetched, so GetCharID goes on answering "none".
void LuaScriptMgr::StartMain() {
    RegisterInternalFunction(*State());
    DoFile(kMainScript);
    if (GameLuaConfig::useLua) {
        CallEntryPoint("Main");
        InitFunc();
    }
}

// A missing entry point is an error here, unlike in CallFunctionLazy, because the start cannot go
// on without it.
void LuaScriptMgr::CallEntryPoint(const std::string& name) {
    const Function entry = State()->Globals()->FindFunction(name);
    if (!entry) {
        throw Base::ScriptError(fmt::format("{} defines no function '{}'", kMainScript, name));
    }
    entry->Call();
}

void LuaScriptMgr::InitFunc() {
    // The presence of this table is also what tells GetCharID that the scripts have started.
    m_fetched.globals = State()->GetTable("_G");
}

Value LuaScriptMgr::DoFile(const std::string& fileName) {
    return State()->DoFile(fileName);
}

// No value means that the function is missing; an empty list means that it ran and returned
// nothing.
std::optional<Value::List> LuaScriptMgr::CallFunctionLazy(std::string_view name, Arguments arguments) {
    const Function function = State()->GetFunction(name);
    return function ? std::optional(function->CallForAll(arguments)) : std::nullopt;
}

void LuaScriptMgr::Tick() {
    // The local copy keeps the function alive during its own call, even if the script clears
    // Func_Tick or closes the host. LateTick does the same.
    if (const Function tick = Func_Tick) {
        tick->Call(Engine::Time::Delta());
    }
}

void LuaScriptMgr::LateTick() {
    if (const Function lateTick = Func_LateTick) {
        lateTick->Call();
    }
}

// Only the globals table is cached. The id is read anew on each call, so a change of character
// shows at once.
std::optional<std::string> LuaScriptMgr::GetCharID() const {
    const Table globals = m_fetched.globals;
    return globals ? TextOrNothing(globals->Get("game_character_id")) : "none";
}

bool LuaScriptMgr::IsNetworkFine() {
    // A failed lookup leaves null in the cache, so the next call tries again. A manager that was
    // found is kept until the state closes, even if the scripts replace theirs.
    if (!m_fetched.networkManager) {
        const Function get = State()->GetFunction("UIFacade.Get");
        m_fetched.networkManager = get ? AsTable(get->Call<Value>("NetworkMgr")) : nullptr;
    }
    // Held locally, since the script call below may close the host and empty m_fetched.
    const Table manager = m_fetched.networkManager;
    if (!manager) {
        throw Base::ScriptError("Get Lua Network Manager Failed.");
    }
    if (!m_fetched.isFine) {
        m_fetched.isFine = manager->FindFunction("IsFine");
    }
    const Function isFine = m_fetched.isFine;
    if (!isFine) {
        throw Base::ScriptError("Get Lua Function NetworkManager->IsFine Failed.");
    }
    // The manager is passed as the first argument, as `manager:IsFine()` would do in Lua. A nil
    // result counts as false.
    return isFine->Call<std::optional<bool>>(manager).value_or(false);
}

LuaScriptMgr::Table LuaScriptMgr::GetDB(const std::string& tableName) {
    if (const auto known = m_fetched.dataTables.find(tableName); known != m_fetched.dataTables.end()) {
        return known->second;
    }
    const Table manager = _DataMgrTbl;
    if (!manager) {
        Base::LogError("Cannot get the data table '{}': the scripts have set no data manager", tableName);
        return nullptr;
    }
    const Table table = AsTable(manager->CallMethod<Value>("GetDBWithName", tableName));
    // The assignment happens only for a table that was found. Storing null would make the lookup
    // above return it as known from then on.
    return table ? m_fetched.dataTables[tableName] = table : nullptr;
}

LuaScriptMgr::Table LuaScriptMgr::GetData(const std::string& tableName, Arguments keys) {
    const Table table = GetDB(tableName);
    if (!table) {
        return nullptr;
    }
    // The table goes first, as `self`, then the character id, then the keys. Before InitFunc, a
    // single key 5 gives `GetData(table, "none", 5)`. A result that is not a table comes back as
    // null.
    Value::List arguments{Base::ToValue(table), Base::ToValue(GetCharID())};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    const Function getData = table->FindFunction("GetData");
    return AsTable(Base::Require(getData, "the data table's GetData").CallWith(arguments));
}

void LuaScriptMgr::CloseState() {
    // The data pool's queries and rows are the closing state's functions and tables.
    if (DataPoolProxy::IsValid()) {
        DataPoolProxy::Instance().Clear();
    }
    // These handles refer to objects inside the state, so they are released while it is still
    // open.
    m_fetched = {};
    _DataMgrTbl = nullptr;
    Func_Tick = nullptr;
    Func_LateTick = nullptr;
    // m_lua is emptied before the close begins, so whatever runs during it finds IsValid false,
    // and a nested CloseState has no state left to close.
    if (const auto state = std::exchange(m_lua, nullptr)) {
        state->Close();
    }
}

// The state goes first, then the driver's handle, the object that carries the driver, and last the
// loader through which scripts were read. Open bundles are left alone; Dispose releases them.
void LuaScriptMgr::Close() {
    CloseState();
    m_loop = nullptr;
    Engine::Destroy(std::exchange(m_root, nullptr));
    if (const auto loader = std::exchange(m_loader, nullptr)) {
        loader->Dispose();
    }
}

// Does nothing without a state, so the call at shutdown has no effect after an earlier Dispose.
void LuaScriptMgr::Dispose() {
    if (m_lua) {
        Close();
        BundleRelease();
    }
}

}  // namespace Torvik::Lua
