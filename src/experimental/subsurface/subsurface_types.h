#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares the subsurface scattering post effect.
void RegisterSubsurfaceTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
