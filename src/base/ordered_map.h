#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Base {

/// Lets a container keyed by `std::string` be searched with a `std::string_view`.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

/// The same for short names that are looked up in every frame, where the standard hash costs more than the text: it
/// reads eight bytes at a time, the last word overlapping the one before.
struct NameHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const noexcept {
        const char* at = text.data();
        const std::size_t length = text.size();
        std::uint64_t hash = Mix(length ^ kSeed);
        if (length >= 8) {
            for (std::size_t offset = 0; offset + 8 < length; offset += 8) {
                hash = Mix(hash ^ Load<std::uint64_t>(at + offset));
            }
            return Mix(hash ^ Load<std::uint64_t>(at + length - 8));
        }
        if (length >= 4) {
            return Mix(hash ^ (std::uint64_t{Load<std::uint32_t>(at)} << 32 | Load<std::uint32_t>(at + length - 4)));
        }
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < length; ++i) {
            word = word << 8 | static_cast<unsigned char>(at[i]);
        }
        return Mix(hash ^ word);
    }

private:
    static constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15;

    /// Folds the two halves of a full product, so that every bit of the input reaches every bit of the result.
    static std::uint64_t Mix(std::uint64_t value) noexcept {
        const unsigned __int128 product = static_cast<unsigned __int128>(value ^ kSeed) * 0xbf58476d1ce4e5b9;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    template <class Word>
    static Word Load(const char* at) noexcept {
        Word word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
};

/// For text keys whose order does not matter.
template <class Mapped>
using StringMap = std::unordered_map<std::string, Mapped, StringHash, std::equal_to<>>;

/// For names that a frame looks up many times, such as those of notifications.
template <class Mapped>
using NameMap = std::unordered_map<std::string, Mapped, NameHash, std::equal_to<>>;

/// What `OrderedMap` and `OrderedSet` share: entries in insertion order, found and erased in constant time. Only
/// erasing an entry invalidates iterators and references, and only those to that entry.
template <class Key, class Entry>
class OrderedTable {
public:
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;
    /// Text keys are indexed by views of the entries' own texts.
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedTable() = default;
    OrderedTable(std::initializer_list<Entry> entries) { InsertAll(entries); }
    OrderedTable(const OrderedTable& other) { InsertAll(other); }
    OrderedTable(OrderedTable&&) noexcept = default;
    OrderedTable& operator=(OrderedTable other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    [[nodiscard]] iterator begin() noexcept { return m_entries.begin(); }
    [[nodiscard]] iterator end() noexcept { return m_entries.end(); }
    [[nodiscard]] const_iterator begin() const noexcept { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return m_entries.end(); }
    [[nodiscard]] std::size_t size() const noexcept { return m_entries.size(); }
    [[nodiscard]] bool empty() const noexcept { return m_entries.empty(); }
    [[nodiscard]] bool contains(const Lookup& key) const { return m_index.contains(key); }
    /// Makes room for `count` entries in all, so that adding them does not grow the index on the way.
    void reserve(std::size_t count) { m_index.reserve(count); }

    [[nodiscard]] iterator find(const Lookup& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : found->second;
    }
    [[nodiscard]] const_iterator find(const Lookup& key) const { return const_cast<OrderedTable&>(*this).find(key); }

    /// Appends the entry unless its key is there already.
    std::pair<iterator, bool> insert(Entry entry) {
        const iterator found = find(KeyOf(entry));
        return found == end() ? std::pair(Append(std::move(entry)), true) : std::pair(found, false);
    }

    /// The entry is destroyed once it has left the table, so its destructor may use the table.
    iterator erase(const_iterator position) {
        const iterator next = std::next(m_entries.erase(position, position));
        m_index.erase(KeyOf(*position));
        std::list<Entry> leaving;
        leaving.splice(leaving.end(), m_entries, position);
        return next;
    }
    bool erase(const Lookup& key) {
        const iterator found = find(key);
        if (found == end()) {
            return false;
        }
        erase(found);
        return true;
    }
    void clear() noexcept { *this = OrderedTable(); }

    bool operator==(const OrderedTable& other) const { return m_entries == other.m_entries; }

protected:
    template <class... Args>
    iterator Append(Args&&... args) {
        const iterator added = m_entries.emplace(m_entries.end(), std::forward<Args>(args)...);
        m_index.emplace(KeyOf(*added), added);
        return added;
    }

private:
    static const Key& KeyOf(const Entry& entry) noexcept {
        if constexpr (std::is_same_v<Entry, Key>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    template <class Range>
    void InsertAll(const Range& entries) {
        for (const Entry& entry : entries) {
            insert(entry);
        }
    }

    std::list<Entry> m_entries;
    std::unordered_map<Lookup, iterator> m_index;
};

template <class Key>
using OrderedSet = OrderedTable<Key, Key>;

/// Assigning to a key that is there keeps its place.
template <class Key, class Mapped>
class OrderedMap : public OrderedTable<Key, std::pair<const Key, Mapped>> {
    using Table = OrderedTable<Key, std::pair<const Key, Mapped>>;

public:
    using key_type = Key;
    using mapped_type = Mapped;
    using Table::Table;
    using typename Table::iterator;
    using typename Table::Lookup;

    /// Null if the key is not there.
    [[nodiscard]] Mapped* Find(const Lookup& key) {
        const iterator found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }
    [[nodiscard]] const Mapped* Find(const Lookup& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

    [[nodiscard]] Mapped& at(const Lookup& key) {
        Mapped* found = Find(key);
        if (!found) {
            throw std::out_of_range("The key is not in the map");
        }
        return *found;
    }
    [[nodiscard]] const Mapped& at(const Lookup& key) const { return const_cast<OrderedMap&>(*this).at(key); }

    Mapped& operator[](const Lookup& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Lookup& key, Args&&... args) {
        if (const iterator found = this->find(key); found != this->end()) {
            return {found, false};
        }
        return {this->Append(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }

    std::pair<iterator, bool> insert_or_assign(const Lookup& key, Mapped value) {
        if (const iterator found = this->find(key); found != this->end()) {
            found->second = std::move(value);
            return {found, false};
        }
        return try_emplace(key, std::move(value));
    }
};

}  // namespace Base
