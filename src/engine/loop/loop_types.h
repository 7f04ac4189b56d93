/*
 * Declares the registration of the loop's types with a type registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterLoopTypes(Base::TypeRegistry& types);

}  // namespace Engine
