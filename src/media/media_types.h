/*
 * Offers the registration of the media types, needing just the registry's name.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Framework {

void RegisterMediaTypes(Base::TypeRegistry& types);

}  // namespace Framework
