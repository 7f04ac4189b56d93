#include "scenes/playercard/playercard_types.h"

#include "base/type_registry.h"

namespace Gameplay::Character::PlayerCard {

void RegisterPlayerCardTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Gameplay::Character::PlayerCard
