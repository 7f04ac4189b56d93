/*
 * Declares the function that puts the UI's types into the given registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterUiTypes(Base::TypeRegistry& types);

}  // namespace Engine
