/*
 * Declares the function that registers the animation types and importers.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterAnimationTypes(Base::TypeRegistry& types);

}  // namespace Engine
