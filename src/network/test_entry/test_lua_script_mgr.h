#pragma once

#include "binding/lua_state.h"
#include "binding/script_driver.h"
#include "binding/script_file_loader.h"
#include "script/host/task_host.h"

namespace Torvik::Network::Test {

/// A trimmed Lua host with a state of its own, which reads plain files from the project's folder "Lua".
/// Main thread only. A script's failure comes out as `Base::ScriptError`, and a call without a state throws.
class TestLuaScriptMgr final : public Base::Object {
public:
    /// Made on first use and never replaced. It closes when the application shuts down.
    [[nodiscard]] static TestLuaScriptMgr& Instance();
    /// Null before `Init` and after `Close`, as is the driver.
    [[nodiscard]] std::shared_ptr<Binding::LuaState> luaState() const { return m_lua; }
    [[nodiscard]] static std::shared_ptr<Binding::LuaState> GetMainState() { return Instance().m_lua; }
    [[nodiscard]] static Engine::Handle<Binding::ScriptDriver> GetLooper() { return Instance().m_loop; }

    /// Runs "NetTest.lua" and calls its `GameInit`. The script finds a component for its tasks in the global `Tasks`.
    bool Init();
    /// These call `GameTick`, with the frame's length, and `GameLateTick`, if the script has them.
    void Tick();
    void LateTick();

    void DoFile(const std::string& fileName) { State()->DoFile(fileName); }
    /// Nothing if there is no such function.
    std::optional<Base::Value::List> CallFunction(std::string_view name, std::span<const Base::Value> arguments = {});
    void LuaGC() { State()->CollectGarbage(); }
    [[nodiscard]] std::shared_ptr<Binding::LuaTable> NewTable() { return State()->NewTable(); }

    void Close();
    bool Release();

private:
    TestLuaScriptMgr() = default;

    /// A share of the state, since the script that is about to run may close the host.
    [[nodiscard]] std::shared_ptr<Binding::LuaState> State() const;
    /// Makes the persistent object and its task host, unless they are there.
    Engine::SceneObject& RootObject();

    void Bind();
    void InitStart();
    void InitLuaPath();
    void Start();
    void StartLooper();

    Engine::Handle<Engine::SceneObject> m_root;
    Engine::Handle<Lua::TaskHost> m_taskHost;
    std::shared_ptr<Binding::ScriptFileLoader> m_loader;
    std::shared_ptr<Binding::LuaState> m_lua;
    Engine::Handle<Binding::ScriptDriver> m_loop;
    std::shared_ptr<Binding::LuaFunction> m_funcTick;
    std::shared_ptr<Binding::LuaFunction> m_funcLateTick;
};

}  // namespace Torvik::Network::Test
