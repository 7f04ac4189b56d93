#pragma once

namespace Base {
class TypeRegistry;
}

namespace Framework::Utils::EngineEx {

/// The cameras that touches turn, pan and zoom.
void RegisterTouchCameraTypes(Base::TypeRegistry& types);

}  // namespace Framework::Utils::EngineEx
