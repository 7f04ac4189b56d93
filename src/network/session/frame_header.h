#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "network/buffer/buffer.h"

namespace Torvik::Network {

/// The 14 bytes in front of every body, the same both ways. Integers are big-endian.
///
///     byte   0-3   4   5            6   7                  8-9   10-13         14...
///            id    0   compression  0   last received id   0     body length   body
///
/// Only a compression of exactly 1 means that the body is raw DEFLATE. Bytes 4, 6, 8 and 9 are read past.
struct FrameHeader {
    /// Writes bytes 4 to 9 in place of the usual ones, through a cursor aimed at just those six.
    using CustomWriter = Base::Action<Buffer::IBufferWriteOperator&>;

    static constexpr int kLength = 14;
    static constexpr int kIdLength = 4;
    /// Where the body length lies.
    static constexpr int kBodyLengthOffset = 10;

    /// The header whose first byte lies at `position` of the reader's ring. The 14 bytes must be there.
    [[nodiscard]] static FrameHeader Read(Buffer::IBufferReadOperator& reader, int position);
    /// At `position` of the writer's ring, which must have 14 free bytes there. With a `custom` writer, the bytes 4 to
    /// 9 that it leaves alone keep what the ring held.
    void Write(Buffer::IBufferWriteOperator& writer, int position, const CustomWriter& custom = {}) const;

    [[nodiscard]] bool IsCompressed() const { return compression == 1; }

    std::int32_t id = 0;
    std::uint8_t compression = 0;
    std::uint8_t lastReceiveId = 0;
    std::int32_t bodyLength = 0;
};

}  // namespace Torvik::Network
