#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares liquid containers and the hourglass.
void RegisterFluidTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
