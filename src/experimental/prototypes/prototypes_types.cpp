#include "experimental/prototypes/prototypes_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterPrototypesTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
