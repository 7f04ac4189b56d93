/*
 * Fills the type registry for the platform layer: descriptions of the dotted names come first,
 * then the facade, bridge, adapter and service types, each registered by its own function.
 */
#include "platform/platform_types.h"

#include "platform/adapter/adapter_types.h"
#include "platform/bridge/bridge_types.h"
#include "platform/facade/facade_types.h"
#include "platform/services/service_types.h"

namespace Platform {

void RegisterPlatformTypes(Base::TypeRegistry& types) {
    // Each level of a dotted name has its own entry, so "Calvenport.Engine" is described apart
    // from "Calvenport".
    types.Describe("Calvenport", "The publisher's SDK and plug-ins.");
    types.Describe("Calvenport.Engine", "The publisher's SDK and plug-ins for the engine.");
    types.Describe("Calvenport.Engine.SDK", "The publisher SDK: its requests, their builders and its callbacks.");
    types.Describe("Calvenport.Engine.Plugins", "The publisher's plug-ins.");
    types.Describe("Calvenport.Engine.Plugins.WebGL", "The configuration of mini-game hosts.");
    types.Describe("Java", "Java objects and proxies, for the SDKs.");
    types.Describe("Platform", "The platform facade's reports.");
    types.Describe("ThirdSDK", "Third-party services: translation and test automation.");
    types.Describe("keshbasesdk", "The publisher SDK's base layer.");
    // A new area of the platform has to be added to these calls, or its types stay out of this
    // registration.
    RegisterFacadeTypes(types);
    Calvenport::Engine::SDK::RegisterBridgeTypes(types);
    keshbasesdk::RegisterAdapterTypes(types);
    RegisterServiceTypes(types);
}

}  // namespace Platform
