/*
 * Passes one registry through the registration function of each experimental folder included here,
 * so that a caller needs a single call to declare them all.
 */
#include "experimental/experimental_types.h"

#include "base/type_registry.h"
#include "experimental/area_cameras/area_cameras_types.h"
#include "experimental/fluid/fluid_types.h"
#include "experimental/forward_plus/forward_plus_types.h"
#include "experimental/harnesses/harnesses_types.h"
#include "experimental/massive_shadows/massive_shadows_types.h"
#include "experimental/ocean/ocean_types.h"
#include "experimental/prototypes/prototypes_types.h"
#include "experimental/resolution/resolution_types.h"
#include "experimental/shadow_baking/shadow_baking_types.h"
#include "experimental/ssdo/ssdo_types.h"
#include "experimental/subsurface/subsurface_types.h"
#include "experimental/texture_compression/texture_compression_types.h"

namespace Torvik::Experimental {

void RegisterExperimentalTypes(Base::TypeRegistry& types) {
    // Each folder declares its own types behind its own function, which keeps the component
    // headers out of this file. A new folder needs both its include above and its call here, or
    // its types stay unknown to the registry.
    RegisterSsdoTypes(types);
    RegisterForwardPlusTypes(types);
    RegisterMassiveShadowsTypes(types);
    RegisterShadowBakingTypes(types);
    RegisterOceanTypes(types);
    RegisterPrototypesTypes(types);
    RegisterResolutionTypes(types);
    RegisterAreaCamerasTypes(types);
    RegisterTextureCompressionTypes(types);
    RegisterHarnessesTypes(types);
    RegisterSubsurfaceTypes(types);
    RegisterFluidTypes(types);
}

}  // namespace Torvik::Experimental
