/*
 * Declares the entry point that registers the platform's service types.
 */
#pragma once

#include "base/type_registry.h"

namespace Platform {

void RegisterServiceTypes(Base::TypeRegistry& types);

}  // namespace Platform
