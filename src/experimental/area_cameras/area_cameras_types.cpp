#include "experimental/area_cameras/area_cameras_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterAreaCamerasTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
