/*
 * Forward-declares the registry class, so including this needs no registry definition.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace FixedPoint {

void RegisterFixedPointTypes(Base::TypeRegistry& types);

}  // namespace FixedPoint
