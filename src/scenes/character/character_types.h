#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::Character {

/// Declares the hero models of the UI and their character roots to scripts.
void RegisterCharacterTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::Character
