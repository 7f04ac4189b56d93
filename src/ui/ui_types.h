#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the UI components that the scripts' screens are built of: scrolling lists, the questionnaire, input
/// widgets, progress bars and tween helpers.
void RegisterUiTypes(Base::TypeRegistry& types);

}  // namespace UI
