#pragma once

namespace Base {
class TypeRegistry;
}

namespace Framework::Utils::EngineEx {

/// Touches, fitting to the screen's shape, and the post-processing switch.
void RegisterScreenTypes(Base::TypeRegistry& types);

}  // namespace Framework::Utils::EngineEx
