#pragma once

#include "engine/ui/events.h"

namespace Engine::Ui {

/// What happens when the content is pulled past the viewport's edges.
enum class ScrollMovement {
    Unrestricted,  ///< It stays wherever it is left.
    Elastic,       ///< It stretches, and springs back when let go.
    Clamped,       ///< It stops at the edge.
};

/// Lets pointers drag a content rectangle about behind a viewport, with inertia once it is let go, and the mouse wheel
/// scroll it. It sits on the object that catches the pointers; the content is usually a child of the viewport, and
/// the viewport is its own object when none is set. It moves the content by its anchored position, in the frame's
/// late update, and runs on unscaled time, so that a paused game's menus still scroll. Main thread only.
class ScrollRect final : public Component, public Listener {
public:
    Handle<RectTransform> content;
    /// Its own rectangle when null.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// About how many seconds an elastic content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The part of the speed that is left after a second of gliding.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 30.0f;

    /// Where the content is, from 0 to 1 on each axis: 0 shows its left or bottom edge, 1 its right or top edge. A
    /// content no larger than the viewport along an axis gives 0 or 1 there.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    /// Moves the content at once and stops it on the axes that move. Throws for a value that is not a number.
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(0, position); }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }

    /// Units a second.
    [[nodiscard]] Vector2 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    /// Stops the glide, and the spring back, where the content is now.
    void StopMovement() { m_velocity = Vector2(0.0f); }
    [[nodiscard]] bool IsDragging() const noexcept { return m_dragging; }
    /// The viewport, or its own rectangle. Throws if it has neither.
    [[nodiscard]] RectTransform& ViewRect() const;

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

    /// With `NormalizedPosition`, in the late update of the first frame and of each one in which the content or the
    /// viewport has moved or been resized.
    Base::Event<Vector2> onValueChanged;

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};

        [[nodiscard]] Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    void OnDisable() override;
    void LateUpdate() override;

    /// The viewport's rectangle, and the content's in the viewport's space, grown to the viewport's size around its
    /// pivot where it is smaller.
    [[nodiscard]] std::pair<Bounds, Bounds> MeasureBounds() const;
    /// How far the content would have to move to be back within the edges, were it moved by `delta`.
    [[nodiscard]] Vector2 OffsetAfter(Vector2 delta) const;
    void SetNormalizedAxis(int axis, float position);
    /// Only the axes that scroll change.
    void MoveContentTo(Vector2 position);
    void BeginDrag(const Pointer& pointer);
    void FollowDrag(const Pointer& pointer);
    void Scroll(const Pointer& pointer);

    Vector2 m_velocity{0.0f};
    bool m_dragging = false;
    Vector2 m_pointerStart{0.0f};
    Vector2 m_contentStart{0.0f};
    /// As `onValueChanged` last saw them.
    std::optional<std::tuple<Bounds, Bounds, Vector2>> m_reported;
    Vector2 m_lastPosition{0.0f};
};

/// How far an elastic content goes when it is pulled `overStretch` past an edge of a viewport `viewSize` long.
[[nodiscard]] float RubberBand(float overStretch, float viewSize);

}  // namespace Engine::Ui
