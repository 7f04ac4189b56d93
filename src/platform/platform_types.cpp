#include "platform/platform_types.h"

#include "platform/adapter/adapter_types.h"
#include "platform/bridge/bridge_types.h"
#include "platform/facade/facade_types.h"
#include "platform/services/service_types.h"

namespace Platform {

void RegisterPlatformTypes(Base::TypeRegistry& types) {
    RegisterFacadeTypes(types);
    Calvenport::Engine::SDK::RegisterBridgeTypes(types);
    keshbasesdk::RegisterAdapterTypes(types);
    RegisterServiceTypes(types);
}

}  // namespace Platform
