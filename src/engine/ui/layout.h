#pragma once

#include "engine/ui/rect_transform.h"

/// Places the children of UI objects by rule, once a frame, just before the canvases are merged. Main thread only.
///
/// A change that can move what a controller places marks its layout for a rebuild: a controller's own settings, a
/// child that comes, goes, wakes or stops, a rectangle that is resized. The rebuild runs every controller of the
/// layout, outermost first, through a horizontal pass and then through a vertical one, so that widths are known
/// before heights are worked out from them.
namespace Engine::Ui {

/// A component that places or sizes rectangles of its object or of its children.
class LayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    virtual ~LayoutController() = default;
};

/// Queues a rebuild of the layout that `rect` belongs to: from the outermost of the unbroken line of objects with a
/// running controller that ends at it. Nothing if `rect` has none. Marks made during a rebuild are dropped, so a
/// controller that resizes what it places does not rebuild itself for ever.
void MarkLayoutForRebuild(const RectTransform& rect);
/// The layout of the object's parent, which a child's coming, going or resizing changes.
void MarkParentLayoutForRebuild(const RectTransform& rect);
/// Runs the rebuilds queued so far. `Canvas::PrepareAll` does it each frame.
void RebuildLayouts();
/// Runs both passes over `rect` and what is below it now, whether or not it was marked.
void RebuildLayoutNow(const RectTransform& rect);

/// Space kept free inside a rectangle, in units.
struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend bool operator==(const Padding&, const Padding&) = default;
};

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Places the active children of its object in cells of one size, from the top-left corner inwards by the padding,
/// row after row (or column after column). It sets their anchors to the top-left corner and their size to the cell;
/// their pivots stay theirs. Its own rectangle is left alone.
class GridLayout final : public Component, public LayoutController {
public:
    [[nodiscard]] Vector2 CellSize() const noexcept { return m_cellSize; }
    void SetCellSize(Vector2 size) { Change(m_cellSize, size); }
    [[nodiscard]] Vector2 Spacing() const noexcept { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Change(m_spacing, spacing); }
    [[nodiscard]] const Padding& GetPadding() const noexcept { return m_padding; }
    void SetPadding(const Padding& padding) { Change(m_padding, padding); }
    /// Which way the next child goes: along a row, or down a column.
    [[nodiscard]] GridAxis StartAxis() const noexcept { return m_startAxis; }
    void SetStartAxis(GridAxis axis) { Change(m_startAxis, axis); }
    /// `Flexible` fits as many columns as the width takes.
    [[nodiscard]] GridConstraint Constraint() const noexcept { return m_constraint; }
    void SetConstraint(GridConstraint constraint) { Change(m_constraint, constraint); }
    /// Columns or rows for a fixed constraint; at least 1.
    [[nodiscard]] int ConstraintCount() const noexcept { return m_constraintCount; }
    void SetConstraintCount(int count) { Change(m_constraintCount, std::max(count, 1)); }

    /// The active children that it places, in order.
    [[nodiscard]] std::vector<Handle<RectTransform>> Cells() const;
    /// Columns and rows for `cells` children.
    [[nodiscard]] glm::ivec2 GridSize(int cells) const;

    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }

private:
    template <class T>
    void Change(T& member, T value) {
        member = value;
        SetDirty();
    }
    void SetDirty();
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }
    void Place(int axis);

    Vector2 m_cellSize{100.0f};
    Vector2 m_spacing{0.0f};
    Padding m_padding;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace Engine::Ui
