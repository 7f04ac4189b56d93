/*
 * Declares the one call that registers the material types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterMaterialTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
