#include "experimental/prototypes/prototypes_types.h"

#include "base/type_registry.h"
#include "experimental/prototypes/capsule_shadow.h"

namespace Torvik::Experimental {

void RegisterPrototypesTypes(Base::TypeRegistry& types) {
    types.Class<SimpleCapsuleShadow, Engine::Component>("Torvik.Experimental.SimpleCapsuleShadow")
        .Doc("Feeds a material that shades its object's plane under a capsule: the plane, and the capsule's ends.")
        .Field("pos1", &SimpleCapsuleShadow::pos1)
        .DocMember("One end of the capsule, in the world's space.")
        .Field("pos2", &SimpleCapsuleShadow::pos2)
        .Field("radius", &SimpleCapsuleShadow::radius)
        .Field("mat", &SimpleCapsuleShadow::mat)
        .DocMember("Gets \"_PlanePos\", \"_PlaneNormal\", \"_CapsuleP0\" and \"_CapsuleP1\" every frame; nothing while "
                   "it is nil.");
}

}  // namespace Torvik::Experimental
