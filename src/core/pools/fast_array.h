#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Ilvo {

/// A growable array that can remove in constant time, for lists that are walked by index while they change. Its
/// storage doubles and never shrinks. A bad index throws `std::out_of_range`.
template <class T>
class FastArray {
public:
    static constexpr int kMinSize = 16;

    explicit FastArray(int capacity = kMinSize) : m_data(std::max(capacity, 1)) {}

    [[nodiscard]] int Length() const noexcept { return m_length; }
    [[nodiscard]] int Capacity() const noexcept { return static_cast<int>(m_data.size()); }
    [[nodiscard]] auto begin() const noexcept { return m_data.begin(); }
    [[nodiscard]] auto end() const noexcept { return m_data.begin() + m_length; }

    /// Any slot of the storage may be read; those past the length are empty.
    [[nodiscard]] const T& operator[](int index) const { return m_data.at(index); }

    void Set(int index, T value) {
        Check(index, "operator[] out of size");
        m_data[index] = std::move(value);
    }

    void Add(T value) {
        if (m_length == Capacity()) {
            m_data.resize(2 * m_data.size());
        }
        m_data[m_length++] = std::move(value);
    }

    /// Keeps the order of the rest.
    void RemoveAt(int index) {
        Check(index, "RemoveAt out of size!");
        std::rotate(m_data.begin() + index, m_data.begin() + index + 1, m_data.begin() + m_length);
        DropLast();
    }

    /// Puts the last element in its place.
    void RemoveSwapBackAt(int index) {
        Check(index, "RemoveSwapBackAt out of size!");
        std::swap(m_data[index], m_data[m_length - 1]);
        DropLast();
    }

    // Each removes the first equal element (for pointers and handles, the same object) and tells whether there was one.
    bool Remove(const T& value) { return RemoveFirst(value, &FastArray::RemoveAt); }
    bool RemoveSwapBack(const T& value) { return RemoveFirst(value, &FastArray::RemoveSwapBackAt); }

private:
    void Check(int index, const char* complaint) const {
        if (index < 0 || index >= m_length) {
            throw std::out_of_range(complaint);
        }
    }

    void DropLast() { [[maybe_unused]] const T leaving = std::exchange(m_data[--m_length], T{}); }

    bool RemoveFirst(const T& value, void (FastArray::*removeAt)(int)) {
        const auto found = std::find(begin(), end(), value);
        if (found == end()) {
            return false;
        }
        (this->*removeAt)(static_cast<int>(found - begin()));
        return true;
    }

    std::vector<T> m_data;
    int m_length = 0;
};

}  // namespace Ilvo
