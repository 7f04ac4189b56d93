#pragma once

#include <vector>

#include "binding/script_reference.h"

namespace App {

/// Declares every module's types, and gives those that each declared first. `WireModules` calls it.
std::vector<Binding::ReferenceModule> DeclareTypesByModule();

/// Declares every module's types and connects the modules to one another. Once, before anything else.
void WireModules();

}  // namespace App
