/*
 * Runs the timeline's custom clips. Each asset's `CreateBehaviour` copies its settings into a
 * fresh behaviour, and the director's callbacks then drive that copy, which pauses the director,
 * sets animator flags, sends game events or changes the photostudio's speed.
 */
#include "scenes/timeline/custom_clips.h"

#include "base/log.h"
#include "core/events/game_event_manager.h"
#include "rendering/studio/photostudio.h"

namespace Gameplay::TimelineCustom {

void PlayableBehaviorBase::OnPlay(Engine::PlayingClip& clip) {
    // Flipped before the call, so a play callback that arrives while `OnEnter` still runs sees
    // true, turns it to false and goes to `OnExit`.
    onEnter = !onEnter;
    if (onEnter) {
        OnEnter(clip);
    } else {
        OnExit(clip);
    }
}

std::shared_ptr<Engine::ClipBehaviour> SingleAsset::CreateBehaviour(const Engine::Director& /*director*/) const {
    auto behaviour = std::make_shared<SignalBehavior>();
    behaviour->curType = curType;
    behaviour->msgName = msgName;
    behaviour->msgParam = msgParam;
    return behaviour;
}

void SignalBehavior::OnEnter(Engine::PlayingClip& clip) {
    // The pause must come before the event: a handler that resumes at once would otherwise be
    // overruled by a pause that follows it.
    if (curType == SignalType::Pause) {
        if (const Engine::Handle<Engine::Director> director = clip.GetDirector()) {
            director->Pause();
        }
    }
    // The scripts may resume the director from their handler: the play callback that this brings leaves the clip.
    GameEventManager::Instance().SendEventImmediately(msgName, {Base::Value(msgParam)});
}

// Leaving needs no work, but the base declares this pure virtual.
void SignalBehavior::OnExit(Engine::PlayingClip& /*clip*/) {}

std::shared_ptr<Engine::ClipBehaviour> AniStateCtrlAsset::CreateBehaviour(const Engine::Director& director) const {
    auto behaviour = std::make_shared<AniStateCtrlBehavior>();
    behaviour->curPlayType = curPlayType;
    // Resolved once, here; a reference that yields nothing shows up as the logged error in
    // `OnPlay`.
    behaviour->animator = director.Resolve<Engine::AnimationController>(animator);
    behaviour->targetParam1 = targetParam1;
    behaviour->targetParamValue1 = targetParamValue1;
    behaviour->targetParam2 = targetParam2;
    behaviour->targetParamValue2 = targetParamValue2;
    return behaviour;
}

void AniStateCtrlBehavior::OnPlay(Engine::PlayingClip& /*clip*/) {
    if (!animator) {
        Base::LogError("AniStateCtrlBehavior 没有设置animator");
        return;
    }
    if (!targetParam1.empty()) {
        animator->SetFlag(targetParam1, targetParamValue1);
    }
    if (!targetParam2.empty()) {
        animator->SetFlag(targetParam2, targetParamValue2);
    }
}

}  // namespace Gameplay::TimelineCustom

namespace Gameplay::Character {

using Torvik::Graphics::Photostudio;

std::shared_ptr<Engine::ClipBehaviour> HeroShowEndAsset::CreateBehaviour(const Engine::Director& /*director*/) const {
    auto behaviour = std::make_shared<HeroShowEndBehavior>();
    behaviour->changePhotostudioLerpSpeed = changePhotostudioLerpSpeed;
    behaviour->photostudioLerpSpeed = photostudioLerpSpeed;
    return behaviour;
}

void HeroShowEndBehavior::OnPlay(Engine::PlayingClip& /*clip*/) {
    // Without a current photostudio the speed is skipped, but the event still goes out.
    if (const Engine::Handle<Photostudio> studio = Photostudio::current(); changePhotostudioLerpSpeed && studio) {
        studio->lerpSpeed = photostudioLerpSpeed;
    }
    GameEventManager::Instance().SendEventImmediately(HERO_SHOW_TIMELINE_END, {});
}

// Resets the speed whether or not this clip changed it.
void HeroShowEndBehavior::OnGraphStop(Engine::PlayingClip& /*clip*/) {
    if (const Engine::Handle<Photostudio> studio = Photostudio::current()) {
        studio->lerpSpeed = Photostudio::DEFAULT_LERP_SPEED;
    }
}

}  // namespace Gameplay::Character
