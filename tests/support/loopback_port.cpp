/*
 * Reserves a port by keeping a socket bound to it that never listens, so connections are refused
 * until Listen, or another process, opens a second socket there.
 */
#include "support/loopback_port.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Testing {
namespace {

sockaddr_in Address(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

Descriptor OpenSocket() {
    return Descriptor(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket"));
}

Descriptor Bind(int port) {
    Descriptor socket = OpenSocket();
    const int on = 1;
    // Linux lets sockets share a port if all of them set this and none is listening yet. The
    // reservation and the later listener both need it.
    setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = Address(port);
    Checked(bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), "bind");
    return socket;
}

}  // namespace

// Port 0 lets the system choose; getsockname then tells which port it was.
LoopbackPort::LoopbackPort() : m_reservation(Bind(0)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Checked(getsockname(m_reservation.Get(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    m_number = ntohs(address.sin_port);
}

std::string LoopbackPort::Url(std::string_view path, std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}/{}", scheme, m_number, path.substr(path.starts_with('/') ? 1 : 0));
}

Descriptor LoopbackPort::Listen() const {
    Descriptor socket = Bind(m_number);
    Checked(listen(socket.Get(), SOMAXCONN), "listen");
    return socket;
}

bool LoopbackPort::Answers() const {
    const sockaddr_in address = Address(m_number);
    // The temporary socket closes with this statement, so a server sees a connection that ends
    // without a request.
    return connect(OpenSocket().Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace Testing
