#pragma once

#include "base/type_registry.h"

namespace Gameplay {

void RegisterGameTypes(Base::TypeRegistry& types);

}  // namespace Gameplay
