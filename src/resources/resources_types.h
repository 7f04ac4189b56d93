/*
 * Declares the entry point that registers the types of the resource modules, and the pieces that
 * it calls in turn on the same registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Ilvo {

// This call is enough by itself: it runs each piece below, so calling one separately would
// register its types a second time.
void RegisterResourcesTypes(Base::TypeRegistry& types);

// Its pieces, each in the folder of what it declares.
void RegisterManifestTypes(Base::TypeRegistry& types);
void RegisterLoadingTypes(Base::TypeRegistry& types);
void RegisterManagerTypes(Base::TypeRegistry& types);
void RegisterDownloadTypes(Base::TypeRegistry& types);
void RegisterHttpTypes(Base::TypeRegistry& types);
void RegisterZipTypes(Base::TypeRegistry& types);
void RegisterCacheTypes(Base::TypeRegistry& types);
void RegisterPathTypes(Base::TypeRegistry& types);
void RegisterVersionTypes(Base::TypeRegistry& types);
void RegisterFileSystemTypes(Base::TypeRegistry& types);
void RegisterRequestTypes(Base::TypeRegistry& types);
void RegisterBackgroundTypes(Base::TypeRegistry& types);
void RegisterExpansionTypes(Base::TypeRegistry& types);

}  // namespace Ilvo
