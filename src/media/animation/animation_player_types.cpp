/*
 * Binds the animation players and their components to the names under which the type registry
 * knows them. The names are strings of their own, so renaming a C++ member leaves the registered
 * name as it was. The two components are registered with the engine's component as their base, the
 * two players with a constructor instead.
 */
#include "media/animation/animation_player_types.h"

#include "media/animation/animation_components.h"
#include "media/animation/animation_layer_player.h"

namespace Framework::Animation {

void RegisterAnimationPlayerTypes(Base::TypeRegistry& types) {
    using Controller = Engine::Handle<Engine::AnimationController>;
    using Torvik::Experimental::Animation::AnimationLayerPlayer;

    // The constructor's types are listed in the order of its parameters: the controller, then the
    // name of the graph.
    types.Class<AnimationPlayer>("Framework.Animation.AnimationPlayer")
        .Doc("Plays clips on a model by their resource paths, without a state chart.")
        .Constructor<Controller, std::string>()
        .Event("OnAnimFinished", &AnimationPlayer::OnAnimFinished)
        .Method("PushAnimQuest", &AnimationPlayer::PushAnimQuest)
        .Method("PushAnimQuestAsync", &AnimationPlayer::PushAnimQuestAsync)
        .Method("PushAnimQuestWithExt", &AnimationPlayer::PushAnimQuestWithExt)
        .Method("PushAnimQuestAsyncWithExt", &AnimationPlayer::PushAnimQuestAsyncWithExt)
        .Method("Tick", &AnimationPlayer::Tick)
        .Method("SetPlayerSpeed", &AnimationPlayer::SetPlayerSpeed)
        .Method("SetAnimTime", &AnimationPlayer::SetAnimTime)
        .Method("IsCurrAnim", &AnimationPlayer::IsCurrAnim)
        .Method("GetCurrAnimPath", &AnimationPlayer::GetCurrAnimPath)
        .Method("IsAnimFinished", &AnimationPlayer::IsAnimFinished)
        .Method("SyncAnimPlayer", &AnimationPlayer::SyncAnimPlayer)
        .Method("Dispose", &AnimationPlayer::Dispose);

    // Both properties are read-only, because the agent makes the player and finds the controller
    // itself in `OnCreate`.
    types.Class<AnimationPlayerAgent, Engine::Component>("Framework.Animation.AnimationPlayerAgent")
        .Doc("Gives its object an animation player, and ticks it every frame.")
        .ReadOnly("animPlayer", &AnimationPlayerAgent::animPlayer)
        .ReadOnly("animator", &AnimationPlayerAgent::animator);

    // Clip events find this method by its name, so the string has to stay "GameEvent".
    types.Class<AnimationGameMsgEvent, Engine::Component>("Framework.Animation.AnimationGameMsgEvent")
        .Doc("Turns a clip's \"GameEvent\" events into game events.")
        .Method("GameEvent", &AnimationGameMsgEvent::GameEvent);

    // A member pointer carries no default arguments, so `{true}` repeats the default of `replay`:
    // a `CrossFade` without it restarts the pair.
    types.Class<AnimationLayerPlayer>("Torvik.Experimental.Animation.AnimationLayerPlayer")
        .Doc("Plays a main clip with an additive extra one.")
        .Constructor<Controller, Engine::Handle<Engine::BoneMask>, std::string>()
        .Method("PlayAnim", &AnimationLayerPlayer::PlayAnim)
        .Method("CrossFade", &AnimationLayerPlayer::CrossFade, {true})
        .Method("Tick", &AnimationLayerPlayer::Tick)
        .Method("Dispose", &AnimationLayerPlayer::Dispose);
}

}  // namespace Framework::Animation
