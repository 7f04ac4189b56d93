#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares volumetric cloud data, capsule shadows and dynamic fur.
void RegisterPrototypesTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
