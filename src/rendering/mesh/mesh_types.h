/*
 * Lets callers register the mesh types without including the registry's header.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterMeshTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
