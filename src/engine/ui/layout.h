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

/// A component that tells layouts how large its rectangle should be along an axis (0 across, 1 up), in units. Its
/// sizes may change whenever what it shows does; it marks its layout for a rebuild when they do.
class LayoutElement {
public:
    /// What it cannot do without.
    [[nodiscard]] virtual float MinSize(int /*axis*/) const { return 0.0f; }
    /// What it would take if it could.
    [[nodiscard]] virtual float PreferredSize(int axis) const = 0;

protected:
    virtual ~LayoutElement() = default;
};

/// The largest minimum among the running layout elements of the object; 0 without one.
[[nodiscard]] float LayoutMinSize(const RectTransform& rect, int axis);
/// The largest preferred size among them, and never less than `LayoutMinSize`.
[[nodiscard]] float LayoutPreferredSize(const RectTransform& rect, int axis);

/// The parts of a rectangle that a component sets whenever its layout is rebuilt, so that a value written there by
/// anyone else lasts only until then.
enum class Driven : unsigned {
    None = 0,
    AnchoredPositionX = 1U << 0,
    AnchoredPositionY = 1U << 1,
    AnchorMinX = 1U << 2,
    AnchorMinY = 1U << 3,
    AnchorMaxX = 1U << 4,
    AnchorMaxY = 1U << 5,
    SizeDeltaX = 1U << 6,
    SizeDeltaY = 1U << 7,
    PivotX = 1U << 8,
    PivotY = 1U << 9,
};
[[nodiscard]] constexpr Driven operator|(Driven a, Driven b) noexcept {
    return static_cast<Driven>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool Drives(Driven set, Driven part) noexcept {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(part)) == static_cast<unsigned>(part);
}

/// What one component drives of which rectangles. Its records go with it: when it is cleared or destroyed, those
/// parts are free again.
class DrivenTracker {
public:
    DrivenTracker() = default;
    DrivenTracker(const DrivenTracker&) = delete;
    DrivenTracker& operator=(const DrivenTracker&) = delete;
    ~DrivenTracker() { Clear(); }

    void Add(const Component& driver, const RectTransform& rect, Driven parts);
    void Clear();

private:
    friend Driven DrivenParts(const RectTransform& rect);

    struct Record {
        Handle<Component> driver;
        Handle<RectTransform> rect;
        Driven parts = Driven::None;
    };
    std::vector<Record> m_records;
};

/// All that the live trackers drive of `rect`.
[[nodiscard]] Driven DrivenParts(const RectTransform& rect);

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
/// their pivots stay theirs. Its own rectangle is left alone, but it asks for the room that its cells take.
class GridLayout final : public Component, public LayoutController, public LayoutElement {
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
    /// The padding and one cell across a flexible grid, which takes more columns as it widens; otherwise as
    /// preferred.
    [[nodiscard]] float MinSize(int axis) const override;
    /// The padding around the cells as they are placed now.
    [[nodiscard]] float PreferredSize(int axis) const override;

private:
    template <class T>
    void Change(T& member, T value) {
        member = value;
        SetDirty();
    }
    void SetDirty();
    void OnEnable() override { SetDirty(); }
    void OnDisable() override {
        m_tracker.Clear();
        SetDirty();
    }
    void OnChildrenChanged() override { SetDirty(); }
    void Place(int axis);
    [[nodiscard]] float Span(int axis, int cells) const;

    Vector2 m_cellSize{100.0f};
    Vector2 m_spacing{0.0f};
    Padding m_padding;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
    DrivenTracker m_tracker;
};

}  // namespace Engine::Ui
