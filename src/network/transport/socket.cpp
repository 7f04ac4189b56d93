/*
 * Implements the socket interface over Asio with one template for TCP and UDP, and runs the thread
 * that completes its operations. Work is dispatched to that thread, except that a send first tries
 * the system call where it is made and hands over what is left. Each dispatched action and each
 * handler holds a shared pointer to the socket, so the object outlives what is under way. End
 * points are checked here too, before a socket is opened for them.
 */
#include "network/transport/socket.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>
#include <latch>

#include "base/log.h"
#include "base/text.h"
#include "network/session/exceptions.h"
#include "network/transport/network_thread.h"

namespace Torvik::Network {
namespace {

namespace Asio = boost::asio;
using ErrorCode = boost::system::error_code;

void ThrowIfFailed(const ErrorCode& error) {
    if (error) {
        throw SocketErrorException(error);
    }
}

std::array<Asio::mutable_buffer, 2> BuffersOf(const Buffer::Runs& runs) {
    return {Asio::buffer(runs[0].data(), runs[0].size()), Asio::buffer(runs[1].data(), runs[1].size())};
}

// Drops the first `count` bytes, which must not exceed both runs together. With runs of 10 and 5
// bytes and a count of 12, `first` is 10, so the first run becomes empty and the second loses 2
// and keeps 3.
Buffer::Runs Skip(const Buffer::Runs& runs, std::size_t count) {
    const std::size_t first = std::min(count, runs[0].size());
    return {runs[0].subspan(first), runs[1].subspan(count - first)};
}

/// Once set up, Asio's socket is touched on the network thread only. The two calls that act at once use the bare
/// descriptor, which stays open until their caller closes it.
template <class Protocol>
class AsioSocket final : public Socket, public std::enable_shared_from_this<AsioSocket<Protocol>> {
public:
    explicit AsioSocket(bool ipv6) : m_socket(NetworkThread()) {
        ErrorCode error;
        m_socket.open(ipv6 ? Protocol::v6() : Protocol::v4(), error);
        ThrowIfFailed(error);
        m_descriptor = m_socket.native_handle();
        // Keeps the descriptor out of programs that this process starts.
        fcntl(m_descriptor, F_SETFD, FD_CLOEXEC);
    }

    void SetOption(const auto& option) {
        ErrorCode error;
        m_socket.set_option(option, error);
        ThrowIfFailed(error);
    }

    bool IsStream() const override { return kIsStream; }

    void Connect(const EndPoint& remote, Completion done) override {
        const typename Protocol::endpoint target(Asio::ip::make_address(remote.address), remote.port);
        OnNetworkThread(
            [this, target, handler = Handler(std::move(done))] { m_socket.async_connect(target, handler); });
    }

    void Receive(Buffer::Runs room, Completion done) override {
        OnNetworkThread([this, room, handler = Handler(std::move(done))]() mutable {
            m_socket.async_receive(BuffersOf(room), std::move(handler));
        });
    }

    bool Send(Buffer::Runs bytes, Completion done) override {
        // Both runs go into one call, so a datagram that wraps round the end of the ring still
        // leaves as one.
        iovec pieces[] = {{bytes[0].data(), bytes[0].size()}, {bytes[1].data(), bytes[1].size()}};
        const msghdr message{.msg_iov = pieces, .msg_iovlen = 2};
        const ssize_t sent = sendmsg(m_descriptor, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
        // A full system buffer or an interruption is no failure: it counts as 0 bytes sent, and
        // everything goes to the network thread.
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            done({errno, std::generic_category()}, 0);
            return false;
        }
        // If 60 of 100 bytes went at once, the last 40 are left for the network thread and `done`
        // is called for those.
        const Buffer::Runs rest = Skip(bytes, std::max<ssize_t>(sent, 0));
        if (rest[0].empty() && rest[1].empty()) {
            return true;
        }
        OnNetworkThread([this, rest, handler = Handler(std::move(done))] {
            // A stream may take a part at a time, so `async_write` repeats until all is gone. A
            // datagram goes whole in a single send.
            if constexpr (kIsStream) {
                Asio::async_write(m_socket, BuffersOf(rest), handler);
            } else {
                m_socket.async_send(BuffersOf(rest), handler);
            }
        });
        return false;
    }

    void Shutdown() override {
        if (shutdown(m_descriptor, SHUT_RDWR) != 0) {
            throw SocketErrorException({errno, std::generic_category()});
        }
    }

    void Close(std::function<void()> done) override {
        OnNetworkThread([this, done = std::move(done)] {
            ErrorCode ignored;
            m_socket.close(ignored);
            if (done) {
                done();
            }
        });
    }

    void Abort() override {
        // Set past Asio, which takes back a linger time that it knows of when it closes.
        const linger none{.l_onoff = 1, .l_linger = 0};
        setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &none, sizeof none);
        // Shared with the callback because this call may return without waiting, before the
        // callback has been run or destroyed.
        const auto closed = std::make_shared<std::latch>(1);
        Close([closed] { closed->count_down(); });
        // A stopped context would not run the close, and the wait would last for ever. On the
        // network thread itself the dispatch closes in place, so the count is already 0 here.
        if (!NetworkThread().stopped()) {
            closed->wait();
        }
    }

private:
    static constexpr bool kIsStream = std::is_same_v<Protocol, Asio::ip::tcp>;

    void OnNetworkThread(auto action) {
        Asio::dispatch(NetworkThread(),
                       [self = this->shared_from_this(), action = std::move(action)]() mutable { action(); });
    }

    auto Handler(Completion done) {
        // The count has a default because a connect completes with an error alone. The end of a
        // stream is passed on as success with 0 bytes, which is how receivers recognise it.
        return [self = this->shared_from_this(), done = std::move(done)](ErrorCode error, std::size_t count = 0) {
            done(error == Asio::error::eof ? std::error_code() : std::error_code(error), count);
        };
    }

    typename Protocol::socket m_socket;
    int m_descriptor = -1;
};

}  // namespace

Asio::io_context& NetworkThread() {
    // Never destroyed: sessions that statics own close their sockets after the thread has gone.
    static auto& context = *new Asio::io_context;
    static const std::jthread thread([](std::stop_token stop) {
        // Without the guard `run` would return whenever no operation is pending.
        const auto work = Asio::make_work_guard(context);
        // Destroying the thread object at exit requests a stop and then joins. This callback is
        // what gets `run` to return, so that the join can finish.
        const std::stop_callback onStop(stop, [] { context.stop(); });
        // An exception out of a handler leaves `run`, so the loop enters it again until a stop is
        // requested.
        while (!stop.stop_requested()) {
            Base::Guarded([] { context.run(); });
        }
    });
    return context;
}

EndPoint::EndPoint(std::string text, int number) : address(std::move(text)), port(static_cast<std::uint16_t>(number)) {
    ErrorCode error;
    isIPv6 = Asio::ip::make_address(address, error).is_v6();
    // The parser reads up to the first zero byte, so an address with text hidden behind one would
    // pass without this check.
    if (error || address.find('\0') != std::string::npos) {
        throw Base::FormatError(fmt::format("\"{}\" is not an IP address", address));
    }
    // The cast keeps the low 16 bits, so 70000 became 4464 and -1 became 65535. Comparing with the
    // original number finds both.
    if (port != number) {
        throw std::out_of_range(fmt::format("{} is not a port", number));
    }
}

std::shared_ptr<Socket> Socket::OpenTcp(bool ipv6, int sendBufferSize, int receiveBufferSize) {
    const auto socket = std::make_shared<AsioSocket<Asio::ip::tcp>>(ipv6);
    socket->SetOption(Asio::socket_base::keep_alive(true));
    socket->SetOption(Asio::socket_base::send_buffer_size(sendBufferSize));
    // Set before connecting, because TCP settles its window scaling during the handshake.
    socket->SetOption(Asio::socket_base::receive_buffer_size(receiveBufferSize));
    return socket;
}

std::shared_ptr<Socket> Socket::OpenUdp(bool ipv6) {
    return std::make_shared<AsioSocket<Asio::ip::udp>>(ipv6);
}

}  // namespace Torvik::Network
