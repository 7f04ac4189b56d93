#pragma once

#include "base/type_registry.h"

namespace Engine {

/// Also adds the importers of clips and mixers.
void RegisterAudioTypes(Base::TypeRegistry& types);

}  // namespace Engine
