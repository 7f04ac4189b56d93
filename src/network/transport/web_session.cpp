/*
 * Runs a session over a WebSocket client that shares its two rings. Opening and closing are posted
 * through the link as steps that change the state, while errors and messages are handled inside
 * the event, on the network thread. Both an ordinary close and a failed disconnect end in
 * `ClosedStep`.
 */
#include "network/transport/web_session.h"

#include <fmt/format.h>

#include "network/session/exceptions.h"

namespace Torvik::Network {

WebSession::~WebSession() {
    m_link->Cut();
    if (m_webSocket) {
        m_webSocket->Abort();
    }
}

void WebSession::BeginConnect(const std::string& address, int port) {
    // Added in 64 bits so that the largest int does not overflow. Port 8000 becomes 8001, and
    // 65535 becomes 65536, which fails as an invalid address through `OnError`.
    m_webSocket = std::make_shared<WebSocket>(fmt::format("ws://{0}:{1}", address, std::int64_t{port} + 1));
    m_webSocket->SetBuffer(m_receiveBuffer, m_sendBuffer);
    m_webSocket->OnOpen += [this, link = m_link] { link->Post([this] { ConnectedStep(); }); };
    m_webSocket->OnError += [this, link = m_link](const std::string& text) {
        std::exception_ptr failure = std::make_exception_ptr(std::runtime_error(text));
        link->Run([&] { StoreException(std::move(failure)); });
    };
    m_webSocket->OnClose +=
        [this, link = m_link](std::uint16_t, const std::string&) { link->Post([this] { ClosedStep(); }); };
    m_webSocket->OnMessage += [this, link = m_link](Opcode) { link->Run([this] { ProcessParseMessage(); }); };
    m_webSocket->ConnectAsync();
}

void WebSession::Send(int length) {
    m_webSocket->SendAsync(length);
}

void WebSession::Disconnect() {
    if (!IsConnectingOrConnected()) {
        throw AlreadyDisconnectException();
    }
    try {
        BeforeDisconnect();
        m_state = State::Disconnecting;
        m_webSocket->CloseAsync();
    } catch (const std::exception&) {
        m_webSocket->Abort();
        ClosedStep();
    }
}

void WebSession::ConnectedStep() {
    // `Disconnect` may have run after this step was posted, and the state must not go back to
    // connected.
    if (IsConnecting()) {
        m_state = State::Connected;
        DispatchConnect();
    }
}

void WebSession::ClosedStep() {
    // After an abort the socket still raises `OnClose`. Renewing the link first keeps that from
    // reporting a second disconnect.
    RenewLink();
    m_state = State::Disconnected;
    m_webSocket = nullptr;
    DispatchDisconnect();
}

}  // namespace Torvik::Network
