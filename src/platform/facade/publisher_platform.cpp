/*
 * Connects the base SDK adapter to the facade, so that its JSON results arrive at
 * PlatformManager::OnOrvexCallback.
 */
#include "platform/facade/publisher_platform.h"

#include "platform/adapter/base_layer_link.h"
#include "platform/facade/platform_manager.h"

namespace Platform {

void Platform_Publisher::Init() {
    keshbasesdk::KeshHalcyraSDK::getInstance();
    keshbasesdk::KeshBaseCallHalcyraSDK::getInstance().callBack = &PlatformManager::OnOrvexCallback;
}

}  // namespace Platform
