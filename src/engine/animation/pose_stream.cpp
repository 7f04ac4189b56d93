/*
 * Lets animation jobs work on copies of transforms instead of on the scene. `JobNode::OnAdvance`
 * queues a job, `Gather` copies the bound transforms in, `Evaluate` runs the queue, and `Apply`
 * writes the changed parts back and empties the queue. The calls have to come in that order,
 * because a bone can be used only after a `Gather` has found its transform, and that same call
 * wipes the marks of what was written.
 */
#include "engine/animation/pose_stream.h"

#include <atomic>
#include <stdexcept>

#include "base/log.h"

namespace Engine {
namespace {

constexpr std::uint8_t kPosition = 1;
constexpr std::uint8_t kRotation = 2;

// Counts from 1, so a default handle, whose stream is 0, does not match a newly made stream. The
// counter is atomic, so streams made on different threads still get different numbers.
std::uint32_t NextSerial() {
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}

template <class Handle>
bool Holds(std::uint32_t serial, std::size_t size, Handle handle) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return handle.stream == serial && handle.index >= 0 && static_cast<std::size_t>(handle.index) < size;
}

[[noreturn]] void ThrowForeign(std::string_view kind) {
    throw std::out_of_range(fmt::format("the {} handle is not one of this pose stream's", kind));
}

[[noreturn]] void ThrowDestroyed(std::string_view kind) {
    throw std::runtime_error(fmt::format("the transform of the {} handle has been destroyed", kind));
}

}  // namespace

PoseStream::PoseStream() : m_serial(NextSerial()) {}

bool PoseStream::IsValid(TransformStreamHandle bone) const noexcept {
    // `alive` dates from the last `Gather`. A bone that was bound since then is not valid yet.
    return Holds(m_serial, m_bones.size(), bone) && m_bones[bone.index].alive;
}

bool PoseStream::IsValid(TransformSceneHandle transform) const noexcept {
    return Holds(m_serial, m_scene.size(), transform) && m_scene[transform.index].alive;
}

void PoseStream::SetPosition(TransformStreamHandle bone, Vector3 position) {
    Written(bone, kPosition).position = position;
}

void PoseStream::SetRotation(TransformStreamHandle bone, Quaternion rotation) {
    Written(bone, kRotation).rotation = rotation;
}

const PoseStream::Bone& PoseStream::At(TransformStreamHandle bone) const {
    if (!Holds(m_serial, m_bones.size(), bone)) {
        ThrowForeign("stream");
    }
    const Bone& found = m_bones[bone.index];
    if (!found.alive) {
        ThrowDestroyed("stream");
    }
    return found;
}

PoseStream::Bone& PoseStream::Written(TransformStreamHandle bone, std::uint8_t part) {
    // `At` throws for a bad handle before anything is marked. The cast only takes off the const
    // that `At` put on, as the stream is not const here.
    Bone& found = const_cast<Bone&>(At(bone));
    found.written |= part;
    return found;
}

const PoseStream::Bone& PoseStream::At(TransformSceneHandle transform) const {
    if (!Holds(m_serial, m_scene.size(), transform)) {
        ThrowForeign("scene");
    }
    const Bone& found = m_scene[transform.index];
    if (!found.alive) {
        ThrowDestroyed("scene");
    }
    return found;
}

TransformStreamHandle PoseStream::BindStream(Handle<Transform> transform) {
    // Handles are indexes into two parallel lists that only grow, so a handle stays good when more
    // bones are bound.
    const auto known = std::ranges::find(m_boneTransforms, transform);
    if (known != m_boneTransforms.end()) {
        return {m_serial, static_cast<int>(known - m_boneTransforms.begin())};
    }
    m_boneTransforms.push_back(transform);
    m_bones.emplace_back();
    return {m_serial, static_cast<int>(m_bones.size()) - 1};
}

TransformSceneHandle PoseStream::BindScene(Handle<Transform> transform) {
    const auto known = std::ranges::find(m_sceneTransforms, transform);
    if (known != m_sceneTransforms.end()) {
        return {m_serial, static_cast<int>(known - m_sceneTransforms.begin())};
    }
    m_sceneTransforms.push_back(transform);
    m_scene.emplace_back();
    return {m_serial, static_cast<int>(m_scene.size()) - 1};
}

void PoseStream::Gather() {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        Bone& bone = m_bones[i];
        const Transform* transform = m_boneTransforms[i].Get();
        bone.alive = transform != nullptr;
        // Drops the marks of the last evaluation; otherwise `Apply` would write back bones that no
        // job touched this time.
        bone.written = 0;
        if (transform) {
            bone.position = transform->Position();
            bone.rotation = transform->Rotation();
            bone.scale = transform->LocalScale();
        }
    }
    for (std::size_t i = 0; i < m_scene.size(); ++i) {
        const Transform* transform = m_sceneTransforms[i].Get();
        m_scene[i].alive = transform != nullptr;
        if (transform) {
            m_scene[i].position = transform->Position();
            m_scene[i].rotation = transform->Rotation();
        }
    }
}

void PoseStream::Evaluate() {
    for (const Due& due : m_due) {
        // Set anew for each job, since the queue may hold jobs from graphs that were stepped by
        // different amounts.
        m_deltaTime = due.seconds;
        try {
            // Both calls share one try block, so a job that throws in the first skips its second.
            // What it wrote before that is still applied.
            due.node->ProcessRootMotion(*this);
            due.node->ProcessAnimation(*this);
        } catch (const std::exception& failure) {
            // Keeps the first message, so one evaluation logs at most one failure.
            if (m_failure.empty()) {
                m_failure = failure.what();
            }
        }
    }
}

void PoseStream::Apply() {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& bone = m_bones[i];
        // Looks the transform up again, because it may have been destroyed since `Gather`. Bones
        // without a mark are left alone.
        Transform* transform = bone.written ? m_boneTransforms[i].Get() : nullptr;
        if (!transform) {
            continue;
        }
        if (bone.written & kPosition) {
            transform->SetPosition(bone.position);
        }
        if (bone.written & kRotation) {
            transform->SetRotation(bone.rotation);
        }
    }
    // The queue shares ownership of its nodes, so one that its graph has dropped lives until here
    // and is released on the main thread.
    m_due.clear();
    if (!m_failure.empty()) {
        Base::LogError("An animation job failed: {}", m_failure);
        m_failure.clear();
    }
}

void JobNode::OnAdvance(double seconds, PoseStep& step) {
    // A step of zero seconds queues the job too. Stepping a graph twice before the evaluation
    // queues it twice, each time with its own seconds.
    if (step.stream) {
        step.stream->m_due.push_back({Base::Share(this), static_cast<float>(seconds)});
    }
}

}  // namespace Engine
