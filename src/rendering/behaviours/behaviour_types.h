/*
 * Declares the entry point that registers the rendering behaviours.
 */
#pragma once

namespace Base {
// A forward declaration is enough for a reference parameter.
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterBehaviourTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
