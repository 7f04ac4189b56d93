#include "experimental/massive_shadows/massive_shadows_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterMassiveShadowsTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
