/*
 * Declares the call that registers the scene classes with `types`.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterSceneTypes(Base::TypeRegistry& types);

}  // namespace Engine
