/*
 * Declares the footprint types' registration, with the registry only forward declared.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

void RegisterFootprintTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
