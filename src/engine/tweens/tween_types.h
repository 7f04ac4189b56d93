/*
 * Declares the function that registers the tween types.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterTweenTypes(Base::TypeRegistry& types);

}  // namespace Engine
