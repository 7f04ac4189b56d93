/*
 * Reads and writes the fixed header in front of each body, aiming the ring's cursor at the
 * header's 14 bytes and moving through them in order.
 */
#include "network/session/frame_header.h"

namespace Torvik::Network {
namespace {

// 10 - 4 = 6, the bytes 4 to 9.
constexpr int kReservedLength = FrameHeader::kBodyLengthOffset - FrameHeader::kIdLength;

void WriteBlank(Buffer::IBufferWriteOperator& writer, int count) {
    writer.WriteBlank(count);
    // Blanking does not move the cursor, so it is stepped on by hand.
    writer.SeekDelta(count);
}

}  // namespace

FrameHeader FrameHeader::Read(Buffer::IBufferReadOperator& reader, int position) {
    reader.SetArea(position, kLength);
    FrameHeader header;
    header.id = reader.ReadInt();
    reader.SeekDelta(1);
    header.compression = reader.ReadByte();
    reader.SeekDelta(1);
    header.lastReceiveId = reader.ReadByte();
    reader.Seek(kBodyLengthOffset);
    header.bodyLength = reader.ReadInt();
    return header;
}

void FrameHeader::Write(Buffer::IBufferWriteOperator& writer, int position, const CustomWriter& custom) const {
    writer.SetArea(position, kLength);
    writer.Write(id);
    if (custom) {
        writer.SetArea(position + kIdLength, kReservedLength);
        custom(writer);
        // The custom writer may stop anywhere in its six bytes, so the cursor is aimed anew at the
        // body length.
        writer.SetArea(position, kLength);
        writer.Seek(kBodyLengthOffset);
    } else {
        WriteBlank(writer, 1);
        writer.Write(compression);
        WriteBlank(writer, 1);
        writer.Write(lastReceiveId);
        WriteBlank(writer, 2);
    }
    writer.Write(bodyLength);
}

}  // namespace Torvik::Network
