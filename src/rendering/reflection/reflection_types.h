/*
 * Declares the one call that registers the planar reflection types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterReflectionTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
