/*
 * Declares the registration of the card types; the registry is only forward-declared.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterCardTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
