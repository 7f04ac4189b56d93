/*
 * Appends cards, and bands through a row of points, to the last sub-mesh of a mesh. Vertices go in
 * by pairs, and CloseQuad joins the last two pairs, so both must be in before it is called.
 */
#include "engine/particles/ribbon.h"

namespace Engine {
namespace {

void AddVertex(MeshData& mesh, Vector3 position, Color color, Vector2 uv, Vector2 offCenter) {
    mesh.positions.push_back(position);
    mesh.colors.push_back(color);
    mesh.uvs[0].push_back(uv);
    mesh.uvs[1].push_back(offCenter);
}

/// Joins the last two pairs of vertices.
void CloseQuad(MeshData& mesh) {
    // With 8 vertices first is 4, which gives the triangles 4, 5, 6 and 6, 5, 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size() - 4);
    std::vector<std::uint32_t>& indices = mesh.subMeshes.back();
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

}  // namespace

Viewpoint Viewpoint::Of(const Matrix4& view, bool orthographic) {
    const Matrix4 toWorld = glm::inverse(view);
    // A view looks along its own -Z, hence the minus sign.
    return {toWorld[3], toWorld[0], toWorld[1], -toWorld[2], orthographic};
}

void AddCard(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up, Color color, Rect uv) {
    // The left pair comes before the right one, as CloseQuad expects.
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
        AddVertex(mesh, center + right * corner.x + up * corner.y, color, uv.Min() + (corner * 0.5f + 0.5f) * uv.Size(),
                  corner);
    }
    CloseQuad(mesh);
}

void AddRibbon(MeshData& mesh, std::span<const RibbonPoint> points, const Viewpoint& viewpoint) {
    if (points.size() < 2) {
        return;
    }
    // Stays zero until a side is found, so leading points without one get no width.
    Vector3 across{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The heading runs between both neighbours; an end point stands in for the one it lacks.
        const Vector3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        // Where the ribbon stands still or runs along the line of sight, it keeps the way it was turned.
        if (const Vector3 side = Normalized(glm::cross(viewpoint.SightTo(point.position), heading));
            side != Vector3(0.0f)) {
            across = side;
        }
        const Vector3 toEdge = across * (0.5f * point.width);
        AddVertex(mesh, point.position - toEdge, point.color, {point.along, 0.0f}, {0.0f, -1.0f});
        AddVertex(mesh, point.position + toEdge, point.color, {point.along, 1.0f}, {0.0f, 1.0f});
        if (i > 0) {
            CloseQuad(mesh);
        }
    }
}

float MeanScale(const Matrix4& matrix) {
    // Scales of 1, 2 and 3 along the axes give 2.
    return (glm::length(Vector3(matrix[0])) + glm::length(Vector3(matrix[1])) + glm::length(Vector3(matrix[2]))) / 3.0f;
}

}  // namespace Engine
