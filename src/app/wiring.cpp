#include "app/wiring.h"

#include "battle/battle_types.h"
#include "binding/binding_types.h"
#include "core/core_types.h"
#include "engine/engine_types.h"
#include "fixedpoint/fixedpoint_types.h"
#include "media/media_types.h"
#include "network/network_types.h"
#include "platform/platform_types.h"
#include "rendering/rendering_types.h"
#include "resources/resources_types.h"
#include "script/script_types.h"

namespace App {

void WireModules() {
    Base::TypeRegistry& types = Base::Types();
    Engine::RegisterEngineTypes(types);
    FixedPoint::RegisterFixedPointTypes(types);
    Binding::RegisterBindingTypes(types);
    Framework::RegisterCoreTypes(types);
    Ilvo::RegisterResourcesTypes(types);
    RegisterScriptTypes(types);
    Torvik::Network::RegisterNetworkTypes(types);
    Platform::RegisterPlatformTypes(types);
    Gameplay::Battle::RegisterBattleTypes(types);
    Framework::RegisterMediaTypes(types);
    Torvik::Graphics::RegisterRenderingTypes(types);
}

}  // namespace App
