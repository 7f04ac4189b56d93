#include "scenes/character/character_types.h"

#include "base/type_registry.h"

namespace Gameplay::Character {

void RegisterCharacterTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Gameplay::Character
