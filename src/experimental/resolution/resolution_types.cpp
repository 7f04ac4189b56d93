#include "experimental/resolution/resolution_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterResolutionTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
