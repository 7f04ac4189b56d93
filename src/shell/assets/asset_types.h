/*
 * Declares the function that adds the scripts' asset classes to a registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Torvik::Lua {

void RegisterScriptAssetTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Lua
