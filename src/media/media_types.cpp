/*
 * Fills a type registry with what the media code offers. It first attaches a line of description
 * to each of a list of namespace names, then hands the same registry to the registration function
 * of one subsystem after another, which add their own types.
 */
#include "media/media_types.h"

#include "media/animation/animation_player_types.h"
#include "media/audio/audio_types.h"
#include "media/behaviours/behaviour_types.h"
#include "media/bonechains/bone_chain_types.h"
#include "media/camera/touch_camera_types.h"
#include "media/display/display_types.h"
#include "media/effects/effect_types.h"
#include "media/scenes/scene_types.h"
#include "media/screenfit/screen_types.h"

namespace Framework {

// The registry is borrowed from the caller and passed on by reference, so everything ends up in
// that one object. No types are discovered here: a subsystem takes part because it is called by
// name below.
void RegisterMediaTypes(Base::TypeRegistry& types) {
    types.Describe("Framework.Animation", "Animation players for models.");
    types.Describe("Framework.Audio", "The audio manager, its players and names.");
    types.Describe("Framework.SceneMgr", "Scenes loaded side by side, hidden and shown.");
    types.Describe("Framework.Sfx", "Visual effects by resource path.");
    types.Describe("Framework.Test", "Developers' tools.");
    // The text speaks for screens and touch cameras together, because both register under this one
    // namespace through separate calls below.
    types.Describe(
        "Framework.Utils.EngineEx",
        "Fitting cameras and the UI to the shape of the screen, screen touches, and cameras that they swing.");
    types.Describe("Torvik.AnimJobBoneChains", "Colliders for bone chains, and chains simulated in the animation.");
    types.Describe("Other", "A developer's tool for shaping motion curves.");
    types.Describe("Torvik.Audio", "The speech codec.");
    types.Describe("Torvik.BoneChains", "Bones that swing after the animation: hair, tails, cloth.");
    types.Describe("Torvik.Experimental", "Features that may change.");
    types.Describe("Torvik.Experimental.Animation", "Experimental animation players.");
    types.Describe("UI", "The kind of screen that the UI is laid out for.");
    // Each call relies on its subsystem's header among the includes above.
    Audio::RegisterAudioTypes(types);
    Media::RegisterDisplayTypes(types);
    Media::RegisterBehaviourTypes(types);
    Sfx::RegisterEffectTypes(types);
    SceneMgr::RegisterSceneManTypes(types);
    Utils::EngineEx::RegisterScreenTypes(types);
    Utils::EngineEx::RegisterTouchCameraTypes(types);
    Animation::RegisterAnimationPlayerTypes(types);
    Torvik::BoneChains::RegisterBoneChainTypes(types);
}

}  // namespace Framework
