#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/pose_nodes.h"
#include "engine/scene/transform.h"

namespace Engine {

class JobNode;

/// A bone of a controller's pose stream, bound by `AnimationController::BindStreamTransform`. A plain value that a job
/// may copy; it means nothing to another controller's stream.
struct TransformStreamHandle {
    std::uint32_t stream = 0;
    int index = -1;
};

/// Read access from inside a job to a transform anywhere in the scene, bound by
/// `AnimationController::BindSceneTransform`. It reads the placement that the transform had when the evaluation began.
struct TransformSceneHandle {
    std::uint32_t stream = 0;
    int index = -1;
};

/// What an animation job sees of its controller's objects: the world position and rotation and the local scale of
/// the bound bones after the controller's pose, the world placement of the bound scene transforms, and the time that
/// the evaluation covers. The main thread fills it before the jobs and applies what they wrote after them; in between
/// only the jobs touch it, on a worker or on the main thread.
///
/// Each bone holds its own values: writing one does not move the bones below it, and reading gives back what was last
/// written. A bone that was written is applied to its transform in the order that the bones were bound, position, then
/// rotation, so a parent is best bound before its children. A handle that is not of this stream, or whose
/// transform has been destroyed, throws when used; `IsValid` tells first.
class PoseStream {
public:
    PoseStream();
    PoseStream(const PoseStream&) = delete;
    PoseStream& operator=(const PoseStream&) = delete;

    /// The seconds that the job's graph was moved on by in this evaluation.
    [[nodiscard]] float DeltaTime() const noexcept { return m_deltaTime; }

    [[nodiscard]] bool IsValid(TransformStreamHandle bone) const noexcept;
    [[nodiscard]] Vector3 GetPosition(TransformStreamHandle bone) const { return At(bone).position; }
    [[nodiscard]] Quaternion GetRotation(TransformStreamHandle bone) const { return At(bone).rotation; }
    [[nodiscard]] Vector3 GetLocalScale(TransformStreamHandle bone) const { return At(bone).scale; }
    void SetPosition(TransformStreamHandle bone, Vector3 position);
    void SetRotation(TransformStreamHandle bone, Quaternion rotation);

    [[nodiscard]] bool IsValid(TransformSceneHandle transform) const noexcept;
    [[nodiscard]] Vector3 GetPosition(TransformSceneHandle transform) const { return At(transform).position; }
    [[nodiscard]] Quaternion GetRotation(TransformSceneHandle transform) const { return At(transform).rotation; }

private:
    friend class AnimationController;
    friend class JobNode;
    friend struct StreamEvaluation;

    struct Bone {
        Vector3 position{0.0f};
        Quaternion rotation = kIdentityRotation;
        Vector3 scale{1.0f};
        /// Which of the three a job has written, as bits.
        std::uint8_t written = 0;
        bool alive = false;
    };
    /// A job that its graph has moved on, waiting for the evaluation.
    struct Due {
        std::shared_ptr<JobNode> node;
        float seconds = 0.0f;
    };

    // Main thread. A transform that is bound again keeps its handle.
    [[nodiscard]] TransformStreamHandle BindStream(Handle<Transform> transform);
    [[nodiscard]] TransformSceneHandle BindScene(Handle<Transform> transform);

    [[nodiscard]] bool HasDueJobs() const noexcept { return !m_due.empty(); }
    /// Main thread: reads the bound transforms.
    void Gather();
    /// Any one thread at a time: runs the due jobs in the order they came. A job's failure is kept for `Apply`, and the
    /// jobs after it still run.
    void Evaluate();
    /// Main thread: writes what the jobs wrote, forgets the jobs, and logs a failure.
    void Apply();

    [[nodiscard]] const Bone& At(TransformStreamHandle bone) const;
    [[nodiscard]] Bone& Written(TransformStreamHandle bone, std::uint8_t part);
    [[nodiscard]] const Bone& At(TransformSceneHandle transform) const;

    std::uint32_t m_serial;
    std::vector<Handle<Transform>> m_boneTransforms;
    std::vector<Bone> m_bones;
    std::vector<Handle<Transform>> m_sceneTransforms;
    std::vector<Bone> m_scene;
    std::vector<Due> m_due;
    float m_deltaTime = 0.0f;
    std::string m_failure;
};

/// A pose node that runs a job on its controller's pose stream each time its graph is stepped, after the controller's
/// pose and before it reaches the objects. It has no inputs and changes no channel itself.
///
/// When the controller is stepped by the clock, the jobs of all controllers run together between `Animation` and
/// `LateUpdate`, on the job system's workers; a graph that is stepped by hand runs its jobs on the calling thread,
/// before it sends its events. The job may not touch the scene, Lua or anything but itself and the stream.
class JobNode : public PoseNode {
public:
    void Sample(Rig&, PoseSpace, Pose&) const final {}

    /// Inside an evaluation, on whichever thread runs it.
    virtual void ProcessRootMotion(PoseStream& stream) = 0;
    virtual void ProcessAnimation(PoseStream& stream) = 0;

private:
    void OnAdvance(double seconds, PoseStep& step) final;
};

/// A job node that holds its job by value. `Job` has `ProcessRootMotion(PoseStream&)` and
/// `ProcessAnimation(PoseStream&)`. The main thread may change `job` between evaluations.
template <class Job>
class PoseJobNode final : public JobNode {
public:
    explicit PoseJobNode(Job job) : job(std::move(job)) {}

    void ProcessRootMotion(PoseStream& stream) override { job.ProcessRootMotion(stream); }
    void ProcessAnimation(PoseStream& stream) override { job.ProcessAnimation(stream); }

    Job job;
};

}  // namespace Engine
