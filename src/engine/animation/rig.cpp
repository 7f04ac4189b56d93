/*
 * Ties the tracks of clips to numbered channels and writes pose values to their targets. Binding
 * follows a path from the root, records the value found there as the rest pose and gives a number
 * that indexes channels, targets and rest alike. `Write` later takes that number and skips targets
 * that are gone. `ScratchPose` lends out temporary poses from a shared pool.
 */
#include "engine/animation/rig.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Handle<EngineObject> TargetOf(const Channel& channel, SceneObject& root) {
    const Handle<Transform> transform = root.GetTransform()->Find(channel.path);
    if (!transform || channel.kind != ChannelKind::Field) {
        return transform;
    }
    if (channel.type == &Base::TypeOf<SceneObject>()) {
        return transform->Owner();
    }
    return transform->Owner()->GetComponent(*channel.type);
}

Vector4 Read(const Channel& channel, Handle<EngineObject> target) {
    if (channel.kind == ChannelKind::Field) {
        return Pack(channel.field->Get(Base::Value::Of(target.Id())));
    }
    const Transform& transform = *target.As<Transform>();
    if (channel.kind == ChannelKind::Rotation) {
        return Pack(transform.LocalRotation());
    }
    return {channel.kind == ChannelKind::Position ? transform.LocalPosition() : transform.LocalScale(), 0.0f};
}

std::vector<Pose>& SparePoses() {
    // Never destroyed, so a scratch pose that ends during shutdown still has a pool to return to.
    static auto& spare = *new std::vector<Pose>;
    return spare;
}

}  // namespace

int Rig::Bind(const Channel& channel) {
    const Handle<EngineObject> target = TargetOf(channel, *m_root);
    if (!target) {
        return kUnbound;
    }
    for (int known = 0; known < std::ssize(m_targets); ++known) {
        // The object is compared as well as the path: when another object has taken the place of
        // the first, it gets a channel and a rest value of its own.
        if (m_targets[known].object == target && m_channels[known] == channel) {
            return known;
        }
    }
    // Reading comes before the lists grow, so a field getter that throws leaves all three at the
    // same length.
    m_rest.push_back(Read(channel, target));
    m_channels.push_back(channel);
    m_targets.push_back({target, channel.kind});
    return static_cast<int>(m_targets.size()) - 1;
}

std::span<const int> Rig::Bind(MotionClip& clip) {
    // The answer is kept as it was, `kUnbound` included. An object that appears at a path later is
    // not picked up for this clip.
    if (const auto known = m_clips.find(&clip); known != m_clips.end()) {
        return known->second;
    }
    std::erase_if(m_clips, [](const auto& entry) { return !entry.first; });
    std::vector<int> channels;
    for (const Track& track : clip.Tracks()) {
        channels.push_back(Bind(track.channel));
    }
    return m_clips[&clip] = std::move(channels);
}

void Rig::Write(std::size_t channel, Vector4 value) const {
    const auto [handle, kind] = m_targets[channel];
    EngineObject* object = handle.Get();
    if (!object) {
        return;
    }
    switch (kind) {
        case ChannelKind::Position:
            // The casts hold because `TargetOf` gives a transform for every kind but `Field`.
            return static_cast<Transform*>(object)->SetLocalPosition(value);
        case ChannelKind::Rotation:
            return static_cast<Transform*>(object)->SetLocalRotation(UnpackRotation(value));
        case ChannelKind::Scale:
            return static_cast<Transform*>(object)->SetLocalScale(value);
        case ChannelKind::Field:
            Base::Guarded([&] {
                const Base::FieldInfo& field = *m_channels[channel].field;
                Base::Value self = Base::Value::Of(object->Id());
                field.Set(self, Unpack(value, *field.shape));
            });
    }
}

ScratchPose::ScratchPose(const Pose& content) {
    if (!SparePoses().empty()) {
        m_pose = std::move(SparePoses().back());
        SparePoses().pop_back();
    }
    // Assigning into a pooled vector reuses its memory when that is large enough.
    m_pose = content;
}

ScratchPose::~ScratchPose() {
    SparePoses().push_back(std::move(m_pose));
}

}  // namespace Engine
