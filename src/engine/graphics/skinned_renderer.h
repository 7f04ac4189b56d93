#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Moves the vertices of `source` into `skinned`, which has lists of the same lengths. `palette` has a matrix for each
/// joint. A vertex with no weight, or none on a joint of the palette, stays where it is.
void Skin(const MeshData& source, std::span<const Matrix4> palette, MeshData& skinned);

/// Draws a mesh, which it does not own, bent by bones. The bending is done on the processor, and only for a camera that
/// sees it, so every shader works on it as on a rigid mesh.
class SkinnedRenderer final : public Renderer {
public:
    /// Holds every pose of the moment, with room to spare.
    [[nodiscard]] Bounds GetBounds() const override;
    void Collect(const Camera& camera, RenderQueue& queue) override;
    [[nodiscard]] Handle<Mesh> MeshToDraw(Matrix4& model, const Painter& painter) override;

    /// The mesh as the bones now hold it, in this object's space; null without a mesh. It is the renderer's, and is
    /// overwritten by the next call or draw that finds the bones moved, another mesh, or a new frame: a pose is skinned
    /// once a frame however many cameras and command lists draw it, so a change to the mesh's own data shows from the
    /// next frame.
    Handle<Mesh> PosedMesh();

    Handle<Mesh> mesh;
    /// One for each of the mesh's bind poses. What belongs to a missing one moves with this object.
    std::vector<Handle<Transform>> bones;

private:
    void OnDestroy() override;

    /// Takes the mesh's vertices into the world, as far as they follow that joint.
    [[nodiscard]] Matrix4 JointToWorld(std::size_t joint) const;

    /// Of the pose in `m_posed`, and the one being asked for.
    std::vector<Matrix4> m_palette;
    std::vector<Matrix4> m_nextPalette;
    MeshData m_skinned;
    Handle<Mesh> m_posed;
    /// What `m_posed` was skinned from, and in which frame.
    Handle<Mesh> m_posedFrom;
    std::int64_t m_posedFrame = -1;
};

}  // namespace Engine
