#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the localised texts and images, the web image loader and the link click helper to scripts.
void RegisterTextTypes(Base::TypeRegistry& types);

}  // namespace UI
