#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::Character::PlayerCard {

/// Declares the card lottery and its card viewers to scripts.
void RegisterPlayerCardTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::Character::PlayerCard
