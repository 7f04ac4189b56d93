/*
 * Declares the single call that registers the light components' types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterLightTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
