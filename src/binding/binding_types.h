#pragma once

#include "base/type_registry.h"

namespace Binding {

void RegisterBindingTypes(Base::TypeRegistry& types);

}  // namespace Binding
