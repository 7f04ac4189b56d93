#pragma once

#include <array>
#include <optional>

#include "base/event.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives an object a rectangle, laid out inside its parent's, and keeps the X and Y of its `Transform` in step.
///
/// The anchors mark a box in the parent's rectangle, in fractions from its bottom-left corner. The rectangle is that
/// box grown by the size delta, and the pivot, which is the object's origin, sits at the anchored position from the
/// same point of the box. Moving the `Transform` changes the anchored position. Every change takes effect at once.
class RectTransform final : public Component {
public:
    [[nodiscard]] Vector2 AnchorMin() const noexcept { return m_anchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const noexcept { return m_anchorMax; }
    [[nodiscard]] Vector2 Pivot() const noexcept { return m_pivot; }
    [[nodiscard]] Vector2 SizeDelta() const noexcept { return m_sizeDelta; }
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 delta);
    void SetAnchoredPosition(Vector2 position);

    /// Puts both anchors and the pivot at one point: (0, 1) pins the top-left corner to the parent's.
    void Pin(Vector2 point);
    /// Fills the parent but for a margin on each side.
    void Stretch(Vector2 margin = {});

    /// From the anchors' box to the rectangle, at the bottom-left and at the top-right corner.
    [[nodiscard]] Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    [[nodiscard]] Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space.
    [[nodiscard]] Rect LocalRect() const noexcept { return m_rect; }
    [[nodiscard]] Vector2 Size() const { return m_rect.Size(); }
    /// Keeps the anchors.
    void SetSize(Vector2 size);
    /// Along one axis (0 across, 1 up), keeping the anchors and the other side.
    void SetSizeAlong(int axis, float size);
    /// Clockwise from the bottom-left one.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;
    /// Where a ray meets the rectangle's plane, in the object's own space.
    [[nodiscard]] std::optional<Vector2> LocalPointOn(Ray ray) const;

    /// `LocalRect` has changed.
    Base::Event<> onResized;

private:
    [[nodiscard]] bool CreatesWhileInactive() const override { return true; }
    void OnCreate() override { OnParentChanged(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    [[nodiscard]] Rect AnchorBox() const;
    void LayOut();

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{100.0f};
    Vector2 m_anchoredPosition{0.0f};

    Rect m_rect;
    /// Where the anchored position counts from, in the parent's space.
    Vector2 m_origin{0.0f};
    /// The local position that was last written. Any other means that someone has moved the transform.
    std::optional<Vector2> m_placed = Vector2(0.0f);
};

}  // namespace Engine
