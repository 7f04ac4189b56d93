/*
 * Queues layouts that need arranging, runs their controllers in two passes, and arranges cells in
 * a grid. Marking a rectangle only records a root; `RebuildLayouts` later works through the queue,
 * and `RebuildLayoutNow` does one at once. Both share the `rebuilding` flag, which drops marks
 * made while controllers move things about. Each rebuild runs all horizontal passes before the
 * vertical ones, and `GridLayout` depends on that order. Drivers note the parts of a rectangle
 * that they control in a `DrivenTracker`, and `DrivenParts` searches all trackers that hold
 * records.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace Engine::Ui {
namespace {

// Plain pointers to the trackers that have at least one record. `Add` and `Clear` keep the list in
// step, so a tracker must be cleared before its memory goes.
std::vector<const DrivenTracker*>& Trackers() {
    static auto& trackers = *new std::vector<const DrivenTracker*>;
    return trackers;
}

template <class Size>
float LargestOf(const RectTransform& rect, Size size) {
    // Starting from 0 means that a rectangle without running layout elements has size 0, and that
    // a negative answer has no effect.
    float largest = 0.0f;
    for (Component* component : rect.Owner()->Components()) {
        if (const auto* element = dynamic_cast<const LayoutElement*>(component); element && component->IsRunning()) {
            largest = std::max(largest, size(*element));
        }
    }
    return largest;
}

struct Rebuilds {
    std::vector<Handle<RectTransform>> queued;
    /// Kept between frames, so that a warm rebuild allocates nothing.
    std::vector<Handle<RectTransform>> running;
    std::vector<LayoutController*> controllers;
    bool rebuilding = false;
};

Rebuilds& State() {
    static auto& state = *new Rebuilds;
    return state;
}

Handle<RectTransform> ParentRect(const RectTransform& rect) {
    const Handle<Transform> parent = rect.GetTransform() ? rect.GetTransform()->Parent() : nullptr;
    return parent ? parent->Owner()->GetComponent<RectTransform>() : nullptr;
}

bool HasController(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        return component->IsRunning() && dynamic_cast<LayoutController*>(component) != nullptr;
    });
}

/// Outermost first, and each object's controllers in the order they were added.
void GatherControllers(const Transform& transform, std::vector<LayoutController*>& controllers) {
    const SceneObject& object = *transform.Owner();
    // An inactive object ends the descent, so nothing below it is laid out either.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    for (Component* component : object.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component); controller && component->IsRunning()) {
            controllers.push_back(controller);
        }
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        GatherControllers(*transform.Child(i), controllers);
    }
}

void Rebuild(const RectTransform& rect) {
    // Taken out of the shared state for the length of the rebuild: a handler that a pass reaches (a script on a
    // resized cell) may rebuild another layout at once, and that rebuild gathers into a list of its own.
    std::vector<LayoutController*> controllers = std::exchange(State().controllers, {});
    // The list comes back from the last rebuild with its old pointers still in it; only its memory
    // is wanted.
    controllers.clear();
    GatherControllers(*rect.GetTransform(), controllers);
    // A controller that a pass destroys stays in memory until the end of the frame, so the other pass may still
    // reach it; its `IsRunning` tells.
    for (const bool horizontal : {true, false}) {
        // Widths are settled everywhere before any height is asked for, because a height can
        // depend on a width: a flexible grid counts its columns, and so its rows, from its current
        // width.
        for (LayoutController* controller : controllers) {
            if (dynamic_cast<Component*>(controller)->IsRunning()) {
                // Guarded one by one, so a controller that fails does not keep the rest from
                // running.
                Base::Guarded(
                    [&] { horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical(); });
            }
        }
    }
    State().controllers = std::move(controllers);
}

}  // namespace

void MarkLayoutForRebuild(const RectTransform& rect) {
    Rebuilds& state = State();
    // Controllers resize their cells, and a resized graphic may mark its layout again. Without
    // this check a rebuild would queue further rebuilds of what it is arranging.
    if (state.rebuilding || !rect.Owner()) {
        return;
    }
    Handle<RectTransform> root;
    for (Handle<RectTransform> at(const_cast<RectTransform*>(&rect)); at && HasController(*at->Owner());
         at = ParentRect(*at)) {
        root = at;
    }
    // A root is queued once, so many changes to one layout before the next rebuild cost a single
    // pass over it.
    if (root && std::ranges::find(state.queued, root) == state.queued.end()) {
        state.queued.push_back(root);
    }
}

void MarkParentLayoutForRebuild(const RectTransform& rect) {
    if (const Handle<RectTransform> parent = ParentRect(rect)) {
        MarkLayoutForRebuild(*parent);
    }
}

void RebuildLayouts() {
    Rebuilds& state = State();
    if (state.queued.empty() || state.rebuilding) {
        return;
    }
    // Swapping keeps the memory of both lists for the next frame.
    std::swap(state.queued, state.running);
    state.rebuilding = true;
    for (const Handle<RectTransform> root : state.running) {
        // The root may have been destroyed or hidden since it was queued, or by the rebuild of an
        // earlier root.
        if (root && root->Owner()->IsActiveInHierarchy()) {
            Rebuild(*root);
        }
    }
    state.running.clear();
    state.rebuilding = false;
}

void RebuildLayoutNow(const RectTransform& rect) {
    Rebuilds& state = State();
    // Only the outermost call lowers the flag. If it was false, `outer` is true and the flag ends
    // as false; if a rebuild was already running, it stays true for that one.
    const bool outer = !std::exchange(state.rebuilding, true);
    Rebuild(rect);
    state.rebuilding = !outer;
}

float LayoutMinSize(const RectTransform& rect, int axis) {
    return LargestOf(rect, [&](const LayoutElement& element) { return element.MinSize(axis); });
}

float LayoutPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = LargestOf(rect, [&](const LayoutElement& element) { return element.PreferredSize(axis); });
    // The preferred size is never below the minimum: a preferred 40 with a minimum of 60 gives 60.
    return std::max(preferred, LayoutMinSize(rect, axis));
}

void DrivenTracker::Add(const Component& driver, const RectTransform& rect, Driven parts) {
    // Registers with the first record only, so that the tracker is in the shared list once.
    if (m_records.empty()) {
        Trackers().push_back(this);
    }
    m_records.push_back({Handle<Component>(const_cast<Component*>(&driver)),
                         Handle<RectTransform>(const_cast<RectTransform*>(&rect)), parts});
}

void DrivenTracker::Clear() {
    if (!m_records.empty()) {
        std::erase(Trackers(), this);
        m_records.clear();
    }
}

Driven DrivenParts(const RectTransform& rect) {
    Driven parts = Driven::None;
    for (const DrivenTracker* tracker : Trackers()) {
        for (const DrivenTracker::Record& record : tracker->m_records) {
            // Records whose driver no longer exists are passed over, which frees the rectangle
            // even before the tracker is cleared.
            if (record.rect.Get() == &rect && record.driver) {
                parts = parts | record.parts;
            }
        }
    }
    return parts;
}

// Cells come in the order of the children. Inactive children and those without a `RectTransform`
// take no place in the grid.
std::vector<Handle<RectTransform>> GridLayout::Cells() const {
    std::vector<Handle<RectTransform>> cells;
    const Handle<Transform> transform = GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        const Handle<SceneObject> child = transform->Child(i)->Owner();
        if (child->IsActiveInHierarchy()) {
            if (const auto rect = child->GetComponent<RectTransform>()) {
                cells.push_back(rect);
            }
        }
    }
    return cells;
}

glm::ivec2 GridLayout::GridSize(int cells) const {
    // An empty grid is treated as having one cell, so that neither columns nor rows come out as 0
    // and `Place` and `Span` can count on both.
    const int count = std::max(cells, 1);
    int columns = 0;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        columns = m_constraintCount;
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 cells in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
        columns = (count + m_constraintCount - 1) / m_constraintCount;
    } else {
        const auto rect = Owner()->GetComponent<RectTransform>();
        const float room = (rect ? rect->Size().x : 0.0f) - static_cast<float>(m_padding.left + m_padding.right);
        const float step = m_cellSize.x + m_spacing.x;
        // The last column has no spacing after it, so one spacing is added to the room. With 320
        // of room, cells of 100 and a spacing of 10, 330 / 110 gives 3 columns. The 0.001 keeps a
        // rounding error from losing a column that fits exactly.
        const float fits = std::floor((room + m_spacing.x + 0.001f) / step);
        // A step of 0 or a room that is not a number would fit any count: one column is what can be drawn.
        columns = step > 0.0f && std::isfinite(fits) ? static_cast<int>(std::clamp(fits, 1.0f, 1e6f)) : 1;
    }
    // No more columns than cells: 2 cells under a fixed count of 5 make 2 columns, and `Span` does
    // not measure empty ones.
    columns = std::clamp(columns, 1, count);
    const int rows = m_constraint == GridConstraint::FixedRowCount ? std::min(m_constraintCount, count)
                                                                   : (count + columns - 1) / columns;
    return {columns, rows};
}

float GridLayout::Span(int axis, int cells) const {
    const float padding = axis == 0 ? static_cast<float>(m_padding.left + m_padding.right)
                                    : static_cast<float>(m_padding.top + m_padding.bottom);
    if (cells == 0) {
        return padding;
    }
    const int count = GridSize(cells)[axis];
    // There is one gap fewer than cells. Three columns of 100 with a spacing of 10 and a padding
    // of 10 in total take 10 + 300 + 20 = 330.
    return padding + static_cast<float>(count) * m_cellSize[axis] + static_cast<float>(count - 1) * m_spacing[axis];
}

float GridLayout::MinSize(int axis) const {
    const int cells = static_cast<int>(Cells().size());
    // A flexible grid can wrap down to a single column, so its least width is that of one cell, or
    // the padding alone when it is empty.
    if (axis == 0 && m_constraint == GridConstraint::Flexible) {
        return Span(0, std::min(cells, 1));
    }
    return Span(axis, cells);
}

float GridLayout::PreferredSize(int axis) const {
    return Span(axis, static_cast<int>(Cells().size()));
}

void GridLayout::SetDirty() {
    if (const auto rect = Owner() ? Owner()->GetComponent<RectTransform>() : nullptr) {
        MarkLayoutForRebuild(*rect);
    }
}

void GridLayout::Place(int axis) {
    const std::vector<Handle<RectTransform>> cells = Cells();
    const glm::ivec2 grid = GridSize(static_cast<int>(cells.size()));
    const float start = axis == 0 ? static_cast<float>(m_padding.left) : static_cast<float>(m_padding.top);
    // The horizontal pass comes first and starts the records afresh; the vertical pass adds to
    // them. Clearing in both would lose the parts driven along X.
    if (axis == 0) {
        m_tracker.Clear();
    }
    const Driven driven =
        axis == 0 ? Driven::AnchorMinX | Driven::AnchorMaxX | Driven::SizeDeltaX | Driven::AnchoredPositionX
                  : Driven::AnchorMinY | Driven::AnchorMaxY | Driven::SizeDeltaY | Driven::AnchoredPositionY;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Fills row by row or column by column. With 5 cells in 3 columns and 2 rows, cell 4 is at
        // column 1, row 1 when filling horizontally, and at column 2, row 0 when filling
        // vertically.
        const glm::ivec2 cell = m_startAxis == GridAxis::Horizontal ? glm::ivec2(i % grid.x, i / grid.x)
                                                                    : glm::ivec2(i / grid.y, i % grid.y);
        const float offset = start + static_cast<float>(cell[axis]) * (m_cellSize[axis] + m_spacing[axis]);
        RectTransform& rect = *cells[i];
        m_tracker.Add(*this, rect, driven);
        // From the top-left corner: right is positive along X, and down is negative along Y.
        Vector2 min = rect.AnchorMin();
        Vector2 max = rect.AnchorMax();
        min[axis] = max[axis] = axis == 0 ? 0.0f : 1.0f;
        rect.SetAnchors(min, max);
        Vector2 size = rect.SizeDelta();
        size[axis] = m_cellSize[axis];
        rect.SetSizeDelta(size);
        Vector2 position = rect.AnchoredPosition();
        // The position is that of the pivot, so the part of the cell between its top-left corner
        // and the pivot is added. Along Y, an offset of 50, a height of 40 and a pivot of 0.5 give
        // -50 - 20 = -70.
        position[axis] =
            axis == 0 ? offset + m_cellSize.x * rect.Pivot().x : -offset - m_cellSize.y * (1.0f - rect.Pivot().y);
        rect.SetAnchoredPosition(position);
    }
}

}  // namespace Engine::Ui
