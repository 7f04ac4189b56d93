#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A byte ring and the cursors that read and write inside it. Integers are big-endian. An operation that throws has
/// changed nothing.
namespace Torvik::Buffer {

/// More bytes were asked for than the ring, or a cursor's area, has left.
struct BufferOutOfRangeException : std::out_of_range {
    BufferOutOfRangeException() : std::out_of_range("BufferOutOfRangeException") {}
};

struct NoBufferException : std::logic_error {
    NoBufferException() : std::logic_error("NoBufferException") {}
};

/// Shared with cursors and with transfers under way, either of which may outlive the ring.
using Storage = std::shared_ptr<std::vector<char>>;

/// Going round the storage one meets the bytes that have been read, the unread ones, and the free ones:
///
///     WrittenPosition     UnreadPosition      UnwrittenPosition
///     |---- ReadCount ----|--- UnreadCount ---|--- UnwrittenCount ---|
///     |------------- WrittenCount ------------|
///
/// One thread may produce (`IncreaseWritten`) while another consumes (`IncreaseRead`, `ClearRead`).
class IBuffer {
public:
    virtual ~IBuffer() = default;

    /// One byte longer than the capacity, so that a full ring differs from an empty one.
    [[nodiscard]] virtual const Storage& InnerBuffer() const = 0;
    [[nodiscard]] virtual int Capacity() const = 0;
    [[nodiscard]] virtual int UnwrittenPosition() const = 0;
    [[nodiscard]] virtual int UnwrittenCount() const = 0;
    [[nodiscard]] virtual int WrittenPosition() const = 0;
    [[nodiscard]] virtual int WrittenCount() const = 0;
    [[nodiscard]] virtual int ReadCount() const = 0;
    [[nodiscard]] virtual int UnreadPosition() const = 0;
    [[nodiscard]] virtual int UnreadCount() const = 0;

    /// Empties the ring. Nobody may be producing or consuming.
    virtual void Reset() = 0;
    /// Commits bytes that were put at `UnwrittenPosition`.
    virtual void IncreaseWritten(int count) = 0;
    virtual void IncreaseRead(int count) = 0;
    /// Frees the bytes that have been read.
    virtual void ClearRead() = 0;
};

class IBufferOperator {
public:
    virtual ~IBufferOperator() = default;

    /// Aims at the start of `size` bytes, which may wrap. `position` is taken modulo the length of the storage.
    virtual void SetArea(int position, int size) = 0;
};

/// Positions count from the start of the area, and may equal its size.
class IBufferSeeker {
public:
    virtual ~IBufferSeeker() = default;

    [[nodiscard]] virtual int Position() const = 0;
    [[nodiscard]] virtual int LeftCount() const = 0;
    [[nodiscard]] virtual int Size() const = 0;
    virtual void Seek(int position) = 0;
    virtual void SeekDelta(int delta) = 0;
};

/// Every read advances the cursor.
class IBufferReader {
public:
    virtual ~IBufferReader() = default;

    virtual std::string ReadBytes(int count) = 0;
    /// The same, into `bytes`, whose storage it reuses.
    virtual void ReadInto(int count, std::string& bytes) = 0;
    virtual std::uint8_t ReadByte() = 0;
    virtual std::int32_t ReadInt() = 0;
    virtual std::int16_t ReadShort() = 0;
};

/// Writing a number advances the cursor. Writing a run of bytes, or blanks, does not.
class IBufferWriter {
public:
    virtual ~IBufferWriter() = default;

    virtual void Write(std::int16_t value) = 0;
    virtual void Write(std::int32_t value) = 0;
    virtual void Write(std::string_view bytes) = 0;
    virtual void Write(std::string_view bytes, int offset, int count) = 0;
    virtual void Write(std::uint8_t value) = 0;
    virtual void Write(const void* address, int count) = 0;
    virtual void WriteBlank(int count) = 0;
};

class IBufferReadOperator : public virtual IBufferOperator, public virtual IBufferSeeker, public IBufferReader {};
class IBufferWriteOperator : public virtual IBufferOperator, public virtual IBufferSeeker, public IBufferWriter {};

}  // namespace Torvik::Buffer
