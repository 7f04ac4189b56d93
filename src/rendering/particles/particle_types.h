/*
 * Declares the function that registers the particle types, with the registry only
 * forward-declared.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterParticleTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
