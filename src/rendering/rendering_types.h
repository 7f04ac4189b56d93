/*
 * Declares one function, which registers rendering types with the type registry given.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterRenderingTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
