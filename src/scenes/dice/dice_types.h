#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::Character::Dice {

/// Declares the summon die and its faces to scripts.
void RegisterDiceTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::Character::Dice
