/*
 * Routes notifications by name: subscribing fills a list for each name, and a dispatch hands the
 * record to the list of its name. A list is made at the first subscription and stays when its
 * listeners leave. The static functions do the same on the center from `Global`.
 */
#include "core/notifications/noti_center.h"

namespace Framework::Noti {

void NotiCenter::AddListener(std::string_view notiName, Listener action) {
    auto& listeners = m_notiDict[std::string(notiName)];
    if (!listeners) {
        listeners.reset(new Listeners);
    }
    listeners->Add(std::move(action));
}

void NotiCenter::RemoveListener(std::string_view notiName, const Listener& action) {
    if (const auto found = m_notiDict.find(notiName); found != m_notiDict.end()) {
        found->second->Remove(action);
    }
}

void NotiCenter::Dispatch(const std::shared_ptr<INotification>& noti) {
    INotification& record = Base::Require(noti, "the notification");
    Deliver(record);
    // Skipped when a listener throws, so the record is then not released here.
    record.Release();
}

void NotiCenter::Deliver(INotification& record) {
    if (!m_lastFound || m_lastFound->first != record.name()) {
        const auto found = m_notiDict.find(record.name());
        if (found == m_notiDict.end()) {
            // A name that nobody has subscribed to leaves the remembered entry as it was.
            return;
        }
        m_lastFound = &*found;
    }
    // Must stay the last use of the center here, as a listener may let go of it during the call.
    m_lastFound->second->Dispatch(record);
}

void NotiCenter::Dispatch(std::string_view notiName, bool useCache) {
    Dispatch(Notification<>::Create(notiName, useCache));
}

NotiCenter& NotiCenter::Global() {
    // Never destroyed, since the destructors of other statics unsubscribe.
    static auto& center = *new NotiCenter;
    return center;
}

void NotiCenter::AddStaticListener(std::string_view notiName, Listener action) {
    Global().AddListener(notiName, std::move(action));
}

void NotiCenter::RemoveStaticListener(std::string_view notiName, const Listener& action) {
    Global().RemoveListener(notiName, action);
}

void NotiCenter::DispatchStatic(const std::shared_ptr<INotification>& noti) {
    Global().Dispatch(noti);
}

void NotiCenter::DispatchStatic(std::string_view notiName, bool useCache) {
    Global().Dispatch(notiName, useCache);
}

}  // namespace Framework::Noti
