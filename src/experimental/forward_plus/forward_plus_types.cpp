#include "experimental/forward_plus/forward_plus_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterForwardPlusTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
