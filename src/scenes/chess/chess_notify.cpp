#include "scenes/chess/chess_notify.h"

#include <algorithm>
#include <unordered_map>

#include "engine/loop/application.h"

namespace Torvik::Experimental::Chess {

namespace {

/// Equal keys are of one kind: an integer key is no float's.
struct KeyEqual {
    bool operator()(const Base::Value& a, const Base::Value& b) const { return a.GetKind() == b.GetKind() && a == b; }
};

using ListenerLists =
    std::unordered_map<Base::Value, std::vector<NotiCenter::Listener>, std::hash<Base::Value>, KeyEqual>;

ListenerLists& m_NotiDict() {
    static ListenerLists lists;
    return lists;
}

// The next run starts without the listeners of this one, whose scripts are gone.
const bool kForgottenAtShutdown = (
    Engine::Application::OnShutDown() += [] { m_NotiDict().clear(); }, true);

}  // namespace

void NotiCenter::AddListener(const Base::Value& notiName, const Listener& action) {
    std::vector<Listener>& listeners = m_NotiDict()[notiName];
    if (std::find(listeners.begin(), listeners.end(), action) == listeners.end()) {
        listeners.push_back(action);
    }
}

void NotiCenter::RemoveListener(const Base::Value& notiName, const Listener& action) {
    const auto found = m_NotiDict().find(notiName);
    if (found != m_NotiDict().end()) {
        std::erase(found->second, action);
    }
}

void NotiCenter::Dispatch(const std::shared_ptr<Notification>& noti) {
    if (!noti) {
        return;
    }
    const auto found = m_NotiDict().find(noti->notiType);
    if (found == m_NotiDict().end()) {
        return;
    }
    // By index, with each listener copied before its call: one that adds to the list cannot pull it from under us.
    const std::vector<Listener>& listeners = found->second;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const Listener listener = listeners[i];
        listener(noti);
    }
}

void NotiCenter::Dispatch(const Base::Value& notiName, const Base::Value& notiData) {
    Dispatch(Notification::Create(notiName, notiData));
}

void NotiCenter::Dispatch(const Base::Value& notiName, std::span<const Base::Value> notiData) {
    Dispatch(Notification::Create(notiName, Base::Value(Base::Value::List(notiData.begin(), notiData.end()))));
}

std::size_t NotiCenter::ListenerCount(const Base::Value& notiName) {
    const auto found = m_NotiDict().find(notiName);
    return found == m_NotiDict().end() ? 0 : found->second.size();
}

}  // namespace Torvik::Experimental::Chess
