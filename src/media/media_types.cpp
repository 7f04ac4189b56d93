#include "media/media_types.h"

#include "media/animation/animation_player_types.h"
#include "media/audio/audio_types.h"
#include "media/display/display_types.h"
#include "media/effects/effect_types.h"
#include "media/scenes/scene_types.h"
#include "media/screenfit/screen_types.h"

namespace Framework {

void RegisterMediaTypes(Base::TypeRegistry& types) {
    Audio::RegisterAudioTypes(types);
    Media::RegisterDisplayTypes(types);
    Sfx::RegisterEffectTypes(types);
    SceneMgr::RegisterSceneManTypes(types);
    Utils::EngineEx::RegisterScreenTypes(types);
    Animation::RegisterAnimationPlayerTypes(types);
}

}  // namespace Framework
