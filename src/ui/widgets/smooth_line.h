#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace UI {

/// A UI line of even thickness through a list of points in its object's own space, curved so that it passes through
/// every point without corners (a Catmull-Rom spline). Main thread only.
class SmoothLine final : public Engine::Ui::Graphic {
public:
    /// Fewer than two points draw nothing.
    [[nodiscard]] const std::vector<Engine::Vector2>& Points() const noexcept { return m_points; }
    void SetPoints(const std::vector<Engine::Vector2>& points) { Change(m_points, points); }
    /// In units; clamped to at least 0.
    [[nodiscard]] float Thickness() const noexcept { return m_thickness; }
    void SetThickness(float thickness) { Change(m_thickness, std::max(thickness, 0.0f)); }
    /// Straight pieces between two points; from 1 to 64.
    [[nodiscard]] int Segments() const noexcept { return m_segments; }
    void SetSegments(int segments) { Change(m_segments, std::clamp(segments, 1, 64)); }

    /// The points that the drawn line runs through, in order: the given ones and those between them.
    [[nodiscard]] std::vector<Engine::Vector2> Curve() const;

protected:
    void BuildMesh(Engine::MeshData& mesh, Engine::Rect rect, float density) override;

private:
    std::vector<Engine::Vector2> m_points;
    float m_thickness = 4.0f;
    int m_segments = 8;
};

}  // namespace UI
