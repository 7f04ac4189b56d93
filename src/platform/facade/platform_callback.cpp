/*
 * Receives the SDKs' messages on a scene object and passes them on: platform callbacks to
 * PlatformManager, base-layer commands to their adapter. Product lists are turned into a game
 * event for the scripts.
 */
#include "platform/facade/platform_callback.h"

#include "base/json.h"
#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "engine/scene/scene_object.h"
#include "platform/adapter/base_sdk_adapter.h"
#include "platform/facade/platform_manager.h"
#include "platform/sdk_json.h"

namespace Platform {
namespace {

// {"code":3} gives false, null and the whole message as the reason; code 0 with data.items gives
// true and the items alone.
GameEventManager::Arguments ProductListArguments(const Base::Json& msg) {
    const Base::Json& code = Member(msg, "code");
    // A code such as 0.0 or "0" is refused, not converted.
    if (!code.is_int64()) {
        throw Base::FormatError("the JSON member \"code\" is not an integer");
    }
    if (code.get_int64() != 0) {
        return {false, nullptr, Base::WriteAsciiJson(msg)};
    }
    const Base::Json* data = FindMember(msg, "data");
    if (const Base::Json* items = data ? FindMember(*data, "items") : nullptr) {
        return {true, Base::WriteAsciiJson(*items)};
    }
    return {false, nullptr, "data is null or data.items is null"};
}

}  // namespace

void PlatformCallback::OnCreate() {
    Instance = this;
    // Lets messages still arrive after the boot scene is left.
    Owner()->KeepAcrossScenes();
}

void PlatformCallback::OnOrvexCallback(const std::string& jsonstr) {
    PlatformManager::OnOrvexCallback(jsonstr);
}

void PlatformCallback::OnKeshHalcyraSDKCallback(const std::string& jsonstr) {
    PlatformManager::Log("Received OnKeshHalcyraSDKCallback callback: " + ForLog(jsonstr));
    keshbasesdk::KeshBaseCallHalcyraSDK::getInstance().OnKeshHalcyraSDKCallback(jsonstr);
}

void OrvexSDKCallBackHandlers::OrvexProductListCallBack(const Base::Json& msg) {
    Base::LogError(" OrvexProductListCallBack:{}", ForLog(Base::WriteAsciiJson(msg)));
    // The arguments are built first, so a malformed message throws before an event is sent.
    GameEventManager::Instance().SendEvent("CALLBACK_PLATFORM_PRODUCT_LIST", ProductListArguments(msg));
}

}  // namespace Platform
