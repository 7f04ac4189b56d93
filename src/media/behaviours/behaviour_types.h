/*
 * Declares the call that registers the media behaviours' types.
 */
#pragma once

#include "base/type_registry.h"

namespace Media {

void RegisterBehaviourTypes(Base::TypeRegistry& types);

}  // namespace Media
