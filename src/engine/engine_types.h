/*
 * Declares the one call that registers the engine's types.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterEngineTypes(Base::TypeRegistry& types);

}  // namespace Engine
