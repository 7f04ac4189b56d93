#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the progress bars and the tween and animation helpers to scripts.
void RegisterWidgetsTypes(Base::TypeRegistry& types);

}  // namespace UI
