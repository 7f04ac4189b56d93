#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/gpu_name.h"
#include "engine/maths/maths.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// Vertices and triangles. Each list of vertex data is either empty or as long as `positions`.
struct MeshData {
    /// Empties every list and keeps its memory; the sub-meshes stay, without triangles.
    void Clear();
    /// Adds a rectangle in the plane z = 0, facing -Z, to the last sub-mesh: positions, colours and `uvs[0]`.
    void AddQuad(Rect rect, Rect uv, Color color = kWhite);
    /// Adds the vertices and the sub-meshes of `other`. Data that only one of the two has is white or zero for the
    /// rest.
    void Append(const MeshData& other);
    /// Gives each vertex the mean normal of its triangles. Throws when they name a vertex that is not there.
    void CalculateNormals();

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    /// White when empty.
    std::vector<Color> colors;
    std::array<std::vector<Vector2>, 4> uvs;
    /// Up to four joints move a vertex; `bindPoses` takes it into each joint's space.
    std::vector<glm::u16vec4> joints;
    std::vector<Vector4> weights;
    std::vector<Matrix4> bindPoses;
    /// Three indices a triangle, clockwise seen from the front.
    std::vector<std::vector<std::uint32_t>> subMeshes;
};

/// Geometry to draw. It may change every frame; the GPU gets it when it is next drawn.
class Mesh final : public EngineObject {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);

    /// Shared shapes one unit across, around the origin. The quad faces -Z.
    [[nodiscard]] static Handle<Mesh> Quad();
    [[nodiscard]] static Handle<Mesh> Cube();
    [[nodiscard]] static Handle<Mesh> Sphere();

    [[nodiscard]] const MeshData& Data() const noexcept { return m_data; }
    /// Copies into the memory that the mesh already has. Throws, and changes nothing, for lists of unequal length or an
    /// index out of range.
    void Set(const MeshData& data);
    void Clear();

    [[nodiscard]] int VertexCount() const noexcept { return static_cast<int>(m_data.positions.size()); }
    [[nodiscard]] int SubMeshCount() const noexcept { return static_cast<int>(m_data.subMeshes.size()); }
    [[nodiscard]] Bounds GetBounds() const noexcept { return m_bounds; }

    /// Whether its data may be read back, as baking it into other meshes does. The data stays here either way.
    bool readable = true;

    /// Sends an existing sub-mesh through the program in use. The device must be open. With `instances`, it is drawn
    /// once for each, in one call, and the vertex shader reads each one's matrix as `aInstanceModel`.
    void Submit(int subMesh, std::span<const Matrix4> instances = {});

private:
    void Changed();
    void Upload();

    MeshData m_data;
    Bounds m_bounds;
    GpuName m_layout{GpuName::Kind::VertexArray};
    GpuName m_vertices{GpuName::Kind::Buffer};
    GpuName m_indices{GpuName::Kind::Buffer};
    bool m_stale = true;
};

}  // namespace Engine
