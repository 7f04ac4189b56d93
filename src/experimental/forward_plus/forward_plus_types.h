#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares tiled light culling.
void RegisterForwardPlusTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
