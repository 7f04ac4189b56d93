#pragma once

#include "base/type_registry.h"

namespace Torvik::Buffer {

void RegisterBufferTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Buffer
