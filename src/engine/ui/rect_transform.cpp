#include "engine/ui/rect_transform.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {

Vector2 RectTransform::AnchoredPosition() const {
    if (m_placed && Owner()) {
        // A parent whose size is not a number for a moment must not cost its children their places.
        const Vector2 position = GetTransform()->LocalPosition();
        if (const Vector2 moved = position - m_origin; position != *m_placed && std::isfinite(moved.x + moved.y)) {
            return moved;
        }
    }
    return m_anchoredPosition;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    LayOut();
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    LayOut();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    m_sizeDelta = delta;
    LayOut();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_anchoredPosition = position;
    m_placed.reset();
    LayOut();
}

void RectTransform::Pin(Vector2 point) {
    m_pivot = point;
    SetAnchors(point, point);
}

void RectTransform::Stretch(Vector2 margin) {
    m_anchorMin = Vector2(0.0f);
    m_anchorMax = Vector2(1.0f);
    SetOffsets(margin, -margin);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_sizeDelta = max - min;
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorBox().Size());
}

void RectTransform::SetSizeAlong(int axis, float size) {
    Vector2 delta = m_sizeDelta;
    delta[axis] = size - AnchorBox().Size()[axis];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto at = [&](float x, float y) { return GetTransform()->PointToWorld({x, y, 0.0f}); };
    const Vector2 min = m_rect.Min();
    const Vector2 max = m_rect.Max();
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

std::optional<Vector2> RectTransform::LocalPointOn(Ray ray) const {
    // Solved on the plane's two axes alone, so that the scale of Z does not matter.
    const Matrix4& world = GetTransform()->LocalToWorld();
    const glm::mat3 axes(Vector3{world[0]}, Vector3{world[1]}, -ray.direction);
    if (glm::determinant(axes) == 0.0f) {
        return std::nullopt;
    }
    const Vector3 solved = glm::inverse(axes) * (ray.origin - Vector3(world[3]));
    return solved.z >= 0.0f ? std::optional<Vector2>(solved) : std::nullopt;
}

void RectTransform::OnParentChanged() {
    // A reparenting that keeps the world placement has moved the transform, and that position is in the new parent.
    const Rect box = AnchorBox();
    m_origin = box.Min() + box.Size() * m_pivot;
    LayOut();
}

// A child that wakes or stops is one more or one fewer for a layout to place.
void RectTransform::OnEnable() {
    Ui::MarkParentLayoutForRebuild(*this);
}

void RectTransform::OnDisable() {
    Ui::MarkParentLayoutForRebuild(*this);
}

void RectTransform::OnChildrenChanged() {
    Ui::MarkHierarchyStale();
}

Rect RectTransform::AnchorBox() const {
    const Handle<Transform> parent = Owner() ? GetTransform()->Parent() : nullptr;
    const Handle<RectTransform> outer = parent ? parent->Owner()->GetComponent<RectTransform>() : nullptr;
    if (!outer) {
        return {};
    }
    const Vector2 corner = outer->m_rect.Min() + outer->Size() * m_anchorMin;
    const Vector2 size = outer->Size() * (m_anchorMax - m_anchorMin);
    return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::LayOut() {
    const Handle<Transform> transform = GetTransform();
    if (!transform) {
        return;
    }
    const Rect box = AnchorBox();
    m_anchoredPosition = AnchoredPosition();
    m_origin = box.Min() + box.Size() * m_pivot;
    m_placed = m_origin + m_anchoredPosition;
    transform->SetLocalPosition({*m_placed, transform->LocalPosition().z});

    const Vector2 size = box.Size() + m_sizeDelta;
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    if (std::exchange(m_rect, rect) == rect) {
        return;
    }
    // By index, since a handler further down may change the children.
    for (int i = 0; transform && i < transform->ChildCount(); ++i) {
        if (const auto child = transform->Child(i)->Owner()->GetComponent<RectTransform>()) {
            child->LayOut();
        }
    }
    Ui::MarkLayoutForRebuild(*this);
    Base::RaiseGuarded(onResized);
}

}  // namespace Engine
