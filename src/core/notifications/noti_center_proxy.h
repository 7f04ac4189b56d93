#pragma once

#include <memory>
#include <string_view>

#include "core/notifications/noti_center.h"

namespace Framework::Noti {

/// The scripts' way to one center, and to the global table. Until `Init` binds it, whatever concerns the center does
/// nothing. Scripts see each form of `DispatchValues` under a name of its own, from "Dispatch_FP_1" to
/// "Dispatch_Float_4", and beside each a "DispatchStatic_" twin for the global table.
class NotiCenterProxy final : public Base::Object {
public:
    /// Null unbinds. Listeners stay with the center that they were added to.
    void Init(Base::Nullable<NotiCenter> noti) { m_noti = std::move(noti); }

    void AddListener(std::string_view name, NotiCenter::Listener action) {
        if (m_noti) {
            m_noti->AddListener(name, std::move(action));
        }
    }

    void RemoveListener(std::string_view name, const NotiCenter::Listener& action) {
        if (m_noti) {
            m_noti->RemoveListener(name, action);
        }
    }

    void Dispatch(const std::shared_ptr<INotification>& action) {
        if (m_noti) {
            m_noti->Dispatch(action);
        }
    }

    template <class... Values>
    void DispatchValues(std::string_view name, const Values&... values) {
        if (m_noti) {
            m_noti->Dispatch<Values...>(name, values...);
        }
    }

    void AddStaticListener(std::string_view name, NotiCenter::Listener action) {
        NotiCenter::AddStaticListener(name, std::move(action));
    }

    void RemoveStaticListener(std::string_view name, const NotiCenter::Listener& action) {
        NotiCenter::RemoveStaticListener(name, action);
    }

    void DispatchStatic(const std::shared_ptr<INotification>& action) { NotiCenter::DispatchStatic(action); }

    template <class... Values>
    void DispatchStaticValues(std::string_view name, const Values&... values) {
        NotiCenter::DispatchStatic<Values...>(name, values...);
    }

private:
    std::shared_ptr<NotiCenter> m_noti;
};

}  // namespace Framework::Noti
