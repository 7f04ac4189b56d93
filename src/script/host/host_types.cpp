/*
 * Describes the script host to the type registry: the loaders that find script bytes, the switches
 * that configure the host, and the host itself. One public function calls three helpers, one for
 * each of these groups. Most entries are direct pointers to members; adapters stand in where a
 * method changes its arguments or needs a simpler signature. How an entry is registered matters:
 * constants are handed over by value, while fields and properties go in by address, so that they
 * reach the live state.
 */
#include "script/host/host_types.h"

#include "base/type_registry.h"
#include "script/host/game_lua_config.h"
#include "script/host/lua_script_mgr.h"
#include "script/host/task_host.h"
#include "script/loader/host_script_loader.h"
#include "script/loader/lua_loader.h"

namespace {

using Ilvo::HostScriptLoader;
using Ilvo::ScriptLoader;
using Torvik::Lua::GameLuaConfig;
using Torvik::Lua::LuaLoader;
using Torvik::Lua::LuaScriptMgr;

/// A script passes the name, and gets the outcome, the path that was used and the bytes.
auto ByName(bool (ScriptLoader::*tryLoad)(std::string&, std::string&)) {
    // One adapter serves all four sources, since their methods share a signature. Each
    // registration binds a different member pointer, captured by value so that it survives this
    // call.
    return [tryLoad](ScriptLoader& loader, const std::string& name, std::string& path, std::string& bytes) {
        // The loader takes the path by reference and may rewrite it, so it works on a copy and the
        // script's own name stays unchanged.
        path = name;
        return (loader.*tryLoad)(path, bytes);
    };
}

void RegisterLoaders(Base::TypeRegistry& types) {
    // This class is registered without a base, so unlike the two loaders below it is not declared
    // as a ScriptFileLoader. A script picks one source by calling its method; none of these
    // entries falls through to another.
    types.Class<ScriptLoader>("Ilvo.ScriptLoader")
        .Doc("The places that a script's bytes can come from.")
        .Constructor<>()
        .Constant("kScriptDebugNetEnable", ScriptLoader::kScriptDebugNetEnable)
        .Constant("kScriptDebugNetURL", ScriptLoader::kScriptDebugNetURL)
        .Method("TryLoadFromAssetbundle", ByName(&ScriptLoader::TryLoadFromAssetbundle))
        .Method("TryLoadFromResource", ByName(&ScriptLoader::TryLoadFromResource))
        .Method("TryLoadFromStandalone", ByName(&ScriptLoader::TryLoadFromStandalone))
        .Method("TryLoadFromNetDebug", ByName(&ScriptLoader::TryLoadFromNetDebug))
        .Method("Dispose", &ScriptLoader::Dispose);
    // The second template argument names the base class, which lets a script pass this loader
    // where a ScriptFileLoader is expected. kAssetRoot goes in as a fixed value, but
    // kStandaloneRoot by address.
    types.Class<HostScriptLoader, Binding::ScriptFileLoader>("Ilvo.HostScriptLoader")
        .Doc("Finds the game's scripts, in the standalone folder first.")
        .Constructor<>()
        .Constant("kAssetRoot", HostScriptLoader::kAssetRoot)
        .StaticProperty("kStandaloneRoot", &HostScriptLoader::kStandaloneRoot)
        .ReadOnly("loader", &HostScriptLoader::loader);
    // Shares its base with HostScriptLoader, so either can serve as the file loader.
    types.Class<LuaLoader, Binding::ScriptFileLoader>("Torvik.Lua.LuaLoader")
        .Doc("Reads scripts from real folders, without the catalogue.")
        .Constructor<>()
        .Method("LoadLuaFromBundle", &LuaLoader::LoadLuaFromBundle)
        .Method("_FindFile", &LuaLoader::_FindFile);
}

void RegisterConfig(Base::TypeRegistry& types) {
    // The four switches are registered by address, so scripts and native code share the same
    // variables. The debugger switch and its folder act when a new state is prepared, so set them
    // before that. FrameworkRoot is a property because it asks the current host for its folder,
    // which is not known at compile time.
    types.Class<GameLuaConfig>("Torvik.Lua.GameLuaConfig")
        .Doc("The switches of the script host.")
        .StaticField("useLua", &GameLuaConfig::useLua)
        .StaticField("DebugMode", &GameLuaConfig::DebugMode)
        .StaticField("openZbsDebugger", &GameLuaConfig::openZbsDebugger)
        .StaticField("debuggerFolder", &GameLuaConfig::debuggerFolder)
        .Constant("LuaByteMode", GameLuaConfig::LuaByteMode)
        .Constant("LuaBundleMode", GameLuaConfig::LuaBundleMode)
        .Constant("AppName", GameLuaConfig::AppName)
        .Constant("LuaTempDir", GameLuaConfig::LuaTempDir)
        .Constant("AssetDir", GameLuaConfig::AssetDir)
        .StaticProperty("FrameworkRoot", &GameLuaConfig::FrameworkRoot);
}

void RegisterHost(Base::TypeRegistry& types) {
    using Host = LuaScriptMgr;
    // `luaState` is read-only, but the two tick functions and `_DataMgrTbl` can be replaced from a
    // script. For use in a tool, InitInEditor comes before PostInitInEditor, the order in which
    // DataPoolProxy calls them when IsValid is false. DoFile goes through a lambda that takes just
    // the file name and passes the result on; a bare member pointer would expose every parameter,
    // as it carries no default arguments.
    types.Class<Host>("Torvik.Lua.LuaScriptMgr")
        .Doc("The script host: the game's Lua state, its loaders and its start.")
        .StaticField("UseBundle", &Host::UseBundle)
        .Constant("isX64", Host::isX64)
        .StaticProperty("Instance", &Host::Instance)
        .StaticProperty("IsValid", &Host::IsValid)
        .Static("GetMainState", &Host::GetMainState)
        .Static("GetLooper", &Host::GetLooper)
        .Static("GetX86orX64Folder", &Host::GetX86orX64Folder)
        .Static("GetByteCodeRuntimeAdditionDir", &Host::GetByteCodeRuntimeAdditionDir, {false})
        .Static("GetLuaBranch", &Host::GetLuaBranch)
        .Static("BundleInit", &Host::BundleInit)
        .Static("BundleRelease", &Host::BundleRelease)
        .Static("LoadLuaFromBundle", &Host::LoadLuaFromBundle)
        .ReadOnly("luaState", &Host::luaState)
        .Property("Func_Tick", &Host::Func_Tick)
        .Property("Func_LateTick", &Host::Func_LateTick)
        .Property("_DataMgrTbl", &Host::_DataMgrTbl)
        .Method("Init", &Host::Init)
        .Method("Bind", &Host::Bind)
        .Method("InitFunc", &Host::InitFunc)
        .Method("InitStart", &Host::InitStart)
        .Method("CoInit", &Host::CoInit)
        .Method("InitInEditor", &Host::InitInEditor)
        .Method("PostInitInEditor", &Host::PostInitInEditor)
        .Method("OpenZbsDebugger", &Host::OpenZbsDebugger)
        .Method("DoFile", [](Host& host, const std::string& fileName) { return host.DoFile(fileName); })
        .Method("CallFunction", &Host::CallFunction)
        .Method("CallFunctionLazy", &Host::CallFunctionLazy)
        .Method("LuaGC", &Host::LuaGC)
        .Method("NewTable", &Host::NewTable)
        .Method("Tick", &Host::Tick)
        .Method("LateTick", &Host::LateTick)
        .Method("GetCharID", &Host::GetCharID)
        .Method("IsNetworkFine", &Host::IsNetworkFine)
        .Method("GetData", &Host::GetData)
        .Method("Close", &Host::Close)
        .Method("Dispose", &Host::Dispose);
}

}  // namespace

void RegisterScriptHostTypes(Base::TypeRegistry& types) {
    // Registered with Engine::Component as its base, so scripts can treat it as a component. No
    // constructor is offered here.
    types.Class<Torvik::Lua::TaskHost, Engine::Component>("Torvik.Lua.TaskHost")
        .Doc("Gives the scripts' tasks a component to run on.");
    RegisterLoaders(types);
    RegisterConfig(types);
    RegisterHost(types);
}
