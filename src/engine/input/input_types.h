#pragma once

#include "base/type_registry.h"

namespace Engine {

void RegisterInputTypes(Base::TypeRegistry& types);

}  // namespace Engine
