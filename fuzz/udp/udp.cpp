// Datagrams from a game server reach a UDP session through a real loopback socket. The input is a list of datagrams,
// each a big-endian length of two bytes and its bytes. The session's rings are small, so that datagrams wrap around the
// end of the receive ring and meet it nearly full. Whatever they hold, the session takes them or reports one failure,
// and never stops receiving without one.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game_server.h"
#include "network/messages/message_sessions.h"

namespace Net = Torvik::Network;

namespace {

constexpr int kRingBytes = 4096;

/// Objects for the white list, bytes for the rest, as a game's UDP session would have them.
class Session final : public Net::UDPSession {
public:
    Session() : UDPSession(kRingBytes, kRingBytes) {
        RegisterSender<Net::LuaThrift::LuaThriftSender>();
        Fuzz::WhiteListGameObjects(RegisterReceiver<Net::Thrift::ThriftReceiver>());
        RegisterReceiver<Net::LuaThrift::LuaThriftReceiver>();
    }

    /// Where the next datagram will land: it moves with every one that is not empty.
    [[nodiscard]] int Landing() const { return m_receiveBuffer->UnwrittenPosition(); }
};

/// The server's end, bound on loopback.
class Server {
public:
    Server() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::abort();
        }
        port = ntohs(address.sin_port);
        const timeval patience{.tv_sec = 2};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    Server(const Server&) = delete;
    ~Server() { close(m_socket); }

    /// Waits for the client's first datagram, which tells where it is.
    void AwaitClient() {
        char byte;
        socklen_t length = sizeof m_client;
        if (recvfrom(m_socket, &byte, 1, MSG_TRUNC, reinterpret_cast<sockaddr*>(&m_client), &length) < 0) {
            std::abort();
        }
    }

    void Send(std::span<const std::uint8_t> datagram) const {
        if (sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&m_client),
                   sizeof m_client) != static_cast<ssize_t>(datagram.size())) {
            std::abort();
        }
    }

    int port = 0;

private:
    const int m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in m_client{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::DeclareGameMessages();
    Server server;
    const auto session = std::make_shared<Session>();
    bool failed = false;
    session->ListenExcepition([&](const std::exception&) { failed = true; });
    session->GetReceiver<Net::Thrift::ThriftReceiver>().Listen([](const std::shared_ptr<Net::Thrift::Message>&) {});
    session->GetReceiver<Net::LuaThrift::LuaThriftReceiver>().Listen([](std::int32_t, const std::string&) {});
    session->Connect("127.0.0.1", server.port);
    if (!Fuzz::TickUntil([&] { return session->IsConnected(); }, *session, std::chrono::seconds(2))) {
        std::abort();
    }
    session->GetSender<Net::LuaThrift::LuaThriftSender>().Send(1, "hello");
    server.AwaitClient();

    std::span<const std::uint8_t> input(data, size);
    while (input.size() >= 2 && !failed) {
        const std::size_t length = std::min<std::size_t>(input[0] << 8 | input[1], input.size() - 2);
        const std::span<const std::uint8_t> datagram = input.subspan(2, length);
        input = input.subspan(2 + length);
        const int before = session->Landing();
        server.Send(datagram);
        // An empty datagram moves nothing, so it gets a moment; any other one is taken, or refused with an error.
        const bool moved =
            Fuzz::TickUntil([&] { return session->Landing() != before || failed; }, *session,
                            datagram.empty() ? std::chrono::milliseconds(2) : std::chrono::milliseconds(500));
        if (!moved && !datagram.empty()) {
            std::abort();
        }
    }
    session->Disconnect();
    session->Update();
    return 0;
}
