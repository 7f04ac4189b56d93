#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares rendering at a capped resolution.
void RegisterResolutionTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
