/*
 * Checks the ring buffer's counts, its wrap and its refusals. Written and read counts move
 * separately from the bytes, which go through write and read operators placed on an area of the
 * ring.
 */
#include "network/buffer/loop_buffer.h"

#include <gmock/gmock.h>

#include <climits>

#include "network/session/session_buffers.h"

namespace {

using namespace Torvik::Buffer;
using testing::StrEq;
using testing::ThrowsMessage;

// Read bytes keep their room until ClearRead: after 10 written and 8 read, 2 are unread but 10
// still count as written. The positions fit 11 slots for a capacity of 10. Writing 5 more from
// slot 10 ends at (10 + 5) % 11 = 4, and the 7 held bytes start at slot 8, so 3 lie before the
// wrap.
TEST(LoopBuffer, ReadBytesAreHeldUntilClearedAndCountsFollowTheWrap) {
    Torvik::Network::SendBuffer ring(10);
    ring.IncreaseWritten(10);
    EXPECT_THROW(ring.IncreaseWritten(1), BufferOutOfRangeException);
    ring.IncreaseRead(8);
    EXPECT_THROW(ring.IncreaseRead(3), BufferOutOfRangeException);
    EXPECT_THROW(ring.IncreaseRead(-1), std::invalid_argument);
    EXPECT_EQ(std::tuple(ring.WrittenCount(), ring.ReadCount(), ring.UnreadCount()), std::tuple(10, 8, 2));

    ring.ClearRead();
    EXPECT_EQ(std::tuple(ring.UnwrittenCount(), ring.UnwrittenLineCount()), std::tuple(8, 1));
    ring.IncreaseWritten(5);
    EXPECT_EQ(std::tuple(ring.WrittenCount(), ring.WrittenLineCount(), ring.UnwrittenPosition()), std::tuple(7, 3, 4));

    EXPECT_THROW(LoopBuffer(0).IncreaseWritten(1), BufferOutOfRangeException);
    EXPECT_THROW(LoopBuffer(-1), std::out_of_range);
}

// Integers advance the cursor, while text and blanks do not. It stands at 6 after the int and the
// short, SeekDelta(2) moves it to 8, and "abc" lands there without moving it. The final "!" is
// left from the first write. Starts beyond the capacity wrap round.
TEST(LoopBuffer, CursorsCrossTheWrapAtEveryOffsetAndRunsDoNotAdvance) {
    LoopBuffer ring(12);
    const auto writer = ring.CreateBufferWriteOperator();
    const auto reader = ring.CreateBufferReadOperator();
    for (int start = 0; start < 30; ++start) {
        writer->SetArea(start, 12);
        writer->Write("overwritten!");
        writer->Write(std::int32_t{0x01020384});
        writer->Write(std::int16_t{-2});
        writer->WriteBlank(2);
        writer->SeekDelta(2);
        writer->Write("..abc", 2, 3);
        EXPECT_EQ(writer->Position(), 8);

        reader->SetArea(start, 12);
        EXPECT_EQ(reader->ReadInt(), 0x01020384);
        EXPECT_EQ(reader->ReadShort(), -2);
        reader->Seek(0);
        EXPECT_EQ(reader->ReadBytes(12), std::string("\1\2\3\x84\xFF\xFE\0\0abc!", 12));
    }
}

TEST(LoopBuffer, ARefusedOperationChangesNothing) {
    LoopBuffer ring(8);
    const auto writer = ring.CreateBufferWriteOperator();
    const auto reader = ring.CreateBufferReadOperator();
    writer->SetArea(7, 3);
    reader->SetArea(7, 3);

    EXPECT_THROW(writer->Write(std::int32_t{-1}), BufferOutOfRangeException);
    EXPECT_THROW(writer->Write("four"), BufferOutOfRangeException);
    EXPECT_THROW(writer->Write("ab", 1, 2), std::invalid_argument);
    // An offset of INT_MAX plus a count of 2 would overflow an int, so the range check must not
    // rely on that sum.
    EXPECT_THROW(writer->Write("ab", INT_MAX, 2), std::invalid_argument);
    EXPECT_THROW(writer->Write("ab", -1), std::invalid_argument);
    EXPECT_THROW(writer->WriteBlank(-1), std::invalid_argument);
    EXPECT_THROW(reader->ReadBytes(-1), std::invalid_argument);
    EXPECT_THROW(reader->ReadInt(), BufferOutOfRangeException);
    EXPECT_THROW(reader->Seek(4), std::out_of_range);
    EXPECT_THROW(reader->SeekDelta(-1), std::out_of_range);
    EXPECT_THAT([&] { reader->SetArea(-1, 0); }, ThrowsMessage<std::out_of_range>(StrEq("position -1 > capacity 8")));
    EXPECT_THAT([&] { reader->SetArea(0, 9); }, ThrowsMessage<std::out_of_range>(StrEq("size 9 > capacity 8")));
    EXPECT_THROW(LoopBuffer::LoopBufferReadOperator().SetArea(0, 0), NoBufferException);

    // Three zero bytes can be read only if the reader kept its area and position and no refused
    // write stored a byte.
    EXPECT_EQ(writer->Position(), 0);
    EXPECT_EQ(reader->ReadBytes(3), std::string(3, '\0'));
}

}  // namespace
