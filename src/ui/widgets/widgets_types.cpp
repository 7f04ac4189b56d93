#include "ui/widgets/widgets_types.h"

#include "base/type_registry.h"

namespace UI {

void RegisterWidgetsTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace UI
