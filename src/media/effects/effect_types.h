/*
 * Declares the call that registers the effect types by name.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Framework::Sfx {

void RegisterEffectTypes(Base::TypeRegistry& types);

}  // namespace Framework::Sfx
