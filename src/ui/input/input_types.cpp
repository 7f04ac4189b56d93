#include "ui/input/input_types.h"

#include "base/type_registry.h"

namespace UI {

void RegisterInputTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace UI
