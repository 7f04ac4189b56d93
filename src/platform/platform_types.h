#pragma once

#include "base/type_registry.h"

namespace Platform {

/// Needed even without scripts, and before the platform is created: the SDKs' messages are delivered by name.
void RegisterPlatformTypes(Base::TypeRegistry& types);

}  // namespace Platform
