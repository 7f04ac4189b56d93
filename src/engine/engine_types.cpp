/*
 * Fills a type registry with the engine's types in one call. It describes two namespaces, then
 * passes the same registry to the function of each area in turn.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_types.h"
#include "engine/graphics/graphics_types.h"
#include "engine/host/host_types.h"
#include "engine/input/input_types.h"
#include "engine/loop/loop_types.h"
#include "engine/maths/maths_types.h"
#include "engine/particles/particle_types.h"
#include "engine/scene/scene_types.h"
#include "engine/tweens/tween_types.h"
#include "engine/ui/ui_types.h"
#include "engine/video/video_types.h"

namespace Engine {

void RegisterEngineTypes(Base::TypeRegistry& types) {
    types.Describe("Engine", "The engine: scene objects and components, assets, graphics, sound, input, UI and time.");
    types.Describe("Engine.Ui", "The UI: canvases, graphics, controls and their events.");
    RegisterMathsTypes(types);
    RegisterLoopTypes(types);
    RegisterSceneTypes(types);
    RegisterHostTypes(types);
    RegisterAssetTypes(types);
    RegisterGraphicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterParticleTypes(types);
    // This call adds more than types: the importers of sound and mixer files are set up in it too,
    // so without it those extensions would not get them here.
    RegisterAudioTypes(types);
    RegisterVideoTypes(types);
    RegisterInputTypes(types);
    RegisterUiTypes(types);
    RegisterTweenTypes(types);
}

}  // namespace Engine
