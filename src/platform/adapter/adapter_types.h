#pragma once

#include "base/type_registry.h"

namespace keshbasesdk {

void RegisterAdapterTypes(Base::TypeRegistry& types);

}  // namespace keshbasesdk
