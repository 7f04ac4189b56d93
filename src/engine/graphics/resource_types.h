#pragma once

#include "base/type_registry.h"

namespace Engine {

/// Textures, sprites, shaders, materials and meshes.
void RegisterGraphicsResourceTypes(Base::TypeRegistry& types);

}  // namespace Engine
