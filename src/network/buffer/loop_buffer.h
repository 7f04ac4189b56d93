#pragma once

#include <array>
#include <atomic>
#include <span>

#include "base/object.h"
#include "network/buffer/buffer.h"

namespace Torvik::Buffer {

/// A stretch of a ring: the bytes up to the end of the storage, then those from its start.
using Runs = std::array<std::span<char>, 2>;

/// `count` bytes from `position`, neither of which may exceed the length of the storage.
[[nodiscard]] Runs RunsOf(std::span<char> storage, int position, int count);

class LoopBuffer : public Base::Object, public IBuffer {
public:
    class LoopBufferOperator;
    class LoopBufferReadOperator;
    class LoopBufferWriteOperator;

    explicit LoopBuffer(int capacity);

    const Storage& InnerBuffer() const final { return m_buffer; }
    int Capacity() const final { return m_length - 1; }
    int UnwrittenPosition() const final { return m_writtenLimit.load(std::memory_order_acquire); }
    int UnwrittenCount() const final { return Capacity() - WrittenCount(); }
    int WrittenPosition() const final { return m_writtenPosition.load(std::memory_order_acquire); }
    int WrittenCount() const final { return Distance(WrittenPosition(), UnwrittenPosition()); }
    int ReadCount() const final { return Distance(WrittenPosition(), UnreadPosition()); }
    int UnreadPosition() const final { return m_unreadPosition.load(std::memory_order_acquire); }
    int UnreadCount() const final { return Distance(UnreadPosition(), UnwrittenPosition()); }

    void Reset() final;
    void IncreaseWritten(int count) override;
    void IncreaseRead(int count) final;
    void ClearRead() final;

    /// Both start with an empty area.
    [[nodiscard]] virtual std::shared_ptr<IBufferReadOperator> CreateBufferReadOperator();
    [[nodiscard]] virtual std::shared_ptr<IBufferWriteOperator> CreateBufferWriteOperator();

private:
    [[nodiscard]] int Distance(int from, int to) const { return to >= from ? to - from : to - from + m_length; }
    void Advance(std::atomic<int>& position, int count, int available) const;

    const int m_length;
    const Storage m_buffer;
    std::atomic<int> m_writtenPosition = 0;
    std::atomic<int> m_unreadPosition = 0;
    std::atomic<int> m_writtenLimit = 0;
};

/// A cursor belongs to one thread, and never moves the ring's own positions.
class LoopBuffer::LoopBufferOperator : public Base::Object,
                                       public virtual IBufferOperator,
                                       public virtual IBufferSeeker {
public:
    void SetBuffer(const IBuffer* buffer, int position = 0, int size = 0);
    void SetArea(int position, int size) final;

    int Position() const final { return m_position; }
    int LeftCount() const final { return m_size - m_position; }
    int Size() const final { return m_size; }
    /// Where the next byte lies in the storage.
    [[nodiscard]] int AbsolutePosition() const;
    void Seek(int position) final;
    void SeekDelta(int delta) final;

protected:
    /// The next `count` bytes. Throws unless the area has them.
    [[nodiscard]] Runs Peek(int count) const;
    /// The same, and moves past them.
    [[nodiscard]] Runs Take(int count);

private:
    Storage m_buffer;
    int m_leftLimitPosition = 0;
    int m_position = 0;
    int m_size = 0;
};

class LoopBuffer::LoopBufferReadOperator final : public LoopBufferOperator, public IBufferReadOperator {
public:
    std::string ReadBytes(int count) override;
    void ReadInto(int count, std::string& bytes) override;
    std::uint8_t ReadByte() override { return static_cast<std::uint8_t>(ReadNumber(1)); }
    std::int32_t ReadInt() override { return static_cast<std::int32_t>(ReadNumber(4)); }
    std::int16_t ReadShort() override { return static_cast<std::int16_t>(ReadNumber(2)); }

private:
    std::uint32_t ReadNumber(int width);
};

class LoopBuffer::LoopBufferWriteOperator final : public LoopBufferOperator, public IBufferWriteOperator {
public:
    void Write(std::int16_t value) override { WriteNumber(value, 2); }
    void Write(std::int32_t value) override { WriteNumber(value, 4); }
    void Write(std::string_view bytes) override;
    void Write(std::string_view bytes, int offset, int count) override;
    void Write(std::uint8_t value) override { WriteNumber(value, 1); }
    void Write(const void* address, int count) override;
    void WriteBlank(int count) override;

private:
    void WriteNumber(std::uint32_t value, int width);
};

}  // namespace Torvik::Buffer
