/*
 * Checks how a grid of cells is measured, placed and tied to the size of its content. The
 * measuring and placing functions are tried alone, without a scene; the fixture then builds a
 * looper in a view 300 by 200 with cells of 100, whose cells must follow the same arithmetic. The
 * looper's fields have to be set before it wakes or, when it is added to an active object, before
 * its first frame.
 */
#include "ui/scroll/scroll_rect_looper.h"

#include "engine/scene/scene_object.h"
#include "grid_scroll_fixture.h"

namespace Engine::Ui {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(LooperGrid, FitsTheViewportPlusTwoSpareRowsOrRefusesAGridWithoutCells) {
    struct Case {
        ScrollType type;
        Vector2 viewport;
        int left;
        int right;
        glm::ivec2 cell;
        glm::ivec2 spacing;
        LooperGrid grid;
    };
    // Along the scroll direction the count is rounded up and two spare lines are added; across it
    // is rounded down. With a spacing of 10, 1000 / 110 gives 9 columns and 600 / 110 gives 6
    // rows, so 9 * (6 + 2) = 72 cells. Scrolling sideways, 1000 / 300 gives 4 columns, so (4 + 2)
    // * 6 = 36.
    const Case cases[] = {
        {ScrollType::Vertical, {1000, 600}, 0, 0, {100, 100}, {0, 0}, {10, 6, 80, {}}},
        {ScrollType::Vertical, {1000, 600}, 0, 0, {100, 100}, {10, 10}, {9, 6, 72, {}}},
        {ScrollType::Horzontal, {1000, 600}, 0, 0, {300, 100}, {0, 0}, {4, 6, 36, {}}},
        // Margins wider than the viewport, a cell of no size, and a viewport of no known size have no cells.
        {ScrollType::Vertical, {300, 600}, 200, 200, {100, 100}, {0, 0}, {}},
        {ScrollType::Vertical, {1000, 600}, 0, 0, {0, 100}, {0, 0}, {}},
        {ScrollType::Vertical, {NAN, 600}, 0, 0, {100, 100}, {0, 0}, {}},
        {ScrollType::Horzontal, {1000, INFINITY}, 0, 0, {100, 100}, {0, 0}, {}},
        // A million columns of a million rows is no grid that anyone meant.
        {ScrollType::Vertical, {1e6f, 1e6f}, 0, 0, {1, 1}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        const LooperGrid grid = MeasureLooperGrid(c.type, c.viewport, c.left, c.right, c.cell, c.spacing);
        SCOPED_TRACE(fmt::format("{} × {}, margins {} {}", c.viewport.x, c.viewport.y, c.left, c.right));
        EXPECT_EQ(std::tuple(grid.columns, grid.rows, grid.cells),
                  std::tuple(c.grid.columns, c.grid.rows, c.grid.cells));
        // A refused grid has no cells and says why; a usable one has an empty error.
        EXPECT_EQ(grid.error.empty(), c.grid.cells > 0);
    }
    // With 3 columns, element 4 is in column 1 of row 1: x = 10 + 100 + 50 and y = -(20 + 100 +
    // 50), the middle of the cell.
    EXPECT_EQ(LooperCellPosition(4, 3, 10, 20, {100, 100}, {0, 0}), Vector2(160, -170));
}

class ScrollRectLoopers : public ScrollTest {
protected:
    Handle<ScrollRectLooper> AddLooper(int left = 0) {
        scroll->horizontal = false;
        model = Add<Image>({0, 0, 100, 100}, content, "Cell");
        // Switched off while the component is added, so that its fields are set before it wakes.
        content->Owner()->SetActive(false);
        const auto looper = content->Owner()->AddComponent<ScrollRectLooper>();
        looper->model = model->Owner();
        looper->scrollrect = scroll;
        looper->left = left;
        content->Owner()->SetActive(true);
        return looper;
    }

    Handle<Image> model;
};

TEST_F(ScrollRectLoopers, BuildsHiddenCellsInGridPlacesAndSizesTheContentToTheActiveOnes) {
    const auto looper = AddLooper(10);
    Settle();
    // (300 - 10) / 100 leaves 2 whole columns and 200 / 100 gives 2 rows; with two spare rows that
    // makes 8 cells.
    EXPECT_EQ(std::pair(looper->horizontalCount, looper->verticalCount), std::pair(2, 2));
    ASSERT_THAT(looper->scrollList, SizeIs(8));
    EXPECT_FALSE(model->Owner()->IsActiveSelf());
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(looper->scrollList[k]->index, k);
        EXPECT_FALSE(looper->scrollList[k]->Owner()->IsActiveSelf());
    }
    EXPECT_EQ(Vector2(looper->scrollList[3]->GetTransform()->LocalPosition()), Vector2(160, -150));

    for (int k = 0; k < 5; ++k) {
        looper->scrollList[k]->Owner()->SetActive(true);
    }
    Settle();
    // Five active cells in two columns take three rows of 100; with four, two rows are enough.
    EXPECT_EQ(content->Size(), Vector2(300, 300));
    looper->scrollList[4]->Owner()->SetActive(false);
    Settle();
    EXPECT_EQ(content->Size(), Vector2(300, 200));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ScrollRectLoopers, MarginsWiderThanTheViewportMakeNoCellsLogOnceAndLeaveTheContentAlone) {
    const auto looper = AddLooper(400);
    // Several frames, with the content resized after each, give a repeated error the chance to
    // show.
    for (int frame = 0; frame < 3; ++frame) {
        Settle();
        content->SetSize({300, 250 + frame});
    }
    EXPECT_THAT(looper->scrollList, IsEmpty());
    EXPECT_FALSE(model->Owner()->IsActiveSelf());
    EXPECT_EQ(content->Size(), Vector2(300, 252));
    ASSERT_THAT(log.Errors(), SizeIs(1));
    EXPECT_THAT(log.Errors()[0], HasSubstr("holds no whole cell"));
}

TEST_F(ScrollRectLoopers, FieldsSetAfterTheComponentWasAddedBuildTheCellsAtItsStart) {
    model = Add<Image>({0, 0, 100, 100}, content, "Cell");
    const auto looper = content->Owner()->AddComponent<ScrollRectLooper>();
    looper->model = model->Owner();
    looper->scrollrect = scroll;
    Settle();
    // Without a margin 3 columns fit, so there are 3 * (2 + 2) cells.
    EXPECT_THAT(looper->scrollList, SizeIs(12));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Engine::Ui
