#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::Dungeons {

/// Declares the dungeon tower and its floors to scripts.
void RegisterDungeonsTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::Dungeons
