/*
 * Keeps a list of listeners for each key and hands a notification to the list under its
 * `notiType`. The key of every add, remove and dispatch goes through `Checked`, so a nil key
 * throws before any lookup. The `Dispatch` overloads feed one another: a span becomes one list
 * value, a key with a value becomes a new `Notification`, and the overload for records does the
 * delivery.
 */
#include "core/notifications/noti_dispatcher.h"

#include <unordered_map>

#include "core/notifications/listener_list.h"

namespace Tools {
namespace {

using Listeners = Framework::Noti::ListenerList<Notification>;

/// Never destroyed, since the destructors of other statics unsubscribe.
std::unordered_map<Base::Value, Listeners>& Table() {
    static auto& table = *new std::unordered_map<Base::Value, Listeners>;
    return table;
}

const Base::Value& Checked(const Base::Value& key) {
    if (key.IsNil()) {
        throw Base::NullError("the notification's key is nil");
    }
    return key;
}

// Looks up without inserting, so that a removal or dispatch for an unknown key adds no entry. The
// pointer survives a listener that adds another key meanwhile, since a rehash moves no elements.
Listeners* Find(const Base::Value& key) {
    const auto found = Table().find(Checked(key));
    return found != Table().end() ? &found->second : nullptr;
}

}  // namespace

std::shared_ptr<Notification> Notification::Create(Base::Value type, Base::Value data) {
    return std::make_shared<Notification>(std::move(type), std::move(data));
}

void NotiDispatcher::AddListener(const Base::Value& notiName, Listener action) {
    Table()[Checked(notiName)].Add(std::move(action));
}

void NotiDispatcher::RemoveListener(const Base::Value& notiName, const Listener& action) {
    if (Listeners* listeners = Find(notiName)) {
        // The entry stays even when its list becomes empty. Erasing it here would leave a dispatch
        // under way with a dangling pointer.
        listeners->Remove(action);
    }
}

void NotiDispatcher::Dispatch(const std::shared_ptr<Notification>& noti) {
    if (Listeners* listeners = Find(Base::Require(noti, "the notification").notiType)) {
        listeners->Dispatch(*noti);
    }
}

void NotiDispatcher::Dispatch(const Base::Value& notiName, const Base::Value& notiData) {
    Dispatch(Notification::Create(notiName, notiData));
}

void NotiDispatcher::Dispatch(const Base::Value& notiName, std::span<const Base::Value> notiData) {
    Dispatch(notiName, Base::Value(Base::Value::List(notiData.begin(), notiData.end())));
}

}  // namespace Tools
