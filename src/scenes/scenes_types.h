#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay {

/// Declares the game's screen controllers to scripts: hero models in the UI, the summon die, the card lottery, the
/// dungeon tower, the timeline clips and the main stage.
void RegisterScenesTypes(Base::TypeRegistry& types);

}  // namespace Gameplay
