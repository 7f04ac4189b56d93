#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the UI components that the scripts' screens are built of: scrolling lists, the questionnaire, input
/// widgets, progress bars, tween helpers, localised texts and images, and the developers' overlays.
void RegisterUiTypes(Base::TypeRegistry& types);

}  // namespace UI
