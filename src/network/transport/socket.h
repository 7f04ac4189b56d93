#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "network/buffer/loop_buffer.h"

namespace Torvik::Network {

/// A literal address and a port.
struct EndPoint {
    /// Throws `Base::FormatError` for anything but an IPv4 or IPv6 address, and `std::out_of_range` for a bad port.
    EndPoint(std::string address, int port);

    std::string address;
    std::uint16_t port;
    bool isIPv6;
};

/// An open socket whose operations return at once and complete on the network thread, also when it is closed under
/// them. The bytes of an operation must last until then. A peer that has gone never causes a signal.
class Socket {
public:
    using Completion = std::function<void(std::error_code error, std::size_t count)>;

    /// With keep-alive on. Both throw `SocketErrorException`.
    [[nodiscard]] static std::shared_ptr<Socket> OpenTcp(bool ipv6, int sendBufferSize, int receiveBufferSize);
    [[nodiscard]] static std::shared_ptr<Socket> OpenUdp(bool ipv6);

    virtual ~Socket() = default;

    /// False when each send or receive is one datagram.
    [[nodiscard]] virtual bool IsStream() const = 0;

    virtual void Connect(const EndPoint& remote, Completion done) = 0;
    /// A count of 0 is the end of a stream, or an empty datagram.
    virtual void Receive(Buffer::Runs room, Completion done) = 0;
    /// True if all of `bytes` went at once; then `done` is not called. An immediate error is reported inside the call.
    virtual bool Send(Buffer::Runs bytes, Completion done) = 0;
    /// Both directions. Throws `SocketErrorException` if there is no connection.
    virtual void Shutdown() = 0;

    // Nothing may be called after either of these.
    virtual void Close(std::function<void()> done = {}) = 0;
    /// Resets the connection, dropping what is unsent, and waits until that has been done.
    virtual void Abort() = 0;
};

}  // namespace Torvik::Network
