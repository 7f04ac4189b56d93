#pragma once

#include "media/animation/clip_fader.h"

namespace Torvik::Experimental::Animation {

/// Plays a main clip with an additive extra one, which a mask may restrict to part of the body, and cross-fades between
/// such pairs. It takes its clips as they are and loads nothing. Main thread only.
class AnimationLayerPlayer final : public Base::Object {
public:
    using Clip = Engine::Handle<Engine::MotionClip>;

    /// A null mask is the whole body. Throws without a controller.
    AnimationLayerPlayer(Engine::Handle<Engine::AnimationController> animator, Engine::Handle<Engine::BoneMask> mask,
                         std::string playableGraphName)
        : m_fader(animator, std::move(playableGraphName), mask) {}

    // The extra clip may be null; a null main clip throws. `time` is where the pair starts.
    void PlayAnim(Clip clip, Clip clip_ext, double time) { m_fader.Play({clip, clip_ext}, time); }
    /// Without `replay`, the pair that is playing goes on undisturbed.
    void CrossFade(Clip clip, Clip clip_ext, float transitionTime, double time, bool replay = true) {
        if (replay || !m_fader.IsPlaying({clip, clip_ext})) {
            m_fader.CrossFade({clip, clip_ext}, transitionTime, time);
        }
    }

    void Tick(float deltaTime) { m_fader.Tick(deltaTime); }
    void Dispose() { m_fader.Dispose(); }

private:
    Framework::Animation::ClipFader m_fader;
};

}  // namespace Torvik::Experimental::Animation
