#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "binding/lua_state.h"
#include "binding/script_driver.h"
#include "binding/script_file_loader.h"

namespace Torvik::Lua {

/// Owns the application's one Lua state, and is the door from native code into the scripts. Main thread only.
///
/// The usual start is `Init`, `DoFile("startup.lua")` and `InitFunc`. What it needs of the launcher, the analytics and
/// the loading screen goes out through `ScriptHooks`. A script's failure comes out of any call as `Base::ScriptError`,
/// and a call that needs the state while there is none throws `Base::NullError`.
class LuaScriptMgr : public Base::Object {
public:
    using Arguments = std::span<const Base::Value>;
    using Table = std::shared_ptr<Binding::LuaTable>;
    using Function = std::shared_ptr<Binding::LuaFunction>;

    /// Bundle mode, to be chosen before `Init`: the two script bundles are held open, for a `LuaLoader` to read.
    static inline bool UseBundle = false;
    static constexpr bool isX64 = sizeof(void*) != 4;

    /// Made on first use and never replaced. It disposes of itself when the application shuts down.
    [[nodiscard]] static LuaScriptMgr& Instance();
    /// There is an instance, and it has a state. Makes nothing.
    [[nodiscard]] static bool IsValid();

    /// Null before the start and after `Close`, as is the driver.
    [[nodiscard]] const std::shared_ptr<Binding::LuaState>& luaState() const noexcept { return m_lua; }
    [[nodiscard]] static std::shared_ptr<Binding::LuaState> GetMainState() { return Instance().m_lua; }
    [[nodiscard]] static Engine::Handle<Binding::ScriptDriver> GetLooper() { return Instance().m_loop; }

    /// "/x64" or "/x32" while scripts are shipped as byte code, which depends on the pointer size; else empty.
    [[nodiscard]] static std::string GetX86orX64Folder();
    [[nodiscard]] static std::string GetByteCodeRuntimeAdditionDir(bool = false) { return GetX86orX64Folder(); }
    [[nodiscard]] static std::string GetLuaBranch() { return {}; }

    // Starting.

    /// Makes a state, in place of any other, and readies it for the first script.
    void Init();
    void Bind();
    /// Once the first script has run: from now on `GetCharID` asks the scripts.
    void InitFunc();
    /// For a state that has only been made and bound: readies it, runs "Main.lua" and calls `Main`.
    void InitStart();
    /// The whole start, a step to a frame: it runs "Main.lua" and calls `Main0` to `Main9`.
    Engine::Task CoInit();
    /// For tools. The first makes a state, unless there is one; the second readies it, without bindings or driver.
    void InitInEditor();
    void PostInitInEditor() { ReadyState(); }
    /// Sets the global `DebugServerIp` and lets scripts `require` the debugger. Only warns if that is not installed.
    void OpenZbsDebugger(const std::string& address);

    // Bundle mode. Outside it the first two do nothing.

    static void BundleInit();
    static void BundleRelease();
    /// See `ScriptBundles::Read`.
    [[nodiscard]] static std::optional<std::string> LoadLuaFromBundle(const std::string& filePath);

    // Calling the scripts.

    /// Gives the chunk's first result.
    Base::Value DoFile(const std::string& fileName);
    template <class T>
    [[nodiscard]] T DoFile(const std::string& fileName) {
        return Base::FromValue<T>(DoFile(fileName));
    }

    /// `name` may be dotted. A function that is missing is logged, and has no list of results.
    void CallFunction(std::string_view name, Arguments arguments = {}) { CallFunctionLazy(name, arguments); }
    std::optional<Base::Value::List> CallFunctionLazy(std::string_view name, Arguments arguments = {});

    void LuaGC() { State()->CollectGarbage(); }
    [[nodiscard]] Table NewTable() { return State()->NewTable(); }

    /// For whoever wants to drive the scripts by hand: the host neither sets these functions nor calls them by itself.
    Function Func_Tick;
    Function Func_LateTick;
    void Tick();
    void LateTick();

    /// "none" before `InitFunc`; after it the global `game_character_id`, which may be nil.
    [[nodiscard]] std::optional<std::string> GetCharID() const;
    /// Asks the scripts' network manager. Throws while they have none.
    [[nodiscard]] bool IsNetworkFine();

    /// The scripts' data manager, for them to set. It answers `GetDBWithName`.
    Table _DataMgrTbl;
    /// The current character's record in a data table, under the further `keys`. Null if there is none.
    [[nodiscard]] Table GetData(const std::string& tableName, Arguments keys = {});

    // Ending. A script may call either; the state then goes once that script has returned.

    void Close();
    /// Closes the state, if there is one, and lets the script bundles go.
    virtual void Dispose();

protected:
    LuaScriptMgr() = default;

    /// Replaces the file loader.
    virtual Binding::ScriptFileLoader& InitLuaFileUtils();
    void OpenLuaSocket();
    /// A table that was found is kept; one that was not is asked for again.
    [[nodiscard]] Table GetDB(const std::string& tableName);

private:
    /// What has been fetched from the state, and must go with it.
    struct Fetched {
        Table globals;
        Table networkManager;
        Function isFine;
        Base::StringMap<Table> dataTables;
    };

    /// A share of the state, since the script that is about to run may close the host.
    [[nodiscard]] std::shared_ptr<Binding::LuaState> State() const;
    /// Makes the persistent object that carries the driver, unless it is there.
    Engine::SceneObject& RootObject();

    void NewState();
    void CloseState();
    void OpenLibs();
    /// Search roots, module loader and the binding layer's own start.
    void ReadyState();
    void InitLuaPath();
    void StartLooper();
    void StartMain();
    void CallEntryPoint(const std::string& name);
    Engine::Task CoInitStart();
    Engine::Task CoStartMain();

    std::shared_ptr<Binding::ScriptFileLoader> m_loader;
    std::shared_ptr<Binding::LuaState> m_lua;
    Engine::Handle<Engine::SceneObject> m_root;
    Engine::Handle<Binding::ScriptDriver> m_loop;
    Fetched m_fetched;
};

}  // namespace Torvik::Lua
