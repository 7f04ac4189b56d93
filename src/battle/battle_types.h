/*
 * Declares the function that registers the battle types with a TypeRegistry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::Battle {

void RegisterBattleTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::Battle
