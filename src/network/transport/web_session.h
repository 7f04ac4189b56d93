#pragma once

#include "network/session/session.h"
#include "network/transport/web_socket.h"

namespace Torvik::Network {

/// A session over plain WebSocket. `Connect` takes a host name or an address, and goes to the port *after* the one
/// given. Each frame is sent as one binary message; incoming messages are parsed as one stream.
///
/// Any failure ends the connection, so `OnException` comes with an `OnDisconnected`.
class WebSession : public Session {
public:
    WebSession() = default;
    WebSession(int sendBufferSize, int receiveBufferSize) : Session(sendBufferSize, receiveBufferSize) {}
    ~WebSession() override;

    /// Throws `AlreadyDisconnectException` unless connecting or connected.
    void Disconnect() override;

private:
    void BeginConnect(const std::string& address, int port) final;
    void Send(int length) final;

    void ConnectedStep();
    void ClosedStep();

    std::shared_ptr<WebSocket> m_webSocket;
};

}  // namespace Torvik::Network
