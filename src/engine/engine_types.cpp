#include "engine/engine_types.h"

#include "engine/loop/loop_types.h"
#include "engine/maths/maths_types.h"
#include "engine/scene/scene_types.h"

namespace Engine {

void RegisterEngineTypes(Base::TypeRegistry& types) {
    RegisterMathsTypes(types);
    RegisterLoopTypes(types);
    RegisterSceneTypes(types);
}

}  // namespace Engine
