#include "experimental/harnesses/harnesses_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterHarnessesTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
