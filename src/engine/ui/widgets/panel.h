#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace Engine::Ui {

/// A rounded rectangle with a gradient, a border and a shadow. It needs no art, is smooth at any scale, and never costs
/// a draw of its own. The colour's alpha fades all of it.
class Panel : public Graphic {
public:
    /// No more than half the shorter side is used, so a large one gives a pill or a disc.
    [[nodiscard]] float Radius() const noexcept { return m_radius; }
    void SetRadius(float radius) { Change(m_radius, radius); }
    /// What the colour shades into, from top to bottom.
    [[nodiscard]] std::optional<Color> BottomColor() const noexcept { return m_bottomColor; }
    void SetBottomColor(std::optional<Color> color) { Change(m_bottomColor, color); }
    /// The border lies inside the rectangle, over the fill.
    [[nodiscard]] float BorderWidth() const noexcept { return m_borderWidth; }
    void SetBorderWidth(float width) { Change(m_borderWidth, width); }
    [[nodiscard]] Color BorderColor() const noexcept { return m_borderColor; }
    void SetBorderColor(Color color) { Change(m_borderColor, color); }
    /// Transparent until it is set.
    [[nodiscard]] Color ShadowColor() const noexcept { return m_shadowColor; }
    void SetShadowColor(Color color) { Change(m_shadowColor, color); }
    [[nodiscard]] Vector2 ShadowOffset() const noexcept { return m_shadowOffset; }
    void SetShadowOffset(Vector2 offset) { Change(m_shadowOffset, offset); }
    /// How far the shadow fades to each side of its edge.
    [[nodiscard]] float ShadowBlur() const noexcept { return m_shadowBlur; }
    void SetShadowBlur(float blur) { Change(m_shadowBlur, blur); }

protected:
    void BuildMesh(MeshData& mesh, Rect rect, float density) override;
    [[nodiscard]] bool FitsPixels() const override { return true; }

private:
    float m_radius = 12.0f;
    std::optional<Color> m_bottomColor;
    float m_borderWidth = 0.0f;
    Color m_borderColor = kWhite;
    Color m_shadowColor = kTransparent;
    Vector2 m_shadowOffset{0.0f, -6.0f};
    float m_shadowBlur = 16.0f;
};

}  // namespace Engine::Ui
