#include "ui/devtools/devtools_types.h"

#include "base/type_registry.h"

namespace UI {

void RegisterDevtoolsTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace UI
