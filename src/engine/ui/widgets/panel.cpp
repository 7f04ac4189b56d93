/*
 * Draws a rounded panel as plain triangles with colours at the vertices: first the shadow, then
 * the body, then the border. All go into one submesh in that order, so later parts cover earlier
 * ones. Each part makes its own `Outlines`, adds outlines from the outside in, and calls `Fill` if
 * its middle is to be solid. Soft edges come from the change in opacity between two neighbouring
 * outlines.
 */
#include "engine/ui/widgets/panel.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {
namespace {

/// Builds a shape out of nested outlines of one rounded rectangle, from the outside in. An outline that is transparent
/// a pixel away from one that is not makes a smooth edge.
class Outlines {
public:
    Outlines(MeshData& mesh, Rect rect, float radius, float density)
        : m_mesh(mesh),
          m_rect(rect),
          m_radius(Clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2.0f)),
          m_steps(static_cast<std::uint32_t>(Clamp(std::sqrt(m_radius * density) * 1.5f, 4.0f, 24.0f))) {
        m_mesh.subMeshes.resize(1);
    }

    /// Adds the outline `inset` inside the rectangle, and a band between it and the one before.
    void Add(float inset, Color top, Color bottom, float opacity) {
        const Vector2 half = glm::max(m_rect.Size() / 2.0f - inset, 0.0f);
        // The corner shrinks with the inset so that the outlines stay parallel: radius 12 becomes
        // 8 at inset 4 and 12.5 at inset -0.5.
        const float radius = Clamp(m_radius - inset, 0.0f, std::min(half.x, half.y));
        const std::uint32_t first = VertexCount();
        constexpr Vector2 kCorners[] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}};
        for (std::uint32_t corner = 0; corner < 4; ++corner) {
            // Both ends of the quarter turn are included, even at radius 0, so every outline has
            // the same number of points and point i always faces point i of the one before.
            for (std::uint32_t step = 0; step <= m_steps; ++step) {
                const float angle = static_cast<float>(corner * m_steps + step) / static_cast<float>(m_steps) * kPi / 2;
                const Vector2 point = m_rect.Center() + kCorners[corner] * (half - radius) +
                                      Vector2(std::sin(angle), std::cos(angle)) * radius;
                Color color = Lerp(bottom, top, (point.y - m_rect.y) / m_rect.height);
                color.a *= opacity;
                m_mesh.positions.emplace_back(point, 0.0f);
                m_mesh.colors.push_back(color);
            }
        }
        // The first outline has nothing to join. For later ones, subtracting `Length()` finds the
        // facing point, so nothing else may add vertices to the mesh between two calls. The
        // remainder joins the last point to the first.
        for (std::uint32_t i = 0; m_started && i < Length(); ++i) {
            const std::uint32_t here = first + i;
            const std::uint32_t next = first + (i + 1) % Length();
            AddTriangle(here - Length(), next - Length(), next);
            AddTriangle(here - Length(), next, here);
        }
        m_started = true;
    }

    void Add(float inset, Color color, float opacity) { Add(inset, color, color, opacity); }

    /// Fills the last outline.
    void Fill() {
        // A fan from one point covers the shape because a rounded rectangle is convex. At least
        // one outline must have been added.
        const std::uint32_t first = VertexCount() - Length();
        for (std::uint32_t i = 1; i + 1 < Length(); ++i) {
            AddTriangle(first, first + i, first + i + 1);
        }
    }

private:
    [[nodiscard]] std::uint32_t Length() const { return 4 * (m_steps + 1); }
    [[nodiscard]] std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(m_mesh.positions.size()); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        m_mesh.subMeshes[0].insert(m_mesh.subMeshes[0].end(), {a, b, c});
    }

    MeshData& m_mesh;
    Rect m_rect;
    float m_radius;
    /// In each corner.
    std::uint32_t m_steps;
    bool m_started = false;
};

// Rounds both edges to whole pixels, but leaves at least one pixel between them. At density 2,
// edges at 10.3 and 10.5 both round to 10.5, and the width becomes 0.5 instead of 0.
Rect OnPixels(Rect rect, float density) {
    const Vector2 min = glm::floor(rect.Min() * density + 0.5f) / density;
    const Vector2 size = glm::max(glm::floor(rect.Max() * density + 0.5f) / density - min, 1.0f / density);
    return {min.x, min.y, size.x, size.y};
}

void AddShadow(MeshData& mesh, Rect rect, float radius, float density, Color color, float blur) {
    constexpr int kBands = 6;
    // The radius is at least the blur, as far as the rectangle allows, so that the inner outlines
    // do not shrink to sharp corners.
    Outlines shadow(mesh, rect, std::max(radius, blur), density);
    for (int band = 0; band <= kBands; ++band) {
        const float t = static_cast<float>(band) / kBands;
        // A blur of 16 runs from 16 outside the edge to 16 inside, with half the opacity on the
        // edge itself.
        shadow.Add(Lerp(-blur, blur, t), color, glm::smoothstep(0.0f, 1.0f, t));
    }
    shadow.Fill();
}

}  // namespace

void Panel::BuildMesh(MeshData& mesh, Rect rect, float density) {
    // Written as a negation so that a NaN size is turned away too. A NaN radius could otherwise
    // reach the conversion to a whole number of steps.
    if (!(rect.width > 0.0f && rect.height > 0.0f) || std::isnan(m_radius)) {
        return;
    }
    rect = OnPixels(rect, density);
    const float halfPixel = 0.5f / density;
    const Color fade{1.0f, 1.0f, 1.0f, Alpha()};

    if (m_shadowColor.a > 0.0f) {
        const Rect shifted{rect.x + m_shadowOffset.x, rect.y + m_shadowOffset.y, rect.width, rect.height};
        // A blur of 0 still gets the one-pixel soft edge that the body has.
        AddShadow(mesh, shifted, m_radius, density, m_shadowColor * fade, std::max(halfPixel, m_shadowBlur));
    }

    const Color bottom = m_bottomColor ? *m_bottomColor * fade : GetColor();
    Outlines body(mesh, rect, m_radius, density);
    // Opacity rises from 0 to 1 across one pixel centred on the edge, which `OnPixels` has put on
    // a pixel boundary.
    body.Add(-halfPixel, GetColor(), bottom, 0.0f);
    body.Add(halfPixel, GetColor(), bottom, 1.0f);
    body.Fill();

    if (m_borderWidth > 0.0f) {
        // Whole pixels, and at least one: a width of 1.3 at density 2 is 2.6 pixels, rounded to 3,
        // so 1.5.
        const float width = std::max(std::round(m_borderWidth * density), 1.0f) / density;
        Outlines border(mesh, rect, m_radius, density);
        border.Add(-halfPixel, m_borderColor, 0.0f);
        border.Add(halfPixel, m_borderColor, Alpha());
        border.Add(width - halfPixel, m_borderColor, Alpha());
        // There is no `Fill` after this, so the body shows through the middle of the ring.
        border.Add(width + halfPixel, m_borderColor, 0.0f);
    }
}

}  // namespace Engine::Ui
