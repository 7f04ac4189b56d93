#include "experimental/ocean/ocean_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterOceanTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
