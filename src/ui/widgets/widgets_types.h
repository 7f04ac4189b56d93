#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the progress bars and the tween and animation helpers to scripts.
void RegisterWidgetsTypes(Base::TypeRegistry& types);
/// Declares the layout and screen-fit widgets, the world markers and the display helpers to scripts.
void RegisterScreenWidgetsTypes(Base::TypeRegistry& types);

}  // namespace UI
