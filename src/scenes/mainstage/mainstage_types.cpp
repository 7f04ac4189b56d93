#include "scenes/mainstage/mainstage_types.h"

#include "base/type_registry.h"

namespace Gameplay::MainStage {

void RegisterMainStageTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Gameplay::MainStage
