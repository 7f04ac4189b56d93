#include "experimental/fluid/fluid_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterFluidTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
