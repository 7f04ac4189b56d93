#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/delegate.h"

namespace Framework::Noti {

/// The listeners of one name, oldest first and each there once. Unlike a `Base::Event`, a dispatch sees what its
/// listeners do to the list: it passes over those that are removed, and ends by calling those that are added. What
/// these add in turn waits for the next dispatch, and no listener is called twice.
template <class Record>
class ListenerList {
public:
    using Listener = Base::Action<Record&>;

    /// For an owner that a listener can make let go of the list in the middle of a dispatch: deletes the list at once,
    /// or as the outermost dispatch ends. Cheaper than sharing it, which would cost each dispatch two atomic counts.
    struct Deleter {
        void operator()(ListenerList* list) const noexcept {
            if (list->m_depth == 0) {
                delete list;
            } else {
                list->m_orphaned = true;
            }
        }
    };

    /// Throws `Base::NullError` for an empty listener.
    void Add(Listener listener) {
        if (!listener.GetTarget()) {
            throw Base::NullError("the listener is null");
        }
        // A dead listener's address may be the new one's, which would make them equal.
        Drop([](const Listener& listed) { return !listed; });
        const auto isIt = [&](const Entry& entry) { return !entry.removed && entry.listener == listener; };
        if (std::ranges::none_of(m_entries, isIt)) {
            m_entries.push_back({std::move(listener)});
        }
    }

    void Remove(const Listener& listener) {
        Drop([&](const Listener& listed) { return listed == listener; });
    }

    /// A listener's failure ends the dispatch. The list must outlive the call.
    void Dispatch(Record& record) {
        const Pass pass(*this);
        const std::size_t present = m_entries.size();
        for (std::size_t i = 0; i < present; ++i) {
            Call(m_entries[i], record, pass);
        }
        for (std::size_t i = present, end = m_entries.size(); i < end; ++i) {
            if (!WasCalledBeforeRejoining(i, pass)) {
                Call(m_entries[i], record, pass);
            }
        }
    }

private:
    /// While a dispatch runs, a removed entry keeps its place and its listener.
    struct Entry {
        Listener listener;
        std::uint64_t lastPass = 0;
        bool removed = false;
    };

    struct Pass {
        explicit Pass(ListenerList& walked) : list(walked), number(++list.m_passes) { ++list.m_depth; }
        ~Pass() {
            if (--list.m_depth == 0 && list.m_orphaned) {
                delete &list;
            } else {
                list.Sweep();
            }
        }

        ListenerList& list;
        const std::uint64_t number;
    };

    static void Call(Entry& entry, Record& record, const Pass& pass) {
        if (!entry.removed) {
            entry.lastPass = pass.number;
            entry.listener.GetTarget()->Call(record);
        }
    }

    [[nodiscard]] bool WasCalledBeforeRejoining(std::size_t index, const Pass& pass) const {
        return std::any_of(m_entries.begin(), m_entries.begin() + index, [&](const Entry& earlier) {
            return earlier.lastPass >= pass.number && earlier.listener == m_entries[index].listener;
        });
    }

    template <class Predicate>
    void Drop(Predicate matches) {
        for (Entry& entry : m_entries) {
            if (matches(entry.listener)) {
                entry.removed = true;
                m_hasRemoved = true;
            }
        }
        Sweep();
    }

    void Sweep() {
        if (m_hasRemoved && m_depth == 0) {
            m_hasRemoved = false;
            // The copy lets go of the listeners once the list is in order: their destructors may come back to it.
            const std::vector<Entry> before = m_entries;
            std::erase_if(m_entries, [](const Entry& entry) { return entry.removed; });
        }
    }

    std::vector<Entry> m_entries;
    std::uint64_t m_passes = 0;
    int m_depth = 0;
    bool m_hasRemoved = false;
    bool m_orphaned = false;
};

}  // namespace Framework::Noti
