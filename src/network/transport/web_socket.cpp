/*
 * Runs a WebSocket connection on the network thread, where all public calls are posted in order. A
 * client object resolves the host, connects and shakes hands, then keeps one read going that
 * copies chunks into the receive ring and raises an event at the end of each message. Sends are
 * queued as byte counts, and their bytes stay in the send ring until written. Failures,
 * cancellation and orderly closes all lead to `Finish`, which closes the socket and raises
 * `OnClose`.
 */
#include "network/transport/web_socket.h"

#include <fmt/chrono.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "network/transport/network_thread.h"

namespace Torvik::Network {
namespace {

namespace Asio = boost::asio;
namespace Ws = boost::beast::websocket;
using ErrorCode = boost::system::error_code;
using Tcp = Asio::ip::tcp;

constexpr std::size_t kChunkBytes = 8192;
constexpr std::size_t kMaskingBufferBytes = 65536;
constexpr std::chrono::seconds kCloseTimeout{3};

// The authority keeps its brackets and port for the handshake's Host field, while the resolver
// gets the bare host. The defaults stand when the address has no port or no path.
struct Uri {
    std::string authority;
    std::string host;
    std::string port = "80";
    std::string target = "/";
};

Uri ParseUri(std::string_view text) {
    constexpr std::string_view kScheme = "ws://";
    const auto invalid = [text] { return Base::FormatError(fmt::format("\"{}\" is not a WebSocket address", text)); };
    // Spaces and control bytes would break up the lines of the HTTP request. As unsigned values,
    // bytes from 128 up are not mistaken for them.
    if (!text.starts_with(kScheme) || std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' '; })) {
        throw invalid();
    }
    const std::string_view rest = text.substr(kScheme.size());
    Uri uri{.authority = std::string(rest.substr(0, rest.find('/')))};
    if (uri.authority.size() < rest.size()) {
        uri.target = rest.substr(uri.authority.size());
    }
    // An authority that ends in a bracket has no port, and its last colon belongs to the IPv6
    // address. So "[::1]" keeps port 80.
    const std::size_t colon = uri.authority.ends_with(']') ? std::string::npos : uri.authority.rfind(':');
    uri.host = Base::Trim(std::string_view(uri.authority).substr(0, colon), "[]");
    if (colon != std::string::npos) {
        uri.port = uri.authority.substr(colon + 1);
    }
    if (uri.host.empty() || !Base::TryParse<std::uint16_t>(uri.port)) {
        throw invalid();
    }
    return uri;
}

}  // namespace

/// One connection, on the network thread. It and its owner hold each other until `Finish`.
class WebSocket::Client : public std::enable_shared_from_this<Client> {
public:
    explicit Client(std::shared_ptr<WebSocket> owner) : m_owner(std::move(owner)) {
        m_stream.binary(true);
        // Beast is not to split messages itself: `SendNext` decides where a frame ends, which is
        // where the ring wraps.
        m_stream.auto_fragment(false);
        m_stream.write_buffer_bytes(kMaskingBufferBytes);
        // Runs inside a read when a control frame arrives. Noting the server's close here stops
        // further sends at once, and the timer limits how long the rest may take.
        m_stream.control_callback([this](Ws::frame_type type, boost::beast::string_view) {
            if (type == Ws::frame_type::close && !m_finished) {
                m_closeReceived = true;
                BeginClosing();
            }
        });
    }

    void Connect() {
        m_owner->m_state = WebSocketState::Connecting;
        // A malformed address is thrown inside `Attempt`, so it reaches the owner as `OnError` and
        // `OnClose`, like a failure of the network.
        Attempt([this] {
            m_uri = ParseUri(m_owner->Address);
            m_resolver.async_resolve(m_uri.host, m_uri.port, Then(&Client::Resolved));
        });
    }

    void Send(int count) {
        if (m_owner->m_state == WebSocketState::Open) {
            m_sendQueue.push_back(count);
            SendNext();
        }
    }

    // Before the handshake is done there is nothing to close in order, so the attempt is cut off.
    // When already closing, the call does nothing.
    void Close() {
        if (m_owner->m_state == WebSocketState::Connecting) {
            Abort();
        } else if (m_owner->m_state == WebSocketState::Open) {
            BeginClosing();
            // Sends the close frame now if nothing is queued or under way. Otherwise `Sent` comes
            // back to `SendNext` until the queue is empty.
            SendNext();
        }
    }

    void Abort() { Finish(CloseStatusCode::Abnormal, "The connection was cancelled"); }

private:
    /// A completion handler that goes on with `step` unless the connection has ended meanwhile.
    template <class... Results>
    std::function<void(ErrorCode, Results...)> Then(void (Client::*step)(ErrorCode, Results...)) {
        // Holding the client keeps its stream and buffers alive until the operation has completed,
        // even after `Finish` has let go of it.
        return [self = shared_from_this(), step](ErrorCode error, Results... results) {
            if (!self->m_finished) {
                self->Attempt([&] { (*self.*step)(error, results...); });
            }
        };
    }

    template <class Action>
    void Attempt(const Action& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            Base::RaiseGuarded(m_owner->OnError, failure.what());
            Finish(CloseStatusCode::Abnormal, failure.what());
        }
    }

    static void ThrowIfFailed(ErrorCode error) {
        if (error) {
            throw std::runtime_error(error.message());
        }
    }

    void Resolved(ErrorCode error, Tcp::resolver::results_type addresses) {
        ThrowIfFailed(error);
        Asio::async_connect(m_stream.next_layer(), addresses, Then(&Client::Connected));
    }

    void Connected(ErrorCode error, Tcp::endpoint) {
        ThrowIfFailed(error);
        m_stream.async_handshake(m_uri.authority, m_uri.target, Then(&Client::Opened));
    }

    void Opened(ErrorCode error) {
        ThrowIfFailed(error);
        m_owner->m_state = WebSocketState::Open;
        // Listeners hear of the opening before the first read starts, so no message can come ahead
        // of it. If one throws, `Attempt` ends the connection.
        m_owner->OnOpen();
        Receive();
    }

    void Receive() { m_stream.async_read_some(Asio::buffer(m_chunk), Then(&Client::Received)); }

    void Received(ErrorCode error, std::size_t count) {
        if (error == Ws::error::closed) {
            Closed({});
            return;
        }
        // Our own close takes the stream over, and reports how it went.
        if (error && m_closeSent) {
            return;
        }
        ThrowIfFailed(error);
        ReceiveBuffer& ring = Base::Require(m_owner->m_receiveBuffer, "the receive ring");
        ring.BufferWriteOperator().SetArea(ring.UnwrittenPosition(), ring.UnwrittenCount());
        ring.BufferWriteOperator().Write(std::string_view(m_chunk.data(), count));
        ring.IncreaseWritten(static_cast<int>(count));
        // A chunk may end in the middle of a message. One of 20000 bytes needs at least three
        // reads, such as 8192, 8192 and 3616, and the event comes after the last.
        if (m_stream.is_message_done()) {
            m_owner->OnMessage(m_stream.got_text() ? Opcode::Text : Opcode::Binary);
        }
        Receive();
    }

    /// Sends a message, or as much of it as lies before the end of the ring; after the last one, a pending close.
    void SendNext() {
        // The stream allows one write at a time, and no message may follow a close frame in either
        // direction.
        if (m_isSending || m_closeSent || m_closeReceived) {
            return;
        }
        if (!m_sendQueue.empty()) {
            const SendBuffer& ring = Base::Require(m_owner->m_sendBuffer, "the send ring");
            // With 100 bytes to send and 60 before the end of the ring, the first frame carries 60
            // and is not marked final. The next carries 40 and is, so the server sees one message.
            const int count = std::min(m_sendQueue.front(), ring.WrittenLineCount());
            m_isSending = true;
            m_stream.async_write_some(count == m_sendQueue.front(),
                                      Asio::const_buffer(ring.WrittenRuns(count)[0].data(), count),
                                      Then(&Client::Sent));
        } else if (m_owner->m_state == WebSocketState::Closing) {
            m_closeSent = true;
            m_stream.async_close({Ws::close_code::normal, "Normal Closure"}, Then(&Client::Closed));
        }
    }

    void Sent(ErrorCode error, std::size_t count) {
        // The server's close cancels a send, and is reported by the receive.
        if (m_closeReceived) {
            return;
        }
        ThrowIfFailed(error);
        m_isSending = false;
        // The write reads straight from the ring, so the space is given back only once it has
        // completed.
        m_owner->m_sendBuffer->IncreaseRead(static_cast<int>(count));
        m_owner->m_sendBuffer->ClearRead();
        m_sendQueue.front() -= static_cast<int>(count);
        if (m_sendQueue.front() == 0) {
            m_sendQueue.pop_front();
        }
        SendNext();
    }

    void BeginClosing() {
        // Either side may start the close, or both. The exchange lets the first one start the
        // timer, and a later one does not extend it.
        if (m_owner->m_state.exchange(WebSocketState::Closing) != WebSocketState::Closing) {
            m_closeTimer.expires_after(kCloseTimeout);
            m_closeTimer.async_wait(Then(&Client::CloseTimedOut));
        }
    }

    // The timer's error needs no look: it is cancelled in `Finish`, and `Then` drops what
    // completes after that. If the server's close had arrived, the end counts as orderly,
    // otherwise as a timeout.
    void CloseTimedOut(ErrorCode) { Closed(m_closeReceived ? ErrorCode() : Asio::error::timed_out); }

    void Closed(ErrorCode error) {
        ThrowIfFailed(error);
        const Ws::close_reason& close = m_stream.reason();
        // A close frame may come without a code, which is reported as `NoStatus`.
        Finish(close ? CloseStatusCode{close.code} : CloseStatusCode::NoStatus, close.reason.c_str());
    }

    /// What is under way ends with the socket, and before any later connection gets as far as using the rings.
    void Finish(CloseStatusCode code, const std::string& reason) {
        // The owner may hold the last reference, so this copy keeps the object alive to the end of
        // the call. Emptying the member also breaks the ownership cycle and lets a new connection
        // start.
        const std::shared_ptr<Client> self = std::exchange(m_owner->m_client, nullptr);
        // Set before anything is cancelled, so that handlers of the cancelled operations find it
        // and do nothing.
        m_finished = true;
        m_resolver.cancel();
        m_closeTimer.cancel();
        ErrorCode ignored;
        m_stream.next_layer().close(ignored);
        m_owner->m_state = WebSocketState::Closed;
        Base::RaiseGuarded(m_owner->OnClose, static_cast<std::uint16_t>(code), reason);
    }

    const std::shared_ptr<WebSocket> m_owner;
    Uri m_uri;
    Tcp::resolver m_resolver{NetworkThread()};
    Ws::stream<Tcp::socket, false> m_stream{NetworkThread()};
    Asio::steady_timer m_closeTimer{NetworkThread()};
    std::array<char, kChunkBytes> m_chunk;
    /// What is left to send of each message.
    std::deque<int> m_sendQueue;
    bool m_isSending = false;
    bool m_closeSent = false;
    bool m_closeReceived = false;
    bool m_finished = false;
};

void WebSocket::SetBuffer(std::shared_ptr<ReceiveBuffer> receiveBuffer, std::shared_ptr<SendBuffer> sendBuffer) {
    m_receiveBuffer = std::move(receiveBuffer);
    m_sendBuffer = std::move(sendBuffer);
}

void WebSocket::ConnectAsync() {
    Asio::post(NetworkThread(), [self = Base::Share(this)] {
        if (self->m_client) {
            self->OnError("socket is busy.");
            return;
        }
        const auto client = std::make_shared<Client>(self);
        // Stored before connecting, because a bad address ends in `Finish` within the call. Stored
        // afterwards, the dead client would stay and every later connect would find the socket
        // busy.
        self->m_client = client;
        client->Connect();
    });
}

template <class Action>
void WebSocket::WithClient(Action action) {
    Asio::post(NetworkThread(), [self = Base::Share(this), action] {
        if (const std::shared_ptr<Client> client = self->m_client) {
            action(*client);
        }
    });
}

void WebSocket::SendAsync(int count) {
    WithClient([count](Client& client) { client.Send(count); });
}

void WebSocket::CloseAsync() {
    WithClient([](Client& client) { client.Close(); });
}

void WebSocket::Abort() {
    WithClient([](Client& client) { client.Abort(); });
}

void WebSocket::Log(std::string_view message) {
    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Engine::CurrentHost().UtcNow()));
    Base::LogInfo("<color=yellow>[EngineWebSocket]</color><color=green>[T-{:03}]</color><color=red>[{:%T}]</color> {}",
                  gettid(), now, message);
}

}  // namespace Torvik::Network
