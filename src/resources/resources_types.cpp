#include "resources/resources_types.h"

namespace Ilvo {

void RegisterResourcesTypes(Base::TypeRegistry& types) {
    RegisterManifestTypes(types);
    RegisterLoadingTypes(types);
    RegisterManagerTypes(types);
    RegisterDownloadTypes(types);
    RegisterHttpTypes(types);
    RegisterZipTypes(types);
    RegisterCacheTypes(types);
    RegisterPathTypes(types);
    RegisterVersionTypes(types);
    RegisterFileSystemTypes(types);
    RegisterRequestTypes(types);
    RegisterBackgroundTypes(types);
    RegisterExpansionTypes(types);
}

}  // namespace Ilvo
