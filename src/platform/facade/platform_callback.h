#pragma once

#include <string>

#include "base/json_fwd.h"
#include "engine/scene/component.h"

namespace Platform {

/// Where the SDKs' messages arrive. The boot scene puts it on an object named `kObjectName`.
class PlatformCallback final : public Engine::Component {
public:
    static constexpr const char* kObjectName = "OrvexSdk";

    /// The one created last.
    static inline Base::Handle<PlatformCallback> Instance;

    /// A platform callback, for the handlers registered with `PlatformManager`.
    void OnOrvexCallback(const std::string& jsonstr);
    /// A command of the base SDK layer, for its adapter.
    void OnKeshHalcyraSDKCallback(const std::string& jsonstr);

private:
    void OnCreate() override;
};

/// The overseas SDK's fixed callbacks.
class IPlatformCallbackHandler : public Base::Object {
public:
    virtual void OnInit(const Base::Json& msg) = 0;
    virtual void OnLogin(const Base::Json& msg) = 0;
    virtual void OnLogout(const Base::Json& msg) = 0;
    virtual void OnExitGame(const Base::Json& msg) = 0;
    virtual void OnSwitchLogin(const Base::Json& msg) = 0;
    virtual void OnPay(const Base::Json& msg) = 0;
};

/// Ignores the fixed callbacks, and passes the store's product list on to the scripts.
class OrvexSDKCallBackHandlers : public IPlatformCallbackHandler {
public:
    void OnInit(const Base::Json&) override {}
    void OnLogin(const Base::Json&) override {}
    void OnLogout(const Base::Json&) override {}
    void OnExitGame(const Base::Json&) override {}
    void OnSwitchLogin(const Base::Json&) override {}
    void OnPay(const Base::Json&) override {}

    /// Queues the game event "CALLBACK_PLATFORM_PRODUCT_LIST": true and the items as JSON, or false, nil and a reason.
    /// Throws `Base::FormatError` unless "code" is an integer.
    void OrvexProductListCallBack(const Base::Json& msg);
};

/// Marks the object that would receive a desktop SDK's callbacks.
class OrvexSdkWindowsCallBackHandlers final : public Engine::Component {};

}  // namespace Platform
