/*
 * Takes a session through connecting, a receive loop, sending out of a ring, and disconnecting.
 * Completions arrive on the network thread and enter through the link of the connection that
 * started them, so late ones from an ended connection do no harm to the next. Whatever changes the
 * state or raises a connection event is posted from there as a separate step. Subclasses supply
 * the socket, and its being a stream or not decides how the rings are cut up and how the
 * connection ends.
 */
#include "network/transport/general_session.h"

#include "base/log.h"
#include "core/dispatch/synchronization_context.h"
#include "network/session/exceptions.h"

namespace Torvik::Network {
namespace {

constexpr const char* kRingFull = "receive buffer is not big enough.";

}  // namespace

// The link is cut first because completions hold a bare `this`.
GeneralSession::~GeneralSession() {
    m_link->Cut();
    if (m_socket) {
        m_socket->Close();
    }
}

Socket::Completion GeneralSession::Completion(void (GeneralSession::*succeeded)(std::size_t)) {
    // The rings are captured because the system may still be using them when the session is dropped.
    return [this, succeeded, link = m_link, rings = std::pair(m_sendBuffer, m_receiveBuffer)](std::error_code error,
                                                                                              std::size_t count) {
        link->Run([&] {
            std::exception_ptr failure;
            try {
                // Thrown so that a socket error takes the same path as an exception out of
                // `succeeded`, such as a full ring or a failed parse.
                if (error) {
                    throw SocketErrorException(error);
                }
                (this->*succeeded)(count);
                return;
            } catch (const std::exception&) {
                failure = std::current_exception();
            }
            StoreException(std::move(failure));
        });
    };
}

void GeneralSession::BeginConnect(const std::string& address, int port) {
    // A send cut off by the end of the last connection may have left this true, and `Send` would
    // then never enter its loop.
    m_isSending = false;
    const EndPoint remote(address, port);
    m_socket = CreateSocket(remote.isIPv6);
    m_socket->Connect(remote, Completion(&GeneralSession::ConnectCompleted));
}

void GeneralSession::ConnectCompleted(std::size_t) {
    m_link->Post([this] { ConnectedStep(); });
}

void GeneralSession::ConnectedStep() {
    // Copied before the listeners run: if one disconnects, `RenewLink` replaces the member, and
    // the old link then keeps `Receive` from starting.
    const std::shared_ptr<Link> link = m_link;
    m_state = State::Connected;
    Base::Guarded([this] { DispatchConnect(); });
    // A listener may have ended this connection already.
    link->Run([this] { Receive(); });
}

void GeneralSession::Receive() {
    const ReceiveBuffer& ring = *m_receiveBuffer;
    // A stream can take the run up to the ring's end and fetch the rest next time. A datagram
    // needs all the free space at once, since what does not fit is lost.
    const int room = m_socket->IsStream() ? ring.UnwrittenLineCount() : ring.UnwrittenCount();
    if (room <= 0) {
        SynchronizationContext::Instance().PostNext([this, alive = weak_from_this()] {
            if (const auto pinned = alive.lock()) {
                _LogError(kRingFull);
            }
        });
        throw SessionException(kRingFull);
    }
    m_socket->Receive(ring.UnwrittenRuns(room), Completion(&GeneralSession::ReceiveCompleted));
}

void GeneralSession::ReceiveCompleted(std::size_t count) {
    // An empty datagram is no end: it adds 0 bytes and the loop goes on.
    if (count == 0 && m_socket->IsStream()) {
        m_link->Post([this] { Disconnect(); });
        return;
    }
    m_receiveBuffer->IncreaseWritten(static_cast<int>(count));
    // Parsing comes between two receives, so no receive fills the ring meanwhile. If it throws,
    // the loop stops here.
    ProcessParseMessage();
    Receive();
}

void GeneralSession::Send(int) {
    SendBuffer& ring = *m_sendBuffer;
    while (IsConnected() && m_socket && !m_isSending && ring.WrittenCount() > 0) {
        const int count = m_socket->IsStream() ? ring.WrittenLineCount() : ring.WrittenCount();
        ring.IncreaseRead(count);
        m_isSending = true;
        if (m_socket->Send(ring.WrittenRuns(count), Completion(&GeneralSession::SendCompleted))) {
            // True means that no completion will come, so the release happens here and the loop
            // may go round again. After an error the flag stays set, which ends the loop.
            ReleaseSent();
        }
    }
}

void GeneralSession::SendCompleted(std::size_t) {
    m_link->Post([this] {
        ReleaseSent();
        Send(m_sendBuffer->WrittenCount());
    });
}

void GeneralSession::ReleaseSent() {
    m_sendBuffer->ClearRead();
    m_isSending = false;
}

void GeneralSession::Disconnect() {
    if (!IsConnectingOrConnected()) {
        _LogError("already disconnected!");
        return;
    }
    // Completions of the old connection are shut out before the socket is taken away. The close
    // callback below captures the new link, so it still gets through.
    RenewLink();
    bool orderly = m_socket && m_socket->IsStream();
    try {
        BeforeDisconnect();
    } catch (const std::exception&) {
        // Shutting down fails on a socket that is not connected yet. The session then closes it
        // and reports the end within this call.
        orderly = false;
    }
    m_state = State::Disconnecting;
    if (orderly) {
        std::exchange(m_socket, nullptr)->Close([this, link = m_link] { link->Post([this] { DisconnectedStep(); }); });
    } else {
        DisconnectedStep();
    }
}

void GeneralSession::DisconnectedStep() {
    m_state = State::Disconnected;
    if (m_socket) {
        std::exchange(m_socket, nullptr)->Close();
    }
    DispatchDisconnect();
}

void GeneralSession::OnApplicationQuit() {
    // Quitting raises no disconnect event and leaves the state as it was.
    RenewLink();
    if (m_socket) {
        std::exchange(m_socket, nullptr)->Abort();
    }
}

void TCPSession::BeforeDisconnect() {
    if (m_socket) {
        m_socket->Shutdown();
    }
}

std::shared_ptr<Socket> TCPSession::CreateSocket(bool ipv6) const {
    return Socket::OpenTcp(ipv6, SO_SENDBUF, SO_RECVBUF);
}

std::shared_ptr<Socket> UDPSession::CreateSocket(bool ipv6) const {
    return Socket::OpenUdp(ipv6);
}

}  // namespace Torvik::Network
