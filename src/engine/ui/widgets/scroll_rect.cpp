/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel and direct calls, and
 * reports each change. Pointer events arrive through `Receive`; a drag records its start and then
 * places the content from there, while `LateUpdate` does the gliding, the spring back and the
 * measuring of drag speed. Placement rests on `MeasureBounds`, which puts both rectangles in the
 * viewport's space, and on `OffsetAfter`, which tells how far a move would overshoot. `m_velocity`
 * links the two halves: dragging feeds it, and the glide spends it once the drag ends.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <cmath>

#include "base/log.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Engine::Ui {
namespace {

/// Below this, a glide or a spring has come to rest.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

// The result keeps the sign of the pull and nears `viewSize` without reaching it, so each further
// unit moves the content less. With a pull of 100 on a view of 100 it is (1 - 1 / 1.55) * 100,
// about 35.5.
float RubberBand(float overStretch, float viewSize) {
    // Written as a negation so that a NaN size gives 0 too, as do zero and negative ones, before
    // the division.
    if (!(viewSize > 0.0f)) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1 : 1);
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) {
        return Vector2(0.0f);
    }
    const auto [view, bounds] = MeasureBounds();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With a view from 0 to 100 and bounds from -50 to 250, 200 units are hidden and the
        // position is 50 / 200 = 0.25. Where nothing is hidden there is no division, and the side
        // on which the content lies picks 0 or 1.
        position[axis] = hidden <= 0.0f ? (view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f)
                                        : (view.min[axis] - bounds.min[axis]) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float position) {
    // Tested before the content, so a NaN throws even when there is nothing to move.
    if (std::isnan(position)) {
        throw std::invalid_argument("a scroll position must be a number");
    }
    if (!content) {
        return;
    }
    const auto [view, bounds] = MeasureBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Inverts `NormalizedPosition`: with a view minimum of 0 and 200 units hidden, 0.25 wants the
    // content's minimum at -50. Values outside 0 to 1 are not clamped here and put the content
    // past an edge.
    const float wantedMin = view.min[axis] - position * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float moved = anchored[axis] + wantedMin - bounds.min[axis];
    // A change of 0.01 units or less is ignored, and then the velocity is left as it was too.
    if (std::abs(moved - anchored[axis]) > 0.01f) {
        anchored[axis] = moved;
        content->SetAnchoredPosition(anchored);
        m_velocity[axis] = 0.0f;
    }
}

bool ScrollRect::Accepts(EventKind kind) const {
    switch (kind) {
        case EventKind::Down:
        case EventKind::BeginDrag:
        case EventKind::Drag:
        case EventKind::EndDrag:
        case EventKind::Scroll:
            return true;
        default:
            return false;
    }
}

void ScrollRect::Receive(EventKind kind, Pointer& pointer) {
    switch (kind) {
        case EventKind::Down:
            // A press catches a gliding list.
            StopMovement();
            break;
        case EventKind::BeginDrag:
            BeginDrag(pointer);
            break;
        case EventKind::Drag:
            FollowDrag(pointer);
            break;
        case EventKind::EndDrag:
            // The velocity stays, so that `LateUpdate` can carry on from the speed of the drag.
            m_dragging = false;
            break;
        case EventKind::Scroll:
            Scroll(pointer);
            break;
        default:
            break;
    }
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling does not resume: `FollowDrag` does nothing until another
    // `BeginDrag` succeeds.
    m_dragging = false;
    m_velocity = Vector2(0.0f);
}

RectTransform& ScrollRect::ViewRect() const {
    if (viewport) {
        return *viewport;
    }
    const auto own = Owner()->GetComponent<RectTransform>();
    if (!own) {
        throw Base::NullError(fmt::format("the scroll rect on \"{}\" has no viewport and no rectangle", Name()));
    }
    return *own;
}

// Needs `content` to be set; the callers test it first.
std::pair<ScrollRect::Bounds, ScrollRect::Bounds> ScrollRect::MeasureBounds() const {
    const RectTransform& view = ViewRect();
    const Rect viewRect = view.LocalRect();
    const Bounds viewBounds{viewRect.Min(), viewRect.Max()};
    // Starts inside out, so the first corner sets both ends. Taking all the corners gives an
    // upright box even when the content is rotated against the viewport.
    Bounds bounds{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector2 local = view.GetTransform()->PointToLocal(corner);
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    const Vector2 excess = viewBounds.Size() - bounds.Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Growing small content leaves it no room to scroll. With a view of 100, content of 60 and
        // a pivot of 0.25, the minimum drops by 10 and the maximum rises by 30, which makes 100.
        if (excess[axis] > 0.0f) {
            bounds.min[axis] -= excess[axis] * pivot[axis];
            bounds.max[axis] += excess[axis] * (1.0f - pivot[axis]);
        }
    }
    return {viewBounds, bounds};
}

// With a view from 0 to 100, bounds from -50 to 150 and a delta of 70, the minimum would land at
// 20, so the offset is -20. It is zero on an axis that does not scroll.
Vector2 ScrollRect::OffsetAfter(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movement == ScrollMovement::Unrestricted) {
        return offset;
    }
    const auto [view, bounds] = MeasureBounds();
    const bool scrolls[] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        const float min = bounds.min[axis] + delta[axis];
        const float max = bounds.max[axis] + delta[axis];
        if (!scrolls[axis]) {
            continue;
        }
        // The bounds are at least as large as the view, so only one edge can be inside it.
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 position) {
    Vector2 anchored = content->AnchoredPosition();
    if (horizontal) {
        anchored.x = position.x;
    }
    if (vertical) {
        anchored.y = position.y;
    }
    if (anchored != content->AnchoredPosition()) {
        content->SetAnchoredPosition(anchored);
    }
}

void ScrollRect::BeginDrag(const Pointer& pointer) {
    const std::optional<Vector2> at = content ? pointer.PositionIn(ViewRect()) : std::nullopt;
    if (!at) {
        return;
    }
    m_pointerStart = *at;
    m_contentStart = content->AnchoredPosition();
    m_velocity = Vector2(0.0f);
    m_dragging = true;
}

void ScrollRect::FollowDrag(const Pointer& pointer) {
    const std::optional<Vector2> at = m_dragging && content ? pointer.PositionIn(ViewRect()) : std::nullopt;
    if (!at) {
        return;
    }
    // Measured from the start of the drag and not from the last frame, so the resistance added
    // below does not build up from one event to the next.
    Vector2 position = m_contentStart + (*at - m_pointerStart);
    // `OffsetAfter` measures the content where it is now, so it needs the step from there, not
    // from the start of the drag.
    const Vector2 offset = OffsetAfter(position - content->AnchoredPosition());
    position += offset;
    if (movement == ScrollMovement::Elastic) {
        const Vector2 viewSize = ViewRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // `position` is at the edge by now, and this gives back part of the pull. An
                // offset of -100 on a view of 100 leaves the content about 35.5 past the edge.
                position[axis] -= RubberBand(offset[axis], viewSize[axis]);
            }
        }
    }
    MoveContentTo(position);
}

void ScrollRect::Scroll(const Pointer& pointer) {
    if (!content) {
        return;
    }
    Vector2 delta = pointer.scroll;
    // Turning the wheel away shows what is above; a list that scrolls one way takes either axis of the wheel.
    delta.y = -delta.y;
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) {
        delta.y = delta.x;
    }
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) {
        delta.x = delta.y;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be scrolled past its edge here; `LateUpdate` then springs it back.
    if (movement == ScrollMovement::Clamped) {
        position += OffsetAfter(position - content->AnchoredPosition());
    }
    StopMovement();
    MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    const Vector2 offset = OffsetAfter(Vector2(0.0f));
    // Zero seconds would leave nothing to advance. An offset alone is enough to enter, so content
    // that rests outside its edges is brought back without any velocity.
    if (!m_dragging && seconds > 0.0f && (offset != Vector2(0.0f) || m_velocity != Vector2(0.0f))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == ScrollMovement::Elastic && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
                m_velocity[axis] = std::abs(speed) < kRestingSpeed ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 falls to 135 after one second, however many
                // frames that takes.
                m_velocity[axis] *= std::pow(decelerationRate, seconds);
                m_velocity[axis] = std::abs(m_velocity[axis]) < kRestingSpeed ? 0.0f : m_velocity[axis];
                position[axis] += m_velocity[axis] * seconds;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (movement == ScrollMovement::Clamped) {
            // Cuts the step off at the edge, and brings back content that a resize has left
            // outside.
            position += OffsetAfter(position - content->AnchoredPosition());
        }
        MoveContentTo(position);
    }
    const Vector2 position = content->AnchoredPosition();
    if (m_dragging && inertia && seconds > 0.0f) {
        const Vector2 speed = (position - m_lastPosition) / seconds;
        // Blends the speed in by ten times the frame's length, so 0.02 seconds gives it a weight
        // of 0.2 and 0.1 or more replaces the old value. Holding the pointer still before letting
        // go therefore wears the glide down.
        m_velocity = glm::mix(m_velocity, speed, std::min(seconds * 10.0f, 1.0f));
    }
    // Kept up to date outside drags too, so the first dragged frame does not count earlier
    // movement as speed.
    m_lastPosition = position;
    const auto [view, bounds] = MeasureBounds();
    const auto seen = std::tuple(view, bounds, position);
    if (m_reported != seen) {
        // Stored before the event is raised, so a listener that moves the content causes another
        // report in the next late update.
        m_reported = seen;
        Base::RaiseGuarded(onValueChanged, NormalizedPosition());
    }
}

}  // namespace Engine::Ui
