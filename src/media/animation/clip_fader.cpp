/*
 * Keeps a pose graph whose root is the current side's node or, during a cross-fade, a mixer of two
 * sides. `Tick` writes the clips' times from one clock and then steps the graph. `Play` and
 * `CrossFade` build the new side first, where bad input throws, and only then change state through
 * `Start`, `EndFade` and `SetRoot`.
 */
#include "media/animation/clip_fader.h"

#include "base/errors.h"

namespace Framework::Animation {

using Engine::Handle;

ClipFader::ClipFader(Handle<Engine::AnimationController> animator, std::string graphName, Handle<Engine::BoneMask> mask)
    : m_graph(std::make_shared<Engine::PoseGraph>(animator, std::move(graphName))), m_mask(mask) {
    if (!animator) {
        throw Base::NullError("AnimationPlayer animator can't be null.");
    }
}

void ClipFader::Play(ClipPair clips, double time) {
    Side side = MakeSide(clips, time);
    if (m_graph) {
        // `EndFade` makes the A side the root, so the new side has to be in place by then.
        Start(std::move(side));
        EndFade();
    }
}

void ClipFader::CrossFade(ClipPair clips, float transitionTime, double time) {
    if (!m_sideA.node) {
        Play(clips, time);
        return;
    }
    Side side = MakeSide(clips, time);
    // Takes the A side out of a mixer still in use, before it becomes the outgoing side.
    EndFade();
    m_sideB = m_sideA;
    Start(std::move(side));
    m_transitionTime = transitionTime;
    m_transitionTimer = time;
    // With the outgoing clip at 3.0 s and the new one starting at 0.2 s this is 2.8; when the
    // clock reads 0.5 s, the outgoing clip is at 3.3 s.
    m_clipBOutTime = m_sideB.node->Time() - time;

    m_mixer = std::make_shared<Engine::BlendNode>();
    m_mixer->AddInput(m_sideA.node, 0.0f);
    m_mixer->AddInput(m_sideB.node, 1.0f);
    SetRoot(m_mixer);
}

void ClipFader::Tick(float deltaTime) {
    const float step = m_playerSpeed * deltaTime;
    // Checked before anything changes, since a clock that has once become NaN would stay so.
    if (!std::isfinite(step)) {
        throw std::invalid_argument("an animation cannot move by a time that is not finite");
    }
    // A fade of 1 s that starts at 0 and is ticked by 0.25 s has the weights 0, 0.25, 0.5 and
    // 0.75; the fifth tick ends it here.
    if (m_mixer && m_transitionTimer >= m_transitionTime) {
        EndFade();
    }
    if (m_mixer) {
        const auto weight = static_cast<float>(m_transitionTimer / m_transitionTime);
        m_mixer->SetWeight(0, weight);
        m_mixer->SetWeight(1, 1.0f - weight);
        m_sideB.node->SetTime(m_clipBOutTime + m_playingTimer);
        m_transitionTimer += step;
    }
    if (m_sideA.node) {
        m_sideA.node->SetTime(m_playingTimer);
    }
    // Moves on after the times are written, so the first tick shows a clip at its start time.
    m_playingTimer += step;
    // Last, since a clip's event may do anything to the player.
    if (m_graph) {
        m_graph->Step(deltaTime);
    }
}

void ClipFader::Dispose() {
    m_graph.reset();
    m_mixer.reset();
    m_sideA = {};
    m_sideB = {};
}

bool ClipFader::IsPlaying(ClipPair clips) const {
    return m_sideA.node && m_sideA.clips.main == clips.main && m_sideA.clips.extra == clips.extra;
}

bool ClipFader::HasRunOut() const {
    // A clip of no length never runs out, and neither does a fader that has played nothing.
    return m_playingTime > 0.0 && !m_currAnimLooping && m_playingTimer >= m_playingTime;
}

void ClipFader::SetSpeed(float speed) {
    m_playerSpeed = speed;
    if (m_graph && m_graph->root) {
        m_graph->root->speed = speed;
    }
}

void ClipFader::SetTime(double time) {
    if (m_mixer) {
        m_sideB.node->SetTime(time);
        // Taken against the clock, so that the next tick puts the outgoing clip at `time` again.
        // The new clip's clock is left alone.
        m_clipBOutTime = time - m_playingTimer;
    } else if (m_sideA.node) {
        m_sideA.node->SetTime(time);
        m_playingTimer = time;
    }
}

ClipFader::Side ClipFader::MakeSide(ClipPair clips, double time) const {
    Side side{clips, std::make_shared<Engine::ClipNode>(&Base::Require(clips.main, "The clip"))};
    if (clips.extra) {
        const auto layers = std::make_shared<Engine::LayerNode>();
        layers->AddInput(side.node);
        const int extra = layers->AddInput(std::make_shared<Engine::ClipNode>(clips.extra));
        layers->SetAdditive(extra, true);
        layers->SetMask(extra, m_mask);
        side.node = layers;
    }
    side.node->SetTime(time);
    return side;
}

void ClipFader::Start(Side side) {
    m_sideA = std::move(side);
    m_playingTimer = m_sideA.node->Time();
    m_playingTime = m_sideA.clips.main->Length();
    m_currAnimLooping = m_sideA.clips.main->looping;
}

// Needs a node on the A side, since `SetRoot` writes to it.
void ClipFader::EndFade() {
    m_mixer.reset();
    m_sideB = {};
    SetRoot(m_sideA.node);
}

void ClipFader::SetRoot(std::shared_ptr<Engine::PoseNode> root) {
    // The old root may live on inside the mixer, or be the new root as well, so its speed is reset
    // before the new one is set.
    if (m_graph->root) {
        m_graph->root->speed = 1.0f;
    }
    root->speed = m_playerSpeed;
    m_graph->root = std::move(root);
}

}  // namespace Framework::Animation
