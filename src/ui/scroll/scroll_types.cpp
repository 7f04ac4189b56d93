#include "ui/scroll/scroll_types.h"

#include "base/type_registry.h"

namespace UI {

void RegisterScrollTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace UI
