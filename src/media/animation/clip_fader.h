#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_controller.h"
#include "engine/animation/pose_graph.h"

namespace Framework::Animation {

/// A main clip, and perhaps an extra one whose motion is added to it.
struct ClipPair {
    Engine::Handle<Engine::MotionClip> main;
    Engine::Handle<Engine::MotionClip> extra{};
};

/// What the animation players have in common: a graph stepped by hand, with the current pair on its "A" side and,
/// during a cross-fade, the outgoing one on its "B" side.
class ClipFader {
public:
    /// `mask`, if there is one, restricts the extra clips. Throws without a controller.
    ClipFader(Engine::Handle<Engine::AnimationController> animator, std::string graphName,
              Engine::Handle<Engine::BoneMask> mask = nullptr);

    // Both throw, and change nothing, without a main clip or for a time that is not finite.
    void Play(ClipPair clips, double time);
    /// The fade runs on the new clip's clock, so a `time` past `transitionTime` shows no blend. A fade under way loses
    /// its outgoing side.
    void CrossFade(ClipPair clips, float transitionTime, double time);

    void Tick(float deltaTime);
    /// Lets go of the graph and the controller; nothing plays from then on.
    void Dispose();

    /// False once it is disposed, or the controller is destroyed.
    [[nodiscard]] bool HasController() const { return m_graph && m_graph->Controller(); }
    [[nodiscard]] bool IsPlaying(ClipPair clips) const;
    /// A clip that does not loop has been played to its end.
    [[nodiscard]] bool HasRunOut() const;

    [[nodiscard]] float Speed() const noexcept { return m_playerSpeed; }
    void SetSpeed(float speed);
    /// Seconds into the current main clip.
    [[nodiscard]] double Clock() const noexcept { return m_playingTimer; }
    /// Moves the outgoing side during a cross-fade, and otherwise the clock.
    void SetTime(double time);

private:
    struct Side {
        ClipPair clips;
        /// The main clip's node, or the layers that add the extra clip to it.
        std::shared_ptr<Engine::PoseNode> node;
    };

    [[nodiscard]] Side MakeSide(ClipPair clips, double time) const;
    void Start(Side side);
    void EndFade();
    /// Only the root carries the player's speed.
    void SetRoot(std::shared_ptr<Engine::PoseNode> root);

    std::shared_ptr<Engine::PoseGraph> m_graph;
    Engine::Handle<Engine::BoneMask> m_mask;
    Side m_sideA;
    Side m_sideB;
    /// There only while cross-fading.
    std::shared_ptr<Engine::BlendNode> m_mixer;

    double m_transitionTime = -1.0;
    double m_transitionTimer = 0.0;
    /// How far the outgoing side's time is ahead of the clock.
    double m_clipBOutTime = 0.0;

    float m_playerSpeed = 1.0f;
    double m_playingTime = 0.0;
    double m_playingTimer = 0.0;
    bool m_currAnimLooping = false;
};

}  // namespace Framework::Animation
