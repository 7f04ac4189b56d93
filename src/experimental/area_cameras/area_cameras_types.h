#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares the trajectory and water ripple cameras.
void RegisterAreaCamerasTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
