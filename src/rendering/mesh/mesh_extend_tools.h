#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine {
class Mesh;
}

namespace Torvik::Graphics {

/// Vertex positions and the triangles of each sub-mesh, three indices a triangle.
struct TriangleSoup {
    std::vector<Engine::Vector3> positions;
    std::vector<std::vector<std::uint32_t>> subMeshes;
};

/// Rounds each coordinate to the nearest multiple of `gridDelta`, halves to the even multiple. A `gridDelta` below
/// 1e-5 (or NaN) leaves the positions alone; an infinite one throws.
void SnapPositionsToGrid(std::span<Engine::Vector3> positions, float gridDelta);

/// Merges each vertex into the first earlier kept vertex of its bucket (cubes of `bucketStep`) that lies closer than
/// the square root of 0.001, and renumbers the triangles. Throws `std::invalid_argument` for a `bucketStep` that is not
/// finite and above 0, and `std::out_of_range` for an index with no vertex.
[[nodiscard]] TriangleSoup WeldVertices(std::span<const Engine::Vector3> positions,
                                        const std::vector<std::vector<std::uint32_t>>& subMeshes, float bucketStep);

/// Collapses every vertex that can go without changing the surface: those inside flat regions, and those between the
/// ends of a straight crease or border. Vertices are merged into a neighbour, never moved, and the triangles that stay
/// keep their orientation and their sub-mesh. Triangles that name one vertex twice are dropped. Throws
/// `std::runtime_error` when a collapse would cross an edge with one face, or the triangles cannot form a consistent
/// graph; the input is never touched.
[[nodiscard]] TriangleSoup SimplifySurface(std::span<const Engine::Vector3> positions,
                                           const std::vector<std::vector<std::uint32_t>>& subMeshes);

/// Rewrites a mesh in place, for scripts and content tools. Each call is synchronous, on the main thread. `Weld` and
/// `Simplify` keep only positions and triangles: normals, tangents, colours, texture coordinates and skinning are gone
/// afterwards. A call that throws leaves the mesh as it was.
class MeshExtendTools {
public:
    static void SnapToGrid(Engine::Mesh& mesh, float gridDelta);
    /// `threshold` is accepted and unused: vertices merge below a squared distance of 0.001.
    static void Weld(Engine::Mesh& mesh, float threshold, float bucketStep);
    static void Simplify(Engine::Mesh& mesh);

    /// The graph that `Simplify` builds and drops within one call: a vertex, an edge between two of them and the face
    /// of a triangle, each of which refers to the others by index.
    struct Vertice;
    struct Edge;
    struct Face;
};

}  // namespace Torvik::Graphics
