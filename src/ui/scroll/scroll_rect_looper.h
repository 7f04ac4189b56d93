#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widgets/scroll_rect.h"

enum class ScrollDirection { UpToDown, DownToUp, LeftToRight, RightToLeft };
enum class ScrollType { Horzontal, Vertical };

/// Marks a cell that a `ScrollRectLooper` made, with its place in the grid.
class ScrollRectLooperView final : public Engine::Component {
public:
    /// For the screen's own use; nothing here calls it.
    Base::Action<> onRefresh;
    int index = 0;
};

/// Fills the content of a scroll rect with a fixed grid of cells cloned from a hidden model: as many as the viewport
/// shows, and two spare rows (or columns), all inactive for the screen to fill and switch on. As a layout controller
/// it sizes the content to the rows of the cells that are active.
///
/// It sits on the content, which is pinned by its top-left corner, since cells are placed from there. The cells are
/// built when it is created, or at its start if `model` or `scrollrect` were set only after it was added. A vertical
/// grid is sized only while the scroll rect does not scroll horizontally.
class ScrollRectLooper final : public Engine::Component, public Engine::Ui::LayoutController {
public:
    Engine::Handle<Engine::SceneObject> model;
    Engine::Handle<Engine::Ui::ScrollRect> scrollrect;
    /// A record for the screen; the grid does not read it.
    ScrollDirection direction = ScrollDirection::UpToDown;
    ScrollType scrollType = ScrollType::Vertical;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    glm::ivec2 cellSize{100, 100};
    glm::ivec2 spacing{0, 0};
    /// Worked out when the cells are built.
    int horizontalCount = 0;
    int verticalCount = 0;
    std::vector<Engine::Handle<ScrollRectLooperView>> scrollList;

    /// Puts each cell of a vertical grid in its place; a horizontal grid's cells stay where they are.
    void UpdatePosition();

    void SetLayoutHorizontal() override;
    /// Sets the content's height to the rows of the active children.
    void SetLayoutVertical() override;

private:
    void OnCreate() override;
    void Start() override;
    /// Once; false while `model` or `scrollrect` is missing.
    bool BuildCells();
    /// Logs the first time only.
    void Fault(std::string_view what);

    bool m_built = false;
    bool m_faulted = false;
};

/// The columns and visible rows of a grid of cells in a viewport, and how many cells it takes; zero cells for a grid
/// that cannot be laid out, or that would take more than 100,000 cells (`error` then says why).
struct LooperGrid {
    int columns = 0;
    int rows = 0;
    int cells = 0;
    std::string error;
};
[[nodiscard]] LooperGrid MeasureLooperGrid(ScrollType type, Engine::Vector2 viewport, int left, int right,
                                           glm::ivec2 cellSize, glm::ivec2 spacing);
/// A cell's local position in a vertical grid of `columns`, from the content's top-left corner.
[[nodiscard]] Engine::Vector2 LooperCellPosition(int index, int columns, int left, int top, glm::ivec2 cellSize,
                                                 glm::ivec2 spacing);
