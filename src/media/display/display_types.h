/*
 * Declares the call that registers the media display components by name.
 */
#pragma once

#include "base/type_registry.h"

namespace Media {

void RegisterDisplayTypes(Base::TypeRegistry& types);

}  // namespace Media
