#pragma once

namespace Base {
class TypeRegistry;
}

namespace Gameplay::MainStage {

/// Declares the story screen's book and hero players to scripts.
void RegisterMainStageTypes(Base::TypeRegistry& types);

}  // namespace Gameplay::MainStage
