#include "ui/widgets/smooth_line.h"

namespace UI {
namespace {

using Engine::Vector2;

/// The point at `t` from 0 to 1 between `b` and `c`, with `a` before and `d` after them.
Vector2 CatmullRom(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f *
           ((2.0f * b) + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (3.0f * b - a - 3.0f * c + d) * t3);
}

/// A unit vector to the left of `direction`; zero for a zero direction.
Vector2 LeftOf(Vector2 direction) {
    const Vector2 left(-direction.y, direction.x);
    return Engine::Normalized(left);
}

}  // namespace

std::vector<Vector2> SmoothLine::Curve() const {
    std::vector<Vector2> curve;
    const auto count = static_cast<int>(m_points.size());
    if (count < 2) {
        return curve;
    }
    const auto at = [&](int i) { return m_points[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    curve.reserve(static_cast<std::size_t>(count - 1) * static_cast<std::size_t>(m_segments) + 1);
    for (int i = 0; i + 1 < count; ++i) {
        for (int step = 0; step < m_segments; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(m_segments);
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    curve.push_back(m_points.back());
    return curve;
}

void SmoothLine::BuildMesh(Engine::MeshData& mesh, Engine::Rect /*rect*/, float /*density*/) {
    const std::vector<Vector2> curve = Curve();
    if (curve.size() < 2 || m_thickness <= 0.0f) {
        return;
    }
    const float half = m_thickness * 0.5f;
    auto& indices = mesh.subMeshes.empty() ? mesh.subMeshes.emplace_back() : mesh.subMeshes.back();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The side at a point is across the chord of its neighbours, which gives the bends an even width.
        const Vector2 before = curve[i == 0 ? 0 : i - 1];
        const Vector2 after = curve[std::min(i + 1, curve.size() - 1)];
        const Vector2 side = LeftOf(after - before) * half;
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vector2 point : {curve[i] - side, curve[i] + side}) {
            mesh.positions.emplace_back(point, 0.0f);
            mesh.uvs[0].emplace_back(static_cast<float>(i) / static_cast<float>(curve.size() - 1), 0.0f);
            mesh.colors.push_back(GetColor());
        }
        mesh.uvs[0][first + 1].y = 1.0f;
        if (i > 0) {
            // Right and left of the previous point, then of this one: clockwise seen from the front.
            const std::uint32_t right = first - 2;
            indices.insert(indices.end(), {right, right + 1, first + 1, first + 1, first, right});
        }
    }
}

}  // namespace UI
