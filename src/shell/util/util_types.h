/*
 * Declares the entry point that registers the script utility namespace.
 */
#pragma once

#include "base/type_registry.h"

namespace Torvik::Lua {

void RegisterUtilTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Lua
