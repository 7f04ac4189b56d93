#include "rendering/rendering_types.h"

#include "rendering/behaviours/behaviour_types.h"
#include "rendering/material/material_types.h"

namespace Torvik::Graphics {

void RegisterRenderingTypes(Base::TypeRegistry& types) {
    RegisterBehaviourTypes(types);
    RegisterMaterialTypes(types);
}

}  // namespace Torvik::Graphics
