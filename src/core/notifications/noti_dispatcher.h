#pragma once

#include <memory>
#include <span>

#include "base/delegate.h"
#include "base/value.h"

namespace Tools {

/// Never pooled, so a listener may keep it.
class Notification final : public Base::Object {
public:
    explicit Notification(Base::Value type, Base::Value data = {})
        : notiType(std::move(type)), notiData(std::move(data)) {}

    [[nodiscard]] static std::shared_ptr<Notification> Create(Base::Value type, Base::Value data = {});

    Base::Value notiType;
    Base::Value notiData;
};

/// A second, simpler bus: one table for the process, keyed by any value but nil. Texts and numbers compare by content,
/// objects by identity. Listeners are kept and called as a `Framework::Noti::NotiCenter`'s are. Main thread only.
class NotiDispatcher {
public:
    using Listener = Base::Action<Notification&>;

    static void AddListener(const Base::Value& notiName, Listener action);
    static void RemoveListener(const Base::Value& notiName, const Listener& action);

    static void Dispatch(const std::shared_ptr<Notification>& noti);
    static void Dispatch(const Base::Value& notiName, const Base::Value& notiData = {});
    /// The listeners get the values as one list.
    static void Dispatch(const Base::Value& notiName, std::span<const Base::Value> notiData);
};

}  // namespace Tools
