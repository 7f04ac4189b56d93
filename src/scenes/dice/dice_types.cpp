#include "scenes/dice/dice_types.h"

#include "base/type_registry.h"

namespace Gameplay::Character::Dice {

void RegisterDiceTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Gameplay::Character::Dice
