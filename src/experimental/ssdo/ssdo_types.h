#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares screen-space directional occlusion with colour bleeding.
void RegisterSsdoTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
