#include "ui/input/input_types.h"

#include "base/type_registry.h"
#include "ui/input/script_event_bridges.h"

namespace UI {

void RegisterInputTypes(Base::TypeRegistry& types) {
    RegisterScriptEventBridges(types);
}

}  // namespace UI
