#include "rendering/rendering_types.h"

#include "rendering/behaviours/behaviour_types.h"

namespace Torvik::Graphics {

void RegisterRenderingTypes(Base::TypeRegistry& types) {
    RegisterBehaviourTypes(types);
}

}  // namespace Torvik::Graphics
