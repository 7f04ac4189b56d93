#include "ui/scroll/scroll_types.h"

#include "base/type_registry.h"
#include "ui/scroll/grid_scroll_types.h"

namespace UI {

void RegisterScrollTypes(Base::TypeRegistry& types) {
    RegisterGridScrollTypes(types);
}

}  // namespace UI
