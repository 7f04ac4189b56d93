#include "media/media_types.h"

#include "media/effects/effect_types.h"

namespace Framework {

void RegisterMediaTypes(Base::TypeRegistry& types) {
    Sfx::RegisterEffectTypes(types);
}

}  // namespace Framework
