#pragma once

#include "engine/scene/component.h"
#include "media/animation/animation_player.h"

namespace Framework::Animation {

/// Gives its object an animation player, in place of any state chart, and ticks it every frame.
class AnimationPlayerAgent final : public Engine::Component {
public:
    // Both are null until the object is first active.
    [[nodiscard]] const std::shared_ptr<AnimationPlayer>& animPlayer() const noexcept { return m_animPlayer; }
    [[nodiscard]] Engine::Handle<Engine::AnimationController> animator() const noexcept { return m_animator; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<AnimationPlayer> m_animPlayer;
    Engine::Handle<Engine::AnimationController> m_animator;
};

/// Turns the clip events whose method is "GameEvent" into game events, named by their argument.
class AnimationGameMsgEvent final : public Engine::Component {
public:
    void GameEvent(std::optional<std::string> name);
};

}  // namespace Framework::Animation
