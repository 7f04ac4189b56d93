#pragma once

#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/maths/curve.h"

/// Geometry that faces a viewer. Besides positions, colours and `uvs[0]`, each vertex has in `uvs[1]` its place between
/// the middle (0) and the rim (length 1), by which a shader can fade the edge.
namespace Engine {

/// Where something is seen from, in the world.
struct Viewpoint {
    [[nodiscard]] static Viewpoint Of(const Matrix4& view, bool orthographic);

    [[nodiscard]] Vector3 SightTo(Vector3 point) const { return orthographic ? forward : point - position; }

    Vector3 position{};
    Vector3 right = kRight;
    Vector3 up = kUp;
    Vector3 forward = kForward;
    bool orthographic = true;
};

struct RibbonPoint {
    Vector3 position{};
    float width = 0.0f;
    Color color;
    /// The texture's u; its v runs across the ribbon.
    float along = 0.0f;
};

// Both add to the last sub-mesh, which must be there.
/// `right` and `up` lead from the centre to the edges; `uv` is the part of the texture that it shows.
void AddCard(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up, Color color,
             Rect uv = Rect{0.0f, 0.0f, 1.0f, 1.0f});
void AddRibbon(MeshData& mesh, std::span<const RibbonPoint> points, const Viewpoint& viewpoint);

/// The curve's value, or 1 if it has no keys.
[[nodiscard]] inline float FactorAt(const Curve& curve, float time) {
    return curve.Keys().empty() ? 1.0f : curve.Evaluate(time);
}
/// What a matrix does to a size that has no direction.
[[nodiscard]] float MeanScale(const Matrix4& matrix);

}  // namespace Engine
