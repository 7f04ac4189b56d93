#pragma once

#include <memory>

#include "engine/animation/animation_controller.h"
#include "engine/scene/component.h"
#include "media/animation/animation_layer_player.h"

/// Scene components that try animation out from the keyboard. Main thread only.
namespace Torvik::Experimental::Harnesses {

/// Plays a chest's states on layer 0 of its object's animation controller: A to G the five idles, H closes it and J
/// opens it. It takes the controller when it is created.
class BoxAnimationTest final : public Engine::Component {
public:
    [[nodiscard]] Engine::Handle<Engine::AnimationController> Animator() const { return m_animator; }

private:
    void OnCreate() override;
    void Update() override;

    Engine::Handle<Engine::AnimationController> m_animator;
};

/// Drives a layered player, made when it is created from `m_animator` and `m_avatarMask` (so set them before its
/// object first becomes active): U, I and O play the idle, move and attack pairs from their start, and J, K and L
/// fade into them over 0.2 s, leaving a pair that already plays undisturbed. Destroying it lets the player go.
class TestLayerPlayer final : public Engine::Component {
public:
    using Clip = Animation::AnimationLayerPlayer::Clip;

    Engine::Handle<Engine::AnimationController> m_animator;
    /// None animates the extra clips over the whole body.
    Engine::Handle<Engine::BoneMask> m_avatarMask;
    Clip Anim_idle;
    Clip Anim_idle_Ext;
    Clip Anim_move;
    Clip Anim_move_Ext;
    Clip Anim_Atk;
    Clip Anim_Atk_Ext;

    /// Null when there was no controller to make it with.
    [[nodiscard]] std::shared_ptr<Animation::AnimationLayerPlayer> Player() const { return m_player; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<Animation::AnimationLayerPlayer> m_player;
};

}  // namespace Torvik::Experimental::Harnesses
