#pragma once

#include "base/type_registry.h"

namespace Framework::Audio {

/// Also lets the player's volume settings through to the audio manager.
void RegisterAudioTypes(Base::TypeRegistry& types);

}  // namespace Framework::Audio
