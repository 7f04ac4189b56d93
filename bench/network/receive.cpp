// A million frames of 1 KiB from a loopback socket to a listener, against a bare loop that copies each body out.

#include <arpa/inet.h>

#include <cstring>
#include <thread>

#include "bench/harness.h"
#include "core/dispatch/synchronization_context.h"
#include "network/messages/message_sessions.h"
#include "network/network_manager.h"
#include "support/loopback_port.h"

namespace {

using namespace Torvik::Network;
using Testing::Descriptor;

// Has to be a multiple of kFramesPerWrite, as the server sends whole writes: 1,000,000 / 1000
// makes 1000 of them.
constexpr int kFrames = 1'000'000;
constexpr int kFramesPerWrite = 1000;
constexpr int kBodyLength = 1024;

/// Accepts one connection and writes all the frames to it.
std::jthread Serve(const Descriptor& listener) {
    // The thread keeps a reference to the listener, which therefore has to outlive it. The
    // returned jthread joins when it is destroyed.
    return std::jthread([&listener] {
        std::string frames;
        for (int i = 0; i < kFramesPerWrite; ++i) {
            // A frame is MSG_BODYLENGTH_LENGTH zero bytes, the body's length as four bytes in
            // network order, then the body. ReceiveBare reads the length back from that same
            // offset.
            const std::uint32_t length = htonl(kBodyLength);
            frames.append(Session::MSG_BODYLENGTH_LENGTH, '\0');
            frames.append(reinterpret_cast<const char*>(&length), sizeof length);
            frames.append(kBodyLength, 'x');
        }
        const Descriptor peer(accept(listener.Get(), nullptr, nullptr));
        for (int sent = 0; sent < kFrames; sent += kFramesPerWrite) {
            Testing::SendAll(peer, frames);
        }
    });
}

void ReceiveWithSession(int port) {
    const auto session = std::make_shared<TorvikSession>();
    int received = 0;
    session->LuaThriftReceiver().Listen([&](int, const std::string& body) {
        benchmark::DoNotOptimize(body.data());
        ++received;
    });
    // This loop is what ticks the session.
    NetworkManager::AttachTicker(&received);
    // Connecting comes after the listener and the ticker are in place, so that no frame can arrive
    // before there is something to count it.
    session->Connect("127.0.0.1", port);
    while (received < kFrames) {
        SynchronizationContext::Instance().Update();
        NetworkManager::Tick();
        // The sleep is part of the session's measured time, so frames have to be handled in
        // batches: at one a pass, a million of them would take over 1000 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The address of the counter is the key the ticker was attached under, so the same one has to
    // be given here.
    NetworkManager::DetachTicker(&received);
}

/// With the same system buffer as a session's.
Descriptor ConnectBare(int port) {
    Descriptor connection(socket(AF_INET, SOCK_STREAM, 0));
    // Set before connecting, because TCP agrees on its window scale during the handshake.
    setsockopt(connection.Get(), SOL_SOCKET, SO_RCVBUF, &TCPSession::SO_RECVBUF, sizeof(int));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Testing::Checked(connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return connection;
}

void ReceiveBare(int port) {
    const Descriptor connection = ConnectBare(port);
    std::vector<char> buffer(Session::DEFAULT_RECVBUFFER_SIZE);
    std::size_t held = 0;
    for (int received = 0; received < kFrames;) {
        // New bytes go after the `held` ones left from the last pass. The buffer has to be larger
        // than one frame, or an incomplete frame could fill it and leave no room for its rest.
        held += Testing::Checked(recv(connection.Get(), &buffer[held], buffer.size() - held, 0), "recv");
        std::size_t at = 0;
        while (held - at >= Session::kHeaderLength) {
            std::uint32_t length = 0;
            // Copied out with memcpy because a frame can start at any offset, where a direct
            // 32-bit read could be misaligned.
            std::memcpy(&length, &buffer[at + Session::MSG_BODYLENGTH_LENGTH], sizeof length);
            length = ntohl(length);
            // The body has not fully arrived, so the frame stays in the buffer, header included,
            // and is parsed again after the next read.
            if (held - at < Session::kHeaderLength + length) {
                break;
            }
            const std::string body(&buffer[at + Session::kHeaderLength], length);
            benchmark::DoNotOptimize(body.data());
            at += Session::kHeaderLength + length;
            ++received;
        }
        // `held` becomes the length of the unparsed tail, which is then moved to the front. The
        // two ranges can overlap, hence memmove.
        held -= at;
        std::memmove(buffer.data(), buffer.data() + at, held);
    }
}

}  // namespace

int main() {
    const Testing::LoopbackPort port;
    const Descriptor listener = port.Listen();
    const auto against = [&](void (*receive)(int)) {
        // `receive` is copied because it is a parameter that is gone once `against` returns, while
        // the port and the listener belong to main. Each run starts its own server, which is
        // joined after the receiver has returned.
        return [&, receive] {
            const std::jthread server = Serve(listener);
            receive(port.Number());
        };
    };
    return Bench::Compare("receive", 1.5, against(&ReceiveWithSession), against(&ReceiveBare));
}
