#pragma once

#include <algorithm>

#include "network/buffer/loop_buffer.h"

namespace Torvik::Network {

/// A ring with one cursor for its producer and one for its consumer.
class SessionBuffer : public Buffer::LoopBuffer {
public:
    using LoopBuffer::LoopBuffer;

    [[nodiscard]] Buffer::IBufferReadOperator& BufferReadOperator() const { return *m_reader; }
    [[nodiscard]] Buffer::IBufferWriteOperator& BufferWriteOperator() const { return *m_writer; }

    // How many of the held bytes, and of the free ones, come before the end of the storage.
    [[nodiscard]] int WrittenLineCount() const { return std::min(WrittenCount(), Capacity() + 1 - WrittenPosition()); }
    [[nodiscard]] int UnwrittenLineCount() const {
        return std::min(UnwrittenCount(), Capacity() + 1 - UnwrittenPosition());
    }

    /// The first `count` of the held bytes.
    [[nodiscard]] Buffer::Runs WrittenRuns(int count) const {
        return Buffer::RunsOf(*InnerBuffer(), WrittenPosition(), count);
    }
    /// The first `count` of the free bytes.
    [[nodiscard]] Buffer::Runs UnwrittenRuns(int count) const {
        return Buffer::RunsOf(*InnerBuffer(), UnwrittenPosition(), count);
    }

private:
    const std::shared_ptr<Buffer::IBufferReadOperator> m_reader = CreateBufferReadOperator();
    const std::shared_ptr<Buffer::IBufferWriteOperator> m_writer = CreateBufferWriteOperator();
};

struct ReceiveBuffer final : SessionBuffer {
    using SessionBuffer::SessionBuffer;
};

struct SendBuffer final : SessionBuffer {
    using SessionBuffer::SessionBuffer;
};

}  // namespace Torvik::Network
