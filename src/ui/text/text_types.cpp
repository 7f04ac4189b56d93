#include "ui/text/text_types.h"

#include "base/type_registry.h"

namespace UI {

void RegisterTextTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace UI
