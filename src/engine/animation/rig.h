#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/animation/motion_clip.h"

namespace Engine {

class SceneObject;

/// A value for each channel of a rig.
using Pose = std::vector<Vector4>;

/// The channels that clips have asked for below one object, each tied to what it moves. Channels are numbered as they
/// come and never go, so a number stays good; one whose target has been destroyed moves nothing.
class Rig {
public:
    static constexpr int kUnbound = -1;

    explicit Rig(Handle<SceneObject> root) : m_root(root) {}

    /// The channel's number, or `kUnbound` if there is nothing at its path.
    int Bind(const Channel& channel);
    /// The numbers of a clip's tracks. Paths are followed once, when the clip is first asked for.
    std::span<const int> Bind(MotionClip& clip);

    [[nodiscard]] std::size_t Size() const noexcept { return m_targets.size(); }
    [[nodiscard]] const std::string& Path(std::size_t channel) const { return m_channels[channel].path; }
    [[nodiscard]] bool IsRotation(std::size_t channel) const {
        return m_targets[channel].kind == ChannelKind::Rotation;
    }
    /// What each target held when it was bound.
    [[nodiscard]] const Pose& Rest() const noexcept { return m_rest; }

    /// A field's setter may run any code; what it throws is logged.
    void Write(std::size_t channel, Vector4 value) const;

private:
    /// What a frame needs of a channel, kept apart from the rest for the sake of the cache.
    struct Target {
        Handle<EngineObject> object;
        ChannelKind kind;
    };

    Handle<SceneObject> m_root;
    std::vector<Channel> m_channels;
    std::vector<Target> m_targets;
    Pose m_rest;
    std::unordered_map<Handle<MotionClip>, std::vector<int>> m_clips;
};

/// A pose for the length of a scope, whose memory comes from a pool. Main thread only.
class ScratchPose {
public:
    explicit ScratchPose(const Pose& content);
    ScratchPose(const ScratchPose&) = delete;
    ~ScratchPose();

    [[nodiscard]] Pose& operator*() noexcept { return m_pose; }

private:
    Pose m_pose;
};

}  // namespace Engine
