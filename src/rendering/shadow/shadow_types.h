/*
 * Declares the function that adds the planar shadow types to a registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics::Shadow {

void RegisterShadowTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics::Shadow
