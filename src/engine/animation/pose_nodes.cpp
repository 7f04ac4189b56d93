/*
 * Steps a tree of animation nodes over one rig in two passes. `Advance` comes first: it moves the
 * times, binds the clips, marks their channels for writing and gathers the events that were
 * passed. `Sample` then streams a pose through the tree, where clips overwrite their channels and
 * mixers combine what their inputs give. The order matters, since `Advance` may add channels to
 * the rig, and `Sample` indexes a pose that must already have room for them.
 */
#include "engine/animation/pose_nodes.h"

#include "base/errors.h"

namespace Engine {
namespace {

/// Players set the time before every step. A difference below this is their rounding, and no jump.
constexpr double kLeastJump = 1e-5;

/// A channel is written once more after its last clip has gone, which puts it back to rest.
constexpr std::uint8_t kWritesWhenDriven = 2;

Vector4 Mix(Vector4 from, Vector4 to, float weight, bool isRotation) {
    return isRotation ? Pack(Lerp(UnpackRotation(from), UnpackRotation(to), weight)) : LerpUnclamped(from, to, weight);
}

Vector4 NoDifference(bool isRotation) {
    return isRotation ? Pack(kIdentityRotation) : Vector4(0.0f);
}

// A rotation's difference is taken in the frame of `from`, so `Add` has to multiply it on the
// right: from * conjugate(from) * to gives `to` again.
Vector4 Difference(Vector4 from, Vector4 to, bool isRotation) {
    return isRotation ? Pack(glm::conjugate(UnpackRotation(from)) * UnpackRotation(to)) : to - from;
}

Vector4 Add(Vector4 base, Vector4 difference, float weight, bool isRotation) {
    const Vector4 part = Mix(NoDifference(isRotation), difference, weight, isRotation);
    return isRotation ? Pack(UnpackRotation(base) * UnpackRotation(part)) : base + part;
}

/// How long after `from` a play that runs to `to`, either way, first passes `moment`. The start counts; the end does
/// not. A `period` of 0 means that the moment comes only once.
std::optional<double> FirstPass(double moment, double period, double from, double to) {
    double wait = to > from ? moment - from : from - moment;
    // The end of a loop is not behind one who has just started it.
    const bool comesAgain = period > 0.0 && !(to > from && from >= 0.0 && wait >= 0.0);
    if (comesAgain) {
        // Brings the wait into one period. With a period of 2, a moment at 0.5 and a play from 3.9
        // to 4.6, the wait of -3.4 becomes 0.6, which lies within the 0.7 played.
        wait -= std::floor(wait / period) * period;
    }
    // An empty range passes nothing, and a range of several periods still gives a single pass.
    return wait >= 0.0 && wait < std::abs(to - from) ? std::optional(wait) : std::nullopt;
}

}  // namespace

void PoseStep::Drive(MotionClip& clip) {
    const std::span<const int> channels = rig.Bind(clip);
    // Binding may have added channels, so the list has to grow before it is indexed.
    writesLeft.resize(rig.Size());
    for (const int channel : channels) {
        if (channel != Rig::kUnbound) {
            writesLeft[channel] = kWritesWhenDriven;
        }
    }
}

void PoseNode::SetTime(double time) {
    if (!std::isfinite(time)) {
        throw std::invalid_argument("the time of an animation must be finite");
    }
    m_time = time;
}

void PoseNode::Advance(double seconds, PoseStep& step) {
    // An infinite or NaN product counts as no movement, so that it cannot spoil the time for good.
    const double scaled = std::isfinite(seconds * speed) ? seconds * speed : 0.0;
    m_time += scaled;
    OnAdvance(scaled, step);
}

void ClipNode::SetTime(double time) {
    PoseNode::SetTime(time);
    // Within the rounding margin the old mark stays, so the next step starts where the last one
    // ended and neither repeats nor skips an event.
    if (std::abs(time - m_eventTime) >= kLeastJump) {
        m_eventTime = time;
    }
}

void ClipNode::OnAdvance(double seconds, PoseStep& step) {
    // A step of zero seconds looks at an empty range and leaves the mark alone. Otherwise the mark
    // moves on even without a clip, so a clip that is set later sends no backlog.
    const double from = seconds == 0.0 ? Time() : std::exchange(m_eventTime, Time());
    if (!clip) {
        return;
    }
    step.Drive(*clip);
    for (const MotionEvent& event : clip->events) {
        if (const auto wait = FirstPass(event.time, clip->looping ? clip->Length() : 0.0, from, Time())) {
            step.events.push_back({*wait, event});
        }
    }
}

void ClipNode::Sample(Rig& rig, PoseSpace space, Pose& pose) const {
    if (!clip) {
        return;
    }
    const float time = clip->LocalTime(Time());
    const std::span<const int> channels = rig.Bind(*clip);
    const std::vector<Track>& tracks = clip->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (const int channel = channels[i]; channel != Rig::kUnbound) {
            const Vector4 value = tracks[i].Sample(time);
            pose[channel] = space == PoseSpace::Absolute
                                ? value
                                : Difference(tracks[i].Sample(0.0f), value, rig.IsRotation(channel));
        }
    }
}

MixerNode::~MixerNode() {
    // The inputs are shared and may outlive the mixer. Clearing the pointer keeps it from dangling
    // and lets them join another mixer.
    for (const Input& input : m_inputs) {
        input.node->m_consumer = nullptr;
    }
}

int MixerNode::AddInput(std::shared_ptr<PoseNode> node, float weight) {
    if (Base::Require(node, "The input").m_consumer) {
        throw std::logic_error("the node is an input already");
    }
    // A node has at most one consumer, so this chain meets every node that the mixer feeds, and
    // the mixer itself.
    for (const PoseNode* above = this; above; above = above->m_consumer) {
        if (above == node.get()) {
            throw std::logic_error("a node cannot feed itself");
        }
    }
    node->m_consumer = this;
    m_inputs.push_back({std::move(node)});
    const int input = static_cast<int>(m_inputs.size()) - 1;
    SetWeight(input, weight);
    return input;
}

void MixerNode::SetWeight(int input, float weight) {
    // NaN fails the comparison and becomes 0, as a negative weight does.
    m_inputs.at(input).weight = weight > 0.0f ? std::min(weight, 1.0f) : 0.0f;
}

void MixerNode::SetTime(double time) {
    PoseNode::SetTime(time);
    for (const Input& input : m_inputs) {
        input.node->SetTime(time);
    }
}

void MixerNode::OnAdvance(double seconds, PoseStep& step) {
    for (const Input& input : m_inputs) {
        // Speeds multiply down the tree: a step of 1 second through a mixer at 0.5 moves an input
        // at speed 2 by 1 second.
        input.node->Advance(seconds, step);
    }
}

void BlendNode::Sample(Rig& rig, PoseSpace space, Pose& pose) const {
    float total = 0.0f;
    for (const Input& input : m_inputs) {
        total += input.weight;
    }
    // A running mean: each input pulls the pose towards itself by its share of the weight so far.
    ScratchPose incoming(pose);
    // Starts with the share of the pose that came in. For two weights of 0.25 it is 0.5; the
    // inputs then mix in by 0.25 / 0.75 and 0.25 / 1, which leaves shares of 0.5, 0.25 and 0.25.
    float weightSoFar = std::max(1.0f - total, 0.0f);
    for (const Input& input : m_inputs) {
        if (input.weight == 0.0f) {
            continue;
        }
        if (std::exchange(weightSoFar, weightSoFar + input.weight) == 0.0f) {
            input.node->Sample(rig, space, pose);
            continue;
        }
        // Each input starts from the pose that came in, not from the mean so far, so a channel it
        // does not animate counts as the incoming value.
        ScratchPose sampled(*incoming);
        input.node->Sample(rig, space, *sampled);
        for (std::size_t channel = 0; channel < pose.size(); ++channel) {
            pose[channel] =
                Mix(pose[channel], (*sampled)[channel], input.weight / weightSoFar, rig.IsRotation(channel));
        }
    }
}

void LayerNode::Sample(Rig& rig, PoseSpace space, Pose& pose) const {
    for (const Input& layer : m_inputs) {
        if (layer.weight == 1.0f && !layer.additive && !layer.mask) {
            layer.node->Sample(rig, space, pose);
            continue;
        }
        ScratchPose sampled(pose);
        // Channels that the layer does not animate must add nothing, so an additive layer starts
        // from no difference instead of from the pose below.
        for (std::size_t channel = 0; layer.additive && channel < pose.size(); ++channel) {
            (*sampled)[channel] = NoDifference(rig.IsRotation(channel));
        }
        layer.node->Sample(rig, layer.additive ? PoseSpace::Additive : space, *sampled);
        const auto combine = layer.additive ? &Add : &Mix;
        for (std::size_t channel = 0; channel < pose.size(); ++channel) {
            if (!layer.mask || layer.mask->Covers(rig.Path(channel))) {
                pose[channel] = combine(pose[channel], (*sampled)[channel], layer.weight, rig.IsRotation(channel));
            }
        }
    }
}

}  // namespace Engine
