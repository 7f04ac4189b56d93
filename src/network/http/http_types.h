#pragma once

#include "base/type_registry.h"

namespace Torvik::Network {

void RegisterHttpTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Network
