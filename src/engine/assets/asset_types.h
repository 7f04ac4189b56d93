/*
 * Declares the function that registers the asset classes and loaders.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterAssetTypes(Base::TypeRegistry& types);

}  // namespace Engine
