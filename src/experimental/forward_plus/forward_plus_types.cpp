#include "experimental/forward_plus/forward_plus_types.h"

#include "base/type_registry.h"
#include "experimental/forward_plus/light_table.h"

namespace Torvik::Experimental {

void RegisterForwardPlusTypes(Base::TypeRegistry& types) {
    types.Record<LightData>("Torvik.Experimental.LightData")
        .Doc("One light of the tiled culling's table, as the GPU reads it.")
        .Field("worldSpacePosition", &LightData::worldSpacePosition)
        .Field("enabled", &LightData::enabled)
        .DocMember("1 for a light, 0 for an empty entry.")
        .Field("color", &LightData::color)
        .DocMember("The light's colour times its intensity.")
        .Field("range", &LightData::range);
}

}  // namespace Torvik::Experimental
