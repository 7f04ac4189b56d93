/*
 * Declares the one call that registers the particle and ribbon types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Engine {

void RegisterParticleTypes(Base::TypeRegistry& types);

}  // namespace Engine
