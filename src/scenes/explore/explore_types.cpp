#include "scenes/explore/explore_types.h"

#include "base/type_registry.h"

namespace Explore {

void RegisterExploreTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Explore
