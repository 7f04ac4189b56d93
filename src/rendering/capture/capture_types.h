/*
 * Declares the entry point that registers the capture component's type.
 */
#pragma once

#include "base/type_registry.h"

namespace Torvik::Graphics {

void RegisterCaptureTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
