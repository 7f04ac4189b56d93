#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <tuple>
#include <vector>

#include "base/convert.h"

/// What pooled tuples and pooled notifications have in common.
namespace Framework::Detail {

/// The released records of one class, oldest first. A ring, so that cycling through it allocates nothing.
template <class Record>
class RecordPool {
public:
    /// Never destroyed, since the destructors of other statics release to it.
    [[nodiscard]] static RecordPool& Instance() {
        static auto& pool = *new RecordPool;
        return pool;
    }

    /// Null when the pool is empty.
    [[nodiscard]] std::shared_ptr<Record> Take() noexcept {
        if (m_count == 0) {
            return nullptr;
        }
        --m_count;
        return std::move(m_ring[std::exchange(m_oldest, Wrap(m_oldest + 1))]);
    }

    void Put(Record& record) { Put(std::static_pointer_cast<Record>(record.shared_from_this())); }

    /// Taking the caller's pointer spares the atomic counts of a new one.
    void Put(std::shared_ptr<Record> record) {
        if (m_count == m_ring.size()) {
            std::rotate(m_ring.begin(), m_ring.begin() + m_oldest, m_ring.end());
            m_oldest = 0;
            m_ring.resize(2 * m_count);
        }
        m_ring[Wrap(m_oldest + m_count++)] = std::move(record);
    }

private:
    [[nodiscard]] std::size_t Wrap(std::size_t index) const noexcept { return index & (m_ring.size() - 1); }

    /// Its size is a power of two.
    std::vector<std::shared_ptr<Record>> m_ring = std::vector<std::shared_ptr<Record>>(4);
    std::size_t m_oldest = 0;
    std::size_t m_count = 0;
};

/// How a record takes an item. A text comes as a view, and is copied into the room that the record already has.
template <class T>
using Parameter = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, const T&>;

/// Plain data becomes all zeros, which is not always its default: a default colour is opaque.
template <class T>
void Zero(T& item) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        item = std::bit_cast<T>(std::array<std::byte, sizeof(T)>{});
    } else {
        item = T{};
    }
}

template <class... Items>
void ZeroAll(std::tuple<Items...>& items) {
    std::apply([](Items&... item) { (Zero(item), ...); }, items);
}

/// Throws `std::out_of_range` when there is no such item.
template <std::size_t Position = 0, class... Items>
[[nodiscard]] Base::Value ItemAt(const std::tuple<Items...>& items, int index) {
    if constexpr (Position == sizeof...(Items)) {
        throw std::out_of_range("there is no item " + std::to_string(index) + " among " + std::to_string(Position));
    } else {
        return index == Position ? Base::ToValue(std::get<Position>(items)) : ItemAt<Position + 1>(items, index);
    }
}

}  // namespace Framework::Detail
