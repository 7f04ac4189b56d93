#pragma once

#include <memory>
#include <vector>

#include "engine/animation/rig.h"

namespace Engine {

class PoseStream;

/// What one step of a graph gathers from its nodes.
struct PoseStep {
    /// An event that was passed `delay` seconds into the step.
    struct Due {
        double delay;
        MotionEvent event;
    };

    /// Binds the clip, and has its channels written in this step.
    void Drive(MotionClip& clip);

    Rig& rig;
    /// For each channel, in how many more steps it is written.
    std::vector<std::uint8_t>& writesLeft;
    std::vector<Due> events{};
    /// Where job nodes queue their jobs; null runs none.
    PoseStream* stream = nullptr;
};

/// Whether a pose holds values, or differences that are to be added to another pose.
enum class PoseSpace { Absolute, Additive };

/// A node of a `PoseGraph`. A pose streams through the nodes, and each changes it in place: a new kind of node, such as
/// a job on the bones, overrides the two protected functions. Shared; main thread only.
class PoseNode : public Base::Object {
public:
    /// Seconds played. It goes on past the end of a clip.
    [[nodiscard]] double Time() const noexcept { return m_time; }
    /// Sets the inputs' time too. Events that are jumped over are not sent. Throws unless it is finite.
    virtual void SetTime(double time);

    /// Moves this node and its inputs on by `seconds` times its speed.
    void Advance(double seconds, PoseStep& step);
    /// Overwrites the channels that this node animates and leaves the others. Follows an `Advance`.
    virtual void Sample(Rig& rig, PoseSpace space, Pose& pose) const = 0;

    float speed = 1.0f;

protected:
    /// The time has moved by `seconds`. This is where channels are bound.
    virtual void OnAdvance(double seconds, PoseStep& step) = 0;

private:
    friend class MixerNode;

    double m_time = 0.0;
    /// The mixer that it is an input of.
    PoseNode* m_consumer = nullptr;
};

/// Plays a clip. Without one, or once that is unloaded, it changes nothing. As a difference it gives how far the clip
/// has moved from its first frame.
class ClipNode final : public PoseNode {
public:
    explicit ClipNode(Handle<MotionClip> clip = nullptr) : clip(clip) {}

    void SetTime(double time) override;
    void Sample(Rig& rig, PoseSpace space, Pose& pose) const override;

    Handle<MotionClip> clip;

private:
    void OnAdvance(double seconds, PoseStep& step) override;

    /// The events up to here have been sent.
    double m_eventTime = 0.0;
};

/// A node with weighted inputs, which it owns. Inputs play, and send their events, whatever their weight.
class MixerNode : public PoseNode {
public:
    ~MixerNode() override;

    /// Gives the input's index. Throws for a node that is an input already, or that this one feeds.
    int AddInput(std::shared_ptr<PoseNode> node, float weight = 1.0f);
    // These throw when there is no such input. A weight is kept within 0 and 1.
    [[nodiscard]] float Weight(int input) const { return m_inputs.at(input).weight; }
    void SetWeight(int input, float weight);

    void SetTime(double time) override;

protected:
    struct Input {
        std::shared_ptr<PoseNode> node;
        float weight = 0.0f;
        // For layers.
        bool additive = false;
        Handle<BoneMask> mask{};
    };

    std::vector<Input> m_inputs;

private:
    void OnAdvance(double seconds, PoseStep& step) override;
};

/// The weighted mean of its inputs. Where the weights fall short of 1, the pose that came in makes up the rest.
class BlendNode final : public MixerNode {
public:
    void Sample(Rig& rig, PoseSpace space, Pose& pose) const override;
};

/// Lays each input over those before it.
class LayerNode final : public MixerNode {
public:
    /// An additive layer adds its motion to what is below; any other replaces it.
    void SetAdditive(int input, bool additive) { m_inputs.at(input).additive = additive; }
    /// Null for the whole body.
    void SetMask(int input, Handle<BoneMask> mask) { m_inputs.at(input).mask = mask; }

    void Sample(Rig& rig, PoseSpace space, Pose& pose) const override;
};

}  // namespace Engine
