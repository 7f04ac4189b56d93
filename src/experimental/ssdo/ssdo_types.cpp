#include "experimental/ssdo/ssdo_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterSsdoTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
