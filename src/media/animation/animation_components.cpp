/*
 * Creates, ticks and disposes of an animation player along with its component's life, and passes
 * clip events on to the game's event manager.
 */
#include "media/animation/animation_components.h"

#include "core/events/game_event_manager.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Framework::Animation {

void AnimationPlayerAgent::OnCreate() {
    m_animator = Owner()->GetOrAddComponent<Engine::AnimationController>();
    m_animator->SetChart(nullptr);
    m_animPlayer = std::make_shared<AnimationPlayer>(m_animator, Name() + "_Graph");
}

void AnimationPlayerAgent::Update() {
    if (m_animPlayer) {
        m_animPlayer->Tick(Engine::Time::Delta());
    }
}

void AnimationPlayerAgent::OnDestroy() {
    // Others may still hold the shared player, so it is disposed of here and not left to its last
    // owner.
    if (m_animPlayer) {
        m_animPlayer->Dispose();
        m_animPlayer.reset();
    }
}

void AnimationGameMsgEvent::GameEvent(std::optional<std::string> name) {
    GameEventManager::Instance().SendEvent(std::move(name));
}

}  // namespace Framework::Animation
