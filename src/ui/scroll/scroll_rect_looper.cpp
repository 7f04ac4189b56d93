/*
 * Clones a hidden model into a grid sized to a scroll rect's viewport, and sizes the content to
 * the cells that are active. BuildCells measures first and clones only if the measurement gives no
 * error; it also stores the column count that UpdatePosition and SetLayoutVertical divide by. It
 * is called from OnCreate and again from Start, and `m_built` lets it do its work once. Start then
 * places the cells, and the layout calls later count the active children.
 */
#include "ui/scroll/scroll_rect_looper.h"

#include <cmath>
#include <cstdint>

#include "base/log.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

namespace {

/// A grid is made of live objects, one for each cell: beyond this many, the sizes are surely wrong.
constexpr std::int64_t kMostCells = 100'000;

/// Whole counts from floats that may be out of range: a viewport of infinite or unknown size has none.
std::optional<int> Count(float value) {
    // The bounds are tested before the cast, since casting a float outside int's range is
    // undefined. With each count at 1,000,000 or less, the 2 added below cannot overflow it
    // either.
    if (!std::isfinite(value) || value < 0.0f || value > 1e6f) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

LooperGrid MeasureLooperGrid(ScrollType type, Vector2 viewport, int left, int right, glm::ivec2 cellSize,
                             glm::ivec2 spacing) {
    // Spacing may be negative as long as the step stays above 0: cells of 100 with spacing -20
    // advance by 80. A step of 0 would be a division by zero below.
    const glm::ivec2 step = cellSize + spacing;
    if (step.x <= 0 || step.y <= 0) {
        return {.error = fmt::format("a cell plus its spacing is {}×{}: both must be above 0", step.x, step.y)};
    }
    const float across =
        (viewport.x - static_cast<float>(left) - static_cast<float>(right)) / static_cast<float>(step.x);
    const float down = viewport.y / static_cast<float>(step.y);
    const bool vertical = type == ScrollType::Vertical;
    // The fixed direction rounds down, so that only whole cells stand side by side; the scrolling
    // one rounds up, so that a partly seen cell counts. A vertical grid in 320×250 with margins of
    // 10 and steps of 100 gets 300 / 100 = 3 columns and ceil(2.5) = 3 rows.
    const std::optional<int> columns = Count(vertical ? std::floor(across) : std::ceil(across));
    const std::optional<int> rows = Count(vertical ? std::ceil(down) : std::floor(down));
    if (!columns || !rows || *columns < 1 || *rows < 1) {
        return {.error = fmt::format("a viewport of {}×{} with margins {} and {} holds no whole cell of {}×{}",
                                     viewport.x, viewport.y, left, right, cellSize.x, cellSize.y)};
    }
    // With the two spare rows, 3 columns and 3 rows take 3 * (3 + 2) = 15 cells. The product is
    // taken in 64 bits because two counts of up to a million each can exceed an int.
    const std::int64_t cells = vertical ? std::int64_t{*columns} * (*rows + 2) : std::int64_t{*rows} * (*columns + 2);
    if (cells > kMostCells) {
        return {.error = fmt::format("a viewport of {}×{} would take {} cells of {}×{}, more than {}", viewport.x,
                                     viewport.y, cells, cellSize.x, cellSize.y, kMostCells)};
    }
    return {*columns, *rows, static_cast<int>(cells), {}};
}

Vector2 LooperCellPosition(int index, int columns, int left, int top, glm::ivec2 cellSize, glm::ivec2 spacing) {
    // Half a cell is added to reach its centre, and y is negated because rows run downwards. Index
    // 4 in 3 columns, with cells of 100, spacing 10 and no margins, is column 1, row 1: (160,
    // -160). `columns` must not be 0.
    const int x = left + cellSize.x / 2 + index % columns * (cellSize.x + spacing.x);
    const int y = -(top + cellSize.y / 2 + index / columns * (spacing.y + cellSize.y));
    return {static_cast<float>(x), static_cast<float>(y)};
}

void ScrollRectLooper::OnCreate() {
    // A false result is no fault yet: the fields may be set after the component is added, and
    // Start tries again.
    BuildCells();
}

void ScrollRectLooper::Start() {
    if (!BuildCells()) {
        Fault(fmt::format("the grid on \"{}\" needs a model and a scroll rect", Name()));
        return;
    }
    UpdatePosition();
}

bool ScrollRectLooper::BuildCells() {
    if (m_built) {
        return true;
    }
    if (!model || !scrollrect) {
        return false;
    }
    // Set before measuring, so that a grid that cannot be laid out is not tried again. From here
    // on, true means that the attempt was made, not that there are cells.
    m_built = true;
    const Vector2 viewport = scrollrect->ViewRect().Size();
    const Rect view = scrollrect->ViewRect().LocalRect();
    Base::LogDebug("viewport of \"{}\": (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", Name(), view.x, view.y,
                   view.width, view.height);
    const LooperGrid grid = MeasureLooperGrid(scrollType, viewport, left, right, cellSize, spacing);
    if (!grid.error.empty()) {
        // The model is a template whether or not it was copied.
        model->SetActive(false);
        Fault(fmt::format("the grid on \"{}\" makes no cells: {}", Name(), grid.error));
        return true;
    }
    horizontalCount = grid.columns;
    verticalCount = grid.rows;
    const Handle<Transform> parent = model->GetTransform()->Parent();
    for (int k = 0; k < grid.cells; ++k) {
        const Handle<SceneObject> cell = Clone(*model, parent);
        cell->GetTransform()->SetLocalPosition(Vector3(0.0f));
        cell->GetTransform()->SetLocalScale(Vector3(1.0f));
        const auto view = cell->AddComponent<ScrollRectLooperView>();
        view->index = k;
        cell->SetActive(false);
        scrollList.push_back(view);
    }
    model->SetActive(false);
    return true;
}

void ScrollRectLooper::UpdatePosition() {
    // A failed measurement leaves the column count at its default of 0, by which
    // LooperCellPosition would divide.
    if (scrollType != ScrollType::Vertical || horizontalCount < 1) {
        return;
    }
    for (const Handle<ScrollRectLooperView> view : scrollList) {
        if (!view) {
            continue;
        }
        const Handle<Transform> transform = view->GetTransform();
        const Vector2 at = LooperCellPosition(view->index, horizontalCount, left, top, cellSize, spacing);
        transform->SetLocalPosition({at, transform->LocalPosition().z});
    }
}

void ScrollRectLooper::SetLayoutHorizontal() {
    Base::LogDebug("SetLayoutHorizontal");
}

void ScrollRectLooper::SetLayoutVertical() {
    if (!m_built || !scrollrect || scrollrect->horizontal) {
        return;
    }
    if (horizontalCount < 1) {
        Fault(fmt::format("the grid on \"{}\" has no columns, so its content keeps its size", Name()));
        return;
    }
    const Handle<Transform> transform = GetTransform();
    int active = 0;
    for (int i = 0; i < transform->ChildCount(); ++i) {
        // Any active child counts, whether or not it is in `scrollList`.
        active += transform->Child(i)->Owner()->IsActiveSelf() ? 1 : 0;
    }
    Base::LogDebug("activeChildCount = {}", active);
    const auto rect = Owner()->GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // 7 active children in 3 columns make ceil(2.33) = 3 rows; with cells of 100 and spacing 10
    // the height is 330. With none active it is 0.
    const float rows = std::ceil(static_cast<float>(active) / static_cast<float>(horizontalCount));
    const float height = rows * static_cast<float>(spacing.y + cellSize.y);
    Base::LogDebug("cached = ({:.2f}, {:.2f})    height = {}", rect->Size().x, rect->Size().y, height);
    rect->SetSize({rect->Size().x, height});
}

void ScrollRectLooper::Fault(std::string_view what) {
    // One flag serves all faults: once one is logged, a later one of another kind is dropped too.
    if (!std::exchange(m_faulted, true)) {
        Base::LogError("{}", what);
    }
}
