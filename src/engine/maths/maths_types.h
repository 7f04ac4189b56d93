/*
 * Declares the call that adds the maths types to a registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterMathsTypes(Base::TypeRegistry& types);

}  // namespace Engine
