#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "base/event.h"
#include "network/session/session_buffers.h"

namespace Torvik::Network {

enum class WebSocketState : std::uint16_t { Connecting, Open, Closing, Closed };

enum class Opcode : std::uint8_t { Cont = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

enum class CloseStatusCode : std::uint16_t {
    Normal = 1000,
    Away = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    Undefined = 1004,
    NoStatus = 1005,
    Abnormal = 1006,
    InvalidData = 1007,
    PolicyViolation = 1008,
    TooBig = 1009,
    MandatoryExtension = 1010,
    ServerError = 1011,
    TlsHandshakeFailure = 1015,
    Unknown = 65534,
};

/// A WebSocket client that receives into one ring and sends out of another. Every call returns at once, and the events
/// are raised on the network thread. Owned by a shared pointer; it keeps itself alive until `OnClose`.
class WebSocket final : public Base::Object {
public:
    /// "ws://host:port".
    explicit WebSocket(std::string address) : Address(std::move(address)) {}

    /// Before connecting. The rings are left alone from `OnClose` on.
    void SetBuffer(std::shared_ptr<ReceiveBuffer> receiveBuffer, std::shared_ptr<SendBuffer> sendBuffer);

    /// Always ends in one `OnClose`: after a failure, with `OnError` before it and the code `Abnormal`.
    void ConnectAsync();
    /// Sends the next `count` bytes of the send ring as one binary message.
    void SendAsync(int count);
    /// Sends what is queued, then closes in order. A server that takes more than three seconds over it is cut off.
    void CloseAsync();
    /// Cuts the connection without a handshake.
    void Abort();

    [[nodiscard]] WebSocketState ReadyState() const { return m_state; }

    const std::string Address;
    Base::Event<> OnOpen;
    /// With the code and the reason.
    Base::Event<std::uint16_t, const std::string&> OnClose;
    Base::Event<const std::string&> OnError;
    /// The whole of a message is in the receive ring. What a handler throws ends the connection.
    Base::Event<Opcode> OnMessage;

private:
    class Client;

    /// Passes a call to the network thread; it is dropped if there is no connection by then.
    template <class Action>
    void WithClient(Action action);
    static void Log(std::string_view message);

    std::shared_ptr<ReceiveBuffer> m_receiveBuffer;
    std::shared_ptr<SendBuffer> m_sendBuffer;
    std::atomic<WebSocketState> m_state = WebSocketState::Closed;
    /// The network thread's.
    std::shared_ptr<Client> m_client;
};

}  // namespace Torvik::Network
