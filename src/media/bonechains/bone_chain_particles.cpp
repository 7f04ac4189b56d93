/*
 * Builds a chain's particles from the bones under its root and turns them into the records that
 * the simulation step takes. A recursive walk appends a parent before its children, so a parent's
 * index is smaller than theirs. BuildParticles also returns the longest length along the chain,
 * against which the curves are placed. The other functions put particles back on their bones, put
 * bones back in their rest pose, and compare distances.
 */
#include "media/bonechains/bone_chain_particles.h"

namespace Torvik::BoneChains {
namespace {

struct Builder {
    std::vector<ChainParticle>& particles;
    const Transform& own;
    const EndPoints& ends;
    float longest = 0.0f;

    // Takes the length at the parent and adds the straight distance from it: bones 0.5 and then
    // 0.25 apart get lengths 0.5 and 0.75. The root, with parent index -1, keeps 0.
    void Append(ChainParticle particle, int parentIndex, float boneLength) {
        particle.m_ParentIndex = parentIndex;
        if (parentIndex >= 0) {
            boneLength += glm::distance(particles[parentIndex].m_Transform->Position(), particle.m_Position);
            particle.m_BoneLength = boneLength;
            longest = std::max(longest, boneLength);
        }
        particles.push_back(particle);
    }

    void AppendBone(Transform& bone, int parentIndex, float boneLength) {
        ChainParticle particle;
        particle.m_Transform = &bone;
        particle.m_Position = particle.m_PrevPosition = bone.Position();
        particle.m_InitLocalPosition = bone.LocalPosition();
        particle.m_InitLocalRotation = bone.LocalRotation();
        const int index = static_cast<int>(particles.size());
        Append(particle, parentIndex, boneLength);
        boneLength = particles.back().m_BoneLength;

        const bool endPoints = ends.length > 0.0f || !IsNearZero(ends.offset);
        const std::vector<Transform*> children(bone.Children().begin(), bone.Children().end());
        for (Transform* child : children) {
            // An excluded child drops out with everything below it. When end points are wanted it
            // leaves one in its place, so a bone with two excluded children gets two.
            if (std::ranges::find(ends.exclusions, Handle<Transform>(child)) == ends.exclusions.end()) {
                AppendBone(*child, index, boneLength);
            } else if (endPoints) {
                AppendEndPoint(index, boneLength);
            }
        }
        if (children.empty() && endPoints) {
            AppendEndPoint(index, boneLength);
        }
    }

    void AppendEndPoint(int parentIndex, float boneLength) {
        const Transform& parent = *particles[parentIndex].m_Transform;
        ChainParticle particle;
        particle.m_IsEndPoint = true;
        if (ends.length > 0.0f) {
            // Mirrors the grandparent through the parent: with the parent at x = 2 and the
            // grandparent at x = 1 the target is x = 3, one unit on, and a length of 0.5 halves
            // that. Without a grandparent there is no direction to continue, so the local x axis
            // serves.
            const Handle<Transform> grandparent = parent.Parent();
            particle.m_EndOffset =
                grandparent ? parent.PointToLocal(parent.Position() * 2.0f - grandparent->Position()) * ends.length
                            : Vector3{ends.length, 0.0f, 0.0f};
        } else {
            particle.m_EndOffset = parent.PointToLocal(parent.Position() + own.DirectionToWorld(ends.offset));
        }
        particle.m_Position = particle.m_PrevPosition = parent.PointToWorld(particle.m_EndOffset);
        Append(particle, parentIndex, boneLength);
    }
};

}  // namespace

float BuildParticles(std::vector<ChainParticle>& particles, Transform& root, const Transform& own,
                     const EndPoints& ends) {
    particles.clear();
    Builder builder{particles, own, ends};
    builder.AppendBone(root, -1, 0.0f);
    return builder.longest;
}

// A value of 0.8 where the curve reads 0.5 gives 0.4. The product is not clamped here;
// ShapeParticles does that.
float Shaped(float value, const Engine::Curve& curve, float along) {
    return curve.Keys().empty() ? value : value * curve.Evaluate(along);
}

// The values meet ParticleData's members by position, so reordering either side would swap floats
// without a compile error.
ParticleData DataOf(const ChainParticle& particle) {
    const Transform* bone = particle.m_Transform.Get();
    return {particle.m_ParentIndex,        particle.m_Inert,      particle.m_Damping,
            particle.m_Stiffness,          particle.m_Elasticity, particle.m_EndOffset,
            bone ? bone->ChildCount() : 0, particle.m_Radius,     particle.m_IsEndPoint};
}

ParticleWrite WriteOf(const ChainParticle& particle) {
    const Transform* bone = particle.m_Transform.Get();
    return {particle.m_Position, particle.m_PrevPosition, bone ? bone->Rotation() : Quaternion{0.0f, 0.0f, 0.0f, 0.0f}};
}

// Making both positions equal leaves no motion between them. An end point whose parent bone is
// gone stays where it was.
void ResetParticles(std::span<ChainParticle> particles) {
    for (ChainParticle& particle : particles) {
        if (particle.m_IsEndPoint) {
            if (const Transform* parent = particles[particle.m_ParentIndex].m_Transform.Get()) {
                particle.m_Position = particle.m_PrevPosition = parent->PointToWorld(particle.m_EndOffset);
            }
        } else if (const Transform* bone = particle.m_Transform.Get()) {
            particle.m_Position = particle.m_PrevPosition = bone->Position();
        }
    }
}

// The scale is passed back as it stands, so a scale changed since the build survives.
void RestoreRestPose(std::span<const ChainParticle> particles) {
    for (const ChainParticle& particle : particles) {
        if (Transform* bone = particle.m_Transform.Get()) {
            bone->SetLocalPlacement(particle.m_InitLocalPosition, particle.m_InitLocalRotation, bone->LocalScale());
        }
    }
}

// Compares squares, which spares a square root; a reference exactly at the distance is not
// farther.
bool IsFartherThan(const Transform& reference, const Transform& own, float distance) {
    return Engine::SquaredLength(reference.Position() - own.Position()) > distance * distance;
}

}  // namespace Torvik::BoneChains
