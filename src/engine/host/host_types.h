/*
 * Declares the call that adds the host's types to a registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterHostTypes(Base::TypeRegistry& types);

}  // namespace Engine
