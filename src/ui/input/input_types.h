#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the virtual button, the pointer pass-through widgets and the script event bridges to scripts.
void RegisterInputTypes(Base::TypeRegistry& types);

}  // namespace UI
