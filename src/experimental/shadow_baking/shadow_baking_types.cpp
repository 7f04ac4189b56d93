#include "experimental/shadow_baking/shadow_baking_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterShadowBakingTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
