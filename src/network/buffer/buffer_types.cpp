#include "network/buffer/buffer_types.h"

#include "network/buffer/loop_buffer.h"

namespace Torvik::Buffer {

void RegisterBufferTypes(Base::TypeRegistry& types) {
    using Base::Select;
    using Cursor = LoopBuffer::LoopBufferOperator;
    using Reader = LoopBuffer::LoopBufferReadOperator;
    using Writer = LoopBuffer::LoopBufferWriteOperator;

    types.Class<LoopBuffer>("Torvik.Buffer.LoopBuffer")
        .Doc("A ring of bytes that a session sends from or receives into.")
        .Constructor<int>()
        .ReadOnly("Capacity", &LoopBuffer::Capacity)
        .ReadOnly("UnwrittenPosition", &LoopBuffer::UnwrittenPosition)
        .ReadOnly("UnwrittenCount", &LoopBuffer::UnwrittenCount)
        .ReadOnly("WrittenPosition", &LoopBuffer::WrittenPosition)
        .ReadOnly("WrittenCount", &LoopBuffer::WrittenCount)
        .ReadOnly("ReadCount", &LoopBuffer::ReadCount)
        .ReadOnly("UnreadPosition", &LoopBuffer::UnreadPosition)
        .ReadOnly("UnreadCount", &LoopBuffer::UnreadCount)
        .Method("Reset", &LoopBuffer::Reset)
        .Method("IncreaseWritten", &LoopBuffer::IncreaseWritten)
        .Method("IncreaseRead", &LoopBuffer::IncreaseRead)
        .Method("ClearRead", &LoopBuffer::ClearRead)
        .Method("CreateBufferReadOperator", &LoopBuffer::CreateBufferReadOperator)
        .Method("CreateBufferWriteOperator", &LoopBuffer::CreateBufferWriteOperator);

    types.Class<Cursor>("Torvik.Buffer.LoopBuffer.LoopBufferOperator")
        .Doc("A cursor into a ring of bytes; the base of the reader and the writer.")
        .ReadOnly("Position", &Cursor::Position)
        .ReadOnly("LeftCount", &Cursor::LeftCount)
        .ReadOnly("Size", &Cursor::Size)
        .ReadOnly("AbsolutePosition", &Cursor::AbsolutePosition)
        .Method("SetBuffer", &Cursor::SetBuffer, {0, 0})
        .Method("SetArea", &Cursor::SetArea)
        .Method("Seek", &Cursor::Seek)
        .Method("SeekDelta", &Cursor::SeekDelta);

    types.Class<Reader, Cursor>("Torvik.Buffer.LoopBuffer.LoopBufferReadOperator")
        .Doc("Reads numbers and bytes from a ring.")
        .Method("ReadBytes", &Reader::ReadBytes)
        .Method("ReadByte", &Reader::ReadByte)
        .Method("ReadShort", &Reader::ReadShort)
        .Method("ReadInt", &Reader::ReadInt);

    // A script's number has no width, so each width has a name. There is no writing from an address.
    types.Class<Writer, Cursor>("Torvik.Buffer.LoopBuffer.LoopBufferWriteOperator")
        .Doc("Writes numbers and bytes into a ring.")
        .Method("Write", Select<void(std::string_view)>(&Writer::Write))
        .Method("Write", Select<void(std::string_view, int, int)>(&Writer::Write))
        .Method("WriteByte", Select<void(std::uint8_t)>(&Writer::Write))
        .Method("WriteShort", Select<void(std::int16_t)>(&Writer::Write))
        .Method("WriteInt", Select<void(std::int32_t)>(&Writer::Write))
        .Method("WriteBlank", &Writer::WriteBlank);
}

}  // namespace Torvik::Buffer
