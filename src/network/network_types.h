/*
 * Declares the entry point that adds the networking types to a registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Torvik::Network {

void RegisterNetworkTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Network
