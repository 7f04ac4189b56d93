#include "scenes/timeline/timeline_types.h"

#include "base/type_registry.h"

namespace Gameplay::TimelineCustom {

void RegisterTimelineTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Gameplay::TimelineCustom
