/*
 * Drives the networking of a test scene from the component's callbacks. Enabling it attaches the
 * ticker, and the start either connects the native session or brings up the Lua host, as the
 * session type says.
 */
#include "network/test_entry/net_entry.h"

#include "core/dispatch/synchronization_context.h"
#include "network/network_manager.h"
#include "network/test_entry/test_lua_script_mgr.h"

namespace Torvik::Network::Test {

void NetEntry::OnEnable() {
    NetworkManager::AttachTicker(this);
}

void NetEntry::OnDisable() {
    NetworkManager::DetachTicker(this);
}

void NetEntry::Start() {
    httpManager = &HttpManager::Instance();
    if (sessionType == SessionType::LUA) {
        InitLuaSession();
    } else {
        session->Connect(Address, Port);
    }
}

void NetEntry::InitLuaSession() {
    TestLuaScriptMgr::Instance().Init();
}

void NetEntry::Update() {
    // There is no launcher to do this, and no session would get past Connecting.
    SynchronizationContext::Instance().Update();
    if (sessionType == SessionType::LUA) {
        TestLuaScriptMgr::Instance().Tick();
    }
    // Comes last, so the steps posted by connections and the script's own tick have already run in
    // this frame.
    NetworkManager::Tick();
}

void NetEntry::LateUpdate() {
    if (sessionType == SessionType::LUA) {
        TestLuaScriptMgr::Instance().LateTick();
    }
}

void NetEntry::OnQuit() {
    NetworkManager::OnApplicationQuit();
}

}  // namespace Torvik::Network::Test
