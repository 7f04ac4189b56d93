/*
 * Declares the function that registers the animation types with a type registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Framework::Animation {

void RegisterAnimationPlayerTypes(Base::TypeRegistry& types);

}  // namespace Framework::Animation
