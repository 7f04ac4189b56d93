#pragma once

#include "base/type_registry.h"

// The facade's doors to the experimental renderers: each feature declares its operations on the utility here.
namespace Torvik::Lua::Util {

using UtilBuilder = Base::TypeBuilder<Base::Object>;

/// `AddSSDO2Camera`, `SetSSDOEnable`.
void RegisterOcclusionFacade(UtilBuilder& util);
/// `IstForwardPlusSupport`, `AddForwardPlus2Camera`, `SetForwardPlusEnable`.
void RegisterTiledLightsFacade(UtilBuilder& util);
/// The `MegaShadow...` operations.
void RegisterMassiveShadowsFacade(UtilBuilder& util);
/// `ShowTextureStreamingSum`.
void RegisterStreamingSummaryFacade(UtilBuilder& util);

}  // namespace Torvik::Lua::Util
