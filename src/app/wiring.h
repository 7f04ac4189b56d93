#pragma once

namespace App {

/// Declares every module's types and connects the modules to one another. Once, before anything else.
void WireModules();

}  // namespace App
