#pragma once

#include "base/type_registry.h"

namespace Engine {

/// Also adds the importer of clips.
void RegisterVideoTypes(Base::TypeRegistry& types);

}  // namespace Engine
