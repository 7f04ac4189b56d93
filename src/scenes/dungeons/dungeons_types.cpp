#include "scenes/dungeons/dungeons_types.h"

#include "base/type_registry.h"

namespace Gameplay::Dungeons {

void RegisterDungeonsTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Gameplay::Dungeons
