#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/ordered_map.h"
#include "core/notifications/listener_list.h"
#include "core/notifications/notification.h"

namespace Framework::Noti {

/// Publish and subscribe, by name. Each center has a table of its own, and the static functions work on one more that
/// the whole process shares. Main thread only.
///
/// A dispatch calls the listeners inside the call, oldest first (`ListenerList` tells what happens when they change the
/// list), and then releases the record. A listener's failure ends it and reaches the caller. Once the pool is warm,
/// nothing is allocated.
class NotiCenter final : public Base::Object {
public:
    using Listener = Base::Action<INotification&>;

    NotiCenter() = default;
    NotiCenter(const NotiCenter&) = delete;
    NotiCenter& operator=(const NotiCenter&) = delete;

    /// Does nothing when an equal listener is there already. Throws for an empty one.
    void AddListener(std::string_view notiName, Listener action);
    void RemoveListener(std::string_view notiName, const Listener& action);

    /// Throws for null.
    void Dispatch(const std::shared_ptr<INotification>& noti);
    /// A name alone. To send one boolean instead, write `Dispatch<bool>`.
    void Dispatch(std::string_view notiName, bool useCache = true);

    /// A pooled `Notification` of these values; any kind of text travels as `std::string`.
    template <class First, class... Rest>
    void Dispatch(std::string_view notiName, const First& first, const Rest&... rest) {
        using Record = Notification<Carried<First>, Carried<Rest>...>;
        std::shared_ptr<Record> record = Record::Create(notiName, first, rest..., true);
        Deliver(*record);
        Record::Recycle(std::move(record));
    }

    /// The center behind the static functions.
    [[nodiscard]] static NotiCenter& Global();

    static void AddStaticListener(std::string_view notiName, Listener action);
    static void RemoveStaticListener(std::string_view notiName, const Listener& action);
    static void DispatchStatic(const std::shared_ptr<INotification>& noti);
    static void DispatchStatic(std::string_view notiName, bool useCache = true);

    template <class First, class... Rest>
    static void DispatchStatic(std::string_view notiName, const First& first, const Rest&... rest) {
        Global().Dispatch<First, Rest...>(notiName, first, rest...);
    }

private:
    using Listeners = ListenerList<INotification>;

    /// Calls the listeners of the record's name, and leaves the record as it is.
    void Deliver(INotification& record);

    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

    using Table = Base::NameMap<std::unique_ptr<Listeners, Listeners::Deleter>>;

    /// A dispatch survives a listener that lets go of the center: the list it walks goes once the walk is over.
    Table m_notiDict;
    /// The entry that the last dispatch found, since a frame tends to send one name many times over. Entries are never
    /// erased, and a node keeps its place when the table grows.
    const Table::value_type* m_lastFound = nullptr;
};

}  // namespace Framework::Noti
