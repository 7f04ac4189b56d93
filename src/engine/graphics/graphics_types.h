#pragma once

#include "base/type_registry.h"

namespace Engine {

/// Also adds the importers of images, shaders, materials, meshes and models.
void RegisterGraphicsTypes(Base::TypeRegistry& types);

}  // namespace Engine
