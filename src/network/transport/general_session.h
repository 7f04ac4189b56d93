#pragma once

#include "network/session/session.h"
#include "network/transport/socket.h"

namespace Torvik::Network {

enum class SessionType { TCP, UDP };

/// A session over a socket. `Connect` takes a literal IP address, and throws for anything else.
///
/// A failure raises `OnException` and leaves the state alone, Connecting included: the listener calls `Disconnect`.
/// When the peer closes its side the session disconnects by itself.
class GeneralSession : public Session {
public:
    ~GeneralSession() override;

    /// Frames that the system has not taken yet are dropped.
    void Disconnect() override;
    void OnApplicationQuit() override;

protected:
    using Session::Session;

    [[nodiscard]] virtual std::shared_ptr<Socket> CreateSocket(bool ipv6) const = 0;

    /// Null between connections. It changes only while no completion can reach the session.
    std::shared_ptr<Socket> m_socket;

private:
    void BeginConnect(const std::string& address, int port) final;
    void Send(int length) final;

    /// Stores the operation's error or calls `succeeded`, provided that this connection is still the session's.
    [[nodiscard]] Socket::Completion Completion(void (GeneralSession::*succeeded)(std::size_t count));
    void Receive();

    // On the network thread.
    void ConnectCompleted(std::size_t);
    void ReceiveCompleted(std::size_t count);
    void SendCompleted(std::size_t);

    // On the main thread.
    void ConnectedStep();
    void ReleaseSent();
    void DisconnectedStep();

    bool m_isSending = false;
};

class TCPSession : public GeneralSession {
public:
    /// The sizes of the system's own buffers.
    static constexpr int SO_SENDBUF = 65535;
    static constexpr int SO_RECVBUF = 65535;

    TCPSession() = default;
    TCPSession(int sendBufferSize, int receiveBufferSize) : GeneralSession(sendBufferSize, receiveBufferSize) {}

protected:
    void BeforeDisconnect() override;
    std::shared_ptr<Socket> CreateSocket(bool ipv6) const override;
};

/// A frame goes out as one datagram, shared with others only if they had to wait. Incoming datagrams are parsed as one
/// stream, so the peer should put whole frames in each.
class UDPSession : public GeneralSession {
public:
    UDPSession() = default;
    UDPSession(int sendBufferSize, int receiveBufferSize) : GeneralSession(sendBufferSize, receiveBufferSize) {}

protected:
    std::shared_ptr<Socket> CreateSocket(bool ipv6) const override;
};

}  // namespace Torvik::Network
