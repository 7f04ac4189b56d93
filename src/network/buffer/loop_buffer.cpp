#include "network/buffer/loop_buffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/errors.h"

namespace Torvik::Buffer {
namespace {

/// Keeps the sum of any two positions within an `int`.
constexpr int kMaxCapacity = (1 << 30) - 1;

int StorageLength(int capacity) {
    if (capacity < 0 || capacity > kMaxCapacity) {
        throw std::out_of_range("capacity");
    }
    return capacity + 1;
}

void RequireAvailable(int count, int available) {
    if (count < 0) {
        throw std::invalid_argument("count can't be negative.");
    }
    if (count > available) {
        throw BufferOutOfRangeException();
    }
}

int RequireAtMost(std::int64_t value, int most, const char* parameter) {
    if (value < 0 || value > most) {
        throw std::out_of_range(parameter);
    }
    return static_cast<int>(value);
}

template <class Cursor>
std::shared_ptr<Cursor> MakeCursor(const IBuffer& buffer) {
    auto cursor = std::make_shared<Cursor>();
    cursor->SetBuffer(&buffer);
    return cursor;
}

}  // namespace

Runs RunsOf(std::span<char> storage, int position, int count) {
    const std::size_t first = std::min<std::size_t>(count, storage.size() - position);
    return {storage.subspan(position, first), storage.first(count - first)};
}

LoopBuffer::LoopBuffer(int capacity)
    : m_length(StorageLength(capacity)), m_buffer(std::make_shared<std::vector<char>>(m_length)) {}

void LoopBuffer::Reset() {
    m_writtenPosition = 0;
    m_writtenLimit = 0;
    m_unreadPosition = 0;
}

void LoopBuffer::IncreaseWritten(int count) {
    Advance(m_writtenLimit, count, UnwrittenCount());
}

void LoopBuffer::IncreaseRead(int count) {
    Advance(m_unreadPosition, count, UnreadCount());
}

void LoopBuffer::ClearRead() {
    m_writtenPosition.store(UnreadPosition(), std::memory_order_release);
}

void LoopBuffer::Advance(std::atomic<int>& position, int count, int available) const {
    RequireAvailable(count, available);
    position.store((position.load(std::memory_order_relaxed) + count) % m_length, std::memory_order_release);
}

std::shared_ptr<IBufferReadOperator> LoopBuffer::CreateBufferReadOperator() {
    return MakeCursor<LoopBufferReadOperator>(*this);
}

std::shared_ptr<IBufferWriteOperator> LoopBuffer::CreateBufferWriteOperator() {
    return MakeCursor<LoopBufferWriteOperator>(*this);
}

void LoopBuffer::LoopBufferOperator::SetBuffer(const IBuffer* buffer, int position, int size) {
    const int capacity = Base::Require(buffer, "buffer").Capacity();
    RequireAtMost(position % (capacity + 1), capacity, "position");
    RequireAtMost(size, capacity, "size");
    m_buffer = buffer->InnerBuffer();
    SetArea(position, size);
}

void LoopBuffer::LoopBufferOperator::SetArea(int position, int size) {
    if (!m_buffer) {
        throw NoBufferException();
    }
    const int capacity = static_cast<int>(m_buffer->size()) - 1;
    const int start = position % (capacity + 1);
    if (start < 0) {
        throw std::out_of_range(fmt::format("position {0} > capacity {1}", start, capacity));
    }
    if (size < 0 || size > capacity) {
        throw std::out_of_range(fmt::format("size {0} > capacity {1}", size, capacity));
    }
    m_leftLimitPosition = start;
    m_position = 0;
    m_size = size;
}

int LoopBuffer::LoopBufferOperator::AbsolutePosition() const {
    if (!m_buffer) {
        throw NoBufferException();
    }
    return (m_leftLimitPosition + m_position) % static_cast<int>(m_buffer->size());
}

void LoopBuffer::LoopBufferOperator::Seek(int position) {
    m_position = RequireAtMost(position, m_size, "position");
}

void LoopBuffer::LoopBufferOperator::SeekDelta(int delta) {
    m_position = RequireAtMost(std::int64_t{m_position} + delta, m_size, "delta");
}

Runs LoopBuffer::LoopBufferOperator::Peek(int count) const {
    RequireAvailable(count, LeftCount());
    const int position = AbsolutePosition();
    return RunsOf(*m_buffer, position, count);
}

Runs LoopBuffer::LoopBufferOperator::Take(int count) {
    const Runs runs = Peek(count);
    m_position += count;
    return runs;
}

std::string LoopBuffer::LoopBufferReadOperator::ReadBytes(int count) {
    std::string bytes;
    ReadInto(count, bytes);
    return bytes;
}

void LoopBuffer::LoopBufferReadOperator::ReadInto(int count, std::string& bytes) {
    const auto [first, second] = Take(count);
    bytes.reserve(count);
    bytes.assign(first.data(), first.size());
    bytes.append(second.data(), second.size());
}

std::uint32_t LoopBuffer::LoopBufferReadOperator::ReadNumber(int width) {
    std::uint32_t value = 0;
    for (const std::span<char> run : Take(width)) {
        for (const unsigned char byte : run) {
            value = value << 8 | byte;
        }
    }
    return value;
}

void LoopBuffer::LoopBufferWriteOperator::WriteNumber(std::uint32_t value, int width) {
    for (const std::span<char> run : Take(width)) {
        for (char& byte : run) {
            byte = static_cast<char>(value >> (8 * --width));
        }
    }
}

void LoopBuffer::LoopBufferWriteOperator::Write(std::string_view bytes) {
    if (std::cmp_greater(bytes.size(), LeftCount())) {
        throw BufferOutOfRangeException();
    }
    Write(bytes.data(), static_cast<int>(bytes.size()));
}

void LoopBuffer::LoopBufferWriteOperator::Write(std::string_view bytes, int offset, int count) {
    if (offset < 0 || count < 0 || std::cmp_greater(std::int64_t{offset} + count, bytes.size())) {
        throw std::invalid_argument(
            fmt::format("{} bytes from offset {} are outside a source of {}", count, offset, bytes.size()));
    }
    Write(bytes.substr(offset, count));
}

void LoopBuffer::LoopBufferWriteOperator::Write(const void* address, int count) {
    const auto [first, second] = Peek(count);
    if (count > 0) {
        const char* source = &Base::Require(static_cast<const char*>(address), "address");
        std::copy_n(source, first.size(), first.data());
        std::copy_n(source + first.size(), second.size(), second.data());
    }
}

void LoopBuffer::LoopBufferWriteOperator::WriteBlank(int count) {
    for (const std::span<char> run : Peek(count)) {
        std::ranges::fill(run, '\0');
    }
}

}  // namespace Torvik::Buffer
