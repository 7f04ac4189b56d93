/*
 * Gathers the pieces of a response body in the caller's buffer and gives them to the sink as full
 * blocks. `Transfer` never asks for more than the block has room for, and flushes when the room is
 * gone, at the end of the body, and when an `HttpError` passes through. A 10-byte body with a
 * 4-byte buffer reaches the sink as 4, 4 and 2 bytes.
 */
#include "base/http_transfer.h"

#include <stdexcept>
#include <string>

#include "base/http.h"

namespace Base {
namespace {

/// Hands a block on, and starts the next.
class Blocks {
public:
    Blocks(std::span<char> buffer, const TransferSteps& steps) : m_buffer(buffer), m_steps(steps) {
        if (buffer.empty()) {
            throw std::invalid_argument("A transfer needs a buffer");
        }
    }

    [[nodiscard]] std::size_t Room() const { return m_buffer.size() - m_filled; }

    void Add(std::string_view piece) {
        // `copy` does not check the destination, so a piece must be no longer than `Room()`.
        m_filled += piece.copy(m_buffer.data() + m_filled, piece.size());
        if (m_steps.onBytes) {
            m_steps.onBytes(piece.size());
        }
    }

    /// False once the sink has had enough. What a failure leaves is not paced, since no read follows it.
    bool Flush(Transferred& result, bool paced = true) {
        if (m_filled == 0) {
            return true;
        }
        // Emptied before the sink runs: if the sink throws an `HttpError`, the flush in the
        // `catch` of `Transfer` finds nothing and does not hand the block over twice.
        const std::string_view block(m_buffer.data(), std::exchange(m_filled, 0));
        if (paced && m_steps.pace) {
            m_steps.pace(block.size());
        }
        if (!m_steps.sink(block)) {
            return false;
        }
        result.bytes += std::ssize(block);
        return true;
    }

private:
    std::span<char> m_buffer;
    const TransferSteps& m_steps;
    std::size_t m_filled = 0;
};

}  // namespace

Transferred Transfer(HttpStream& stream, std::span<char> buffer, const TransferSteps& steps, std::stop_token stop) {
    Blocks blocks(buffer, steps);
    Transferred result;
    try {
        for (;;) {
            if (stop.stop_requested()) {
                throw HttpError(HttpError::Kind::Stopped, "The transfer was stopped");
            }
            const std::string_view piece = stream.Read(blocks.Room());
            if (piece.empty()) {
                // An 8-byte body with a 4-byte buffer leaves nothing here: the sink gets no empty
                // block, and the transfer is complete.
                result.complete = blocks.Flush(result);
                return result;
            }
            blocks.Add(piece);
            if (blocks.Room() == 0 && !blocks.Flush(result)) {
                return result;
            }
        }
    } catch (const HttpError&) {
        blocks.Flush(result, false);
        throw;
    }
}

}  // namespace Base
