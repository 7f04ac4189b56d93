#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string_view>

namespace Base {

class HttpStream;

/// What a transfer does with the body as it comes. Each may be empty but the sink.
struct TransferSteps {
    /// As each piece arrives from the network, before it fills a block: progress that moves smoothly.
    std::function<void(std::size_t bytes)> onBytes;
    /// Once a block is full, before the sink has it. It may wait, and should end its wait on a stop request.
    std::function<void(std::size_t bytes)> pace;
    /// Takes each block, which is valid only during the call. False ends the transfer.
    std::function<bool(std::string_view block)> sink;
};

struct Transferred {
    /// What the sink has taken.
    std::int64_t bytes = 0;
    /// The body has come to its end, and the sink has taken all of it.
    bool complete = false;
};

/// Moves the rest of a response's body to a sink, a block of `buffer.size()` bytes at a time; only the last block may
/// be shorter. The stream is read on the calling thread, with the stream's own time-outs. A body that is cut short,
/// and a stop request, hand the sink what has arrived before the stream's `HttpError` goes on.
Transferred Transfer(HttpStream& stream, std::span<char> buffer, const TransferSteps& steps, std::stop_token stop);

}  // namespace Base
