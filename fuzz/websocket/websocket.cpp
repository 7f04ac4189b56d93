// What a WebSocket server sends once it has accepted the upgrade: frames with any header, mask, length, fragmentation
// and control frames among them. A loopback server writes the input to the game's WebSocket session, and closes its
// side. Whatever it held, the session ends disconnected, with at most an error, and in good time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "base/digest.h"
#include "game_server.h"
#include "network/messages/message_sessions.h"

namespace Net = Torvik::Network;

namespace {

/// A listening socket on loopback, for the whole process.
int Listener() {
    static const int listener = [] {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(socket, 4) != 0) {
            std::abort();
        }
        return socket;
    }();
    return listener;
}

int ListenerPort() {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(Listener(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// The answer that accepts the upgrade asked for by `request`.
std::string Upgrade(std::string_view request) {
    constexpr std::string_view kKey = "Sec-WebSocket-Key: ";
    const std::size_t start = request.find(kKey);
    if (start == std::string_view::npos) {
        std::abort();
    }
    const std::string_view rest = request.substr(start + kKey.size());
    const std::string key = std::string(rest.substr(0, rest.find("\r\n"))) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           Base::ToBase64(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest)) + "\r\n\r\n";
}

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;  // The client has given up, which it may.
        }
        bytes.remove_prefix(sent);
    }
}

/// Accepts one client, upgrades it, sends `bytes` and closes its side, then reads until the client has closed too.
void Serve(std::string bytes) {
    const int client = accept4(Listener(), nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        std::abort();
    }
    const timeval patience{.tv_sec = 2};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    char chunk[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t read = recv(client, chunk, sizeof chunk, 0);
        if (read <= 0) {
            std::abort();
        }
        request.append(chunk, read);
    }
    SendAll(client, Upgrade(request));
    SendAll(client, bytes);
    shutdown(client, SHUT_WR);
    while (recv(client, chunk, sizeof chunk, 0) > 0) {
    }
    close(client);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::DeclareGameMessages();
    const auto session = std::make_shared<Net::TorvikWebSession>();
    Fuzz::WhiteListGameObjects(session->ThriftReceiver());
    int heard = 0;
    session->ThriftReceiver().Listen([&](const std::shared_ptr<Net::Thrift::Message>&) { ++heard; });
    session->LuaThriftReceiver().Listen([&](std::int32_t, const std::string&) { ++heard; });
    bool connected = false;
    session->ListenConnected([&] { connected = true; });

    std::jthread server(Serve, std::string(reinterpret_cast<const char*>(data), size));
    // The session goes to the port after the one that it is given.
    session->Connect("127.0.0.1", ListenerPort() - 1);
    if (!Fuzz::TickUntil([&] { return session->IsDisconnected(); }, *session, std::chrono::milliseconds(1500)) ||
        !connected) {
        std::abort();
    }
    server.join();
    session->Update();
    return 0;
}
