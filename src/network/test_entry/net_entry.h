#pragma once

#include "network/http/http_manager.h"
#include "network/messages/message_sessions.h"

namespace Torvik::Network::Test {

enum class SessionType { NATIVE, LUA };

/// Tries out the networking in a scene of its own, without the launcher: either connects a session to a server, or
/// leaves everything to "NetTest.lua" (see `TestLuaScriptMgr`).
class NetEntry final : public Engine::Component {
public:
    /// The native mode's.
    const std::shared_ptr<Thrift::ThriftSession> session = std::make_shared<Thrift::ThriftSession>();
    Engine::Handle<HttpManager> httpManager;
    std::string Address = "127.0.0.1";
    int Port = 9001;
    SessionType sessionType = SessionType::NATIVE;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnQuit() override;

    void InitLuaSession();
};

}  // namespace Torvik::Network::Test
