#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the developers' overlays: fill-rate measurement, the overdraw panel, the frame-time text and the
/// texture-coordinate checker to scripts.
void RegisterDevtoolsTypes(Base::TypeRegistry& types);

}  // namespace UI
