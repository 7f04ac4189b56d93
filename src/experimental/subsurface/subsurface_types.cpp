#include "experimental/subsurface/subsurface_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterSubsurfaceTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
