/*
 * Declares the single call that registers the platform facade's types.
 */
#pragma once

#include "base/type_registry.h"

namespace Platform {

void RegisterFacadeTypes(Base::TypeRegistry& types);

}  // namespace Platform
