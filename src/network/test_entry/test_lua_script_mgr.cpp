/*
 * Hosts a Lua state for network tests. Init builds the state, binds the types and sets the search
 * roots before it runs the script, and adds the driver last. The ticks then call functions that
 * were looked up once, after the script had run. Closing undoes all this, and a later Init starts
 * afresh on the same instance.
 */
#include "network/test_entry/test_lua_script_mgr.h"

#include "base/log.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "script/host/state_setup.h"
#include "script/loader/lua_loader.h"
#include "script/script_hooks.h"

namespace Torvik::Network::Test {
namespace {

constexpr const char* kSearchRoots[] = {
    "/Lua", "/Lua/Network/Thrift", "/Lua/Network/Msg", "/Lua/Network/Utils", "/Binder/Lua",
};

/// The application's folder, or the one around it if that is a project's "Assets".
std::string ProjectFolder() {
    constexpr std::string_view kAssets = "/Assets";
    const std::string& data = Engine::CurrentHost().Folders().data;
    // With "/work/Game/Assets" this gives "/work/Game", while "/work/Game/Build" stays as it is.
    return data.ends_with(kAssets) ? data.substr(0, data.size() - kAssets.size()) : data;
}

}  // namespace

TestLuaScriptMgr& TestLuaScriptMgr::Instance() {
    static std::shared_ptr<TestLuaScriptMgr> instance;
    if (!instance) {
        // The constructor is private, so make_shared could not call it.
        instance.reset(new TestLuaScriptMgr);
        instance->RootObject();
        Engine::Application::OnShutDown() += {instance.get(), &TestLuaScriptMgr::Close};
    }
    return *instance;
}

std::shared_ptr<Binding::LuaState> TestLuaScriptMgr::State() const {
    return Base::Share(&Base::Require(m_lua, "the Lua state"));
}

Engine::SceneObject& TestLuaScriptMgr::RootObject() {
    if (!m_root) {
        m_root = Engine::Create<Engine::SceneObject>("TestLuaScriptMgr", Engine::Scene::Persistent());
        m_taskHost = m_root->AddComponent<Lua::TaskHost>();
    }
    return *m_root;
}

bool TestLuaScriptMgr::Init() {
    if (m_lua) {
        Close();
    }
    // Needed again even though Instance has made the object, because Close destroys it.
    RootObject();
    m_loader = std::make_shared<Lua::LuaLoader>();
    m_lua = std::make_shared<Binding::LuaState>();
    Lua::OpenNativeModules(*m_lua);
    Lua::OpenCJson(*m_lua);
    Bind();
    // Must be set before InitStart, which runs the script that looks for it.
    State()->Globals()->Set("Tasks", Base::ToValue(m_taskHost));
    InitStart();
    return true;
}

void TestLuaScriptMgr::Bind() {
    // Binding is the launcher's job, and the test scene need not have one.
    if (const auto& bindLua = Lua::ScriptHooks::Get().bindLua; bindLua.Empty()) {
        State()->BindTypes();
    } else {
        bindLua(*State());
    }
}

void TestLuaScriptMgr::InitStart() {
    InitLuaPath();
    Lua::InitLoader(*State());
    State()->Start();
    Start();
    StartLooper();
}

void TestLuaScriptMgr::InitLuaPath() {
    const std::string root = ProjectFolder();
    for (const char* folder : kSearchRoots) {
        State()->AddSearchRoot(root + folder);
    }
    Base::LogWarning("{}/Lua", root);
}

void TestLuaScriptMgr::Start() {
    Lua::RegisterInternalFunction(*State());
    DoFile("NetTest.lua");
    // The script defines these globals, so they can be looked up only after it has run.
    m_funcTick = State()->GetFunction("GameTick");
    m_funcLateTick = State()->GetFunction("GameLateTick");
    CallFunction("GameInit");
}

void TestLuaScriptMgr::StartLooper() {
    // Asked for first: if the script has closed the host by now, this throws before RootObject
    // could make a new object.
    const std::shared_ptr<Binding::LuaState> state = State();
    m_loop = RootObject().AddComponent<Binding::ScriptDriver>();
    m_loop->Drive(*state);
}

void TestLuaScriptMgr::Tick() {
    // The copy keeps the function alive during its own call, as the script may close the host,
    // which clears the member.
    if (const auto tick = m_funcTick) {
        tick->Call(Engine::Time::Delta());
    }
}

void TestLuaScriptMgr::LateTick() {
    if (const auto lateTick = m_funcLateTick) {
        lateTick->Call();
    }
}

std::optional<Base::Value::List> TestLuaScriptMgr::CallFunction(std::string_view name,
                                                                std::span<const Base::Value> arguments) {
    const auto function = State()->GetFunction(name);
    // No value means that there is no such function, which differs from a function that returns an
    // empty list.
    return function ? std::optional(function->CallForAll(arguments)) : std::nullopt;
}

// Each handle is emptied before what it held is torn down, so a nested call does not tear it down
// twice. The driver and the functions are let go before the state they work on.
void TestLuaScriptMgr::Close() {
    Engine::Destroy(std::exchange(m_loop, nullptr));
    Engine::Destroy(std::exchange(m_root, nullptr));
    m_funcTick = nullptr;
    m_funcLateTick = nullptr;
    if (const auto state = std::exchange(m_lua, nullptr)) {
        // Closed explicitly, because a caller further up may still hold a share of the state, and
        // dropping this one would not end it.
        state->Close();
    }
    m_loader = nullptr;
}

bool TestLuaScriptMgr::Release() {
    Close();
    return true;
}

}  // namespace Torvik::Network::Test
