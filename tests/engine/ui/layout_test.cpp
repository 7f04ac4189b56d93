/*
 * Builds small trees on the fixture's canvas, steps frames and reads back where a grid puts its
 * cells and in what order layout passes run. Grid settings and rebuild marks are followed by
 * Settle(), which steps the frame that applies them, whereas RebuildLayoutNow() does its work
 * inside the call. Recorder objects append their passes to one list, so a single sequence shows
 * the order across objects as well as axes. Cell positions are compared in units counted right and
 * down from the grid's top-left corner.
 */
#include "engine/ui/layout.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the passes that reach it.
class Recorder final : public Component, public LayoutController {
public:
    void SetLayoutHorizontal() override { heard->push_back(Name() + " horizontal"); }
    void SetLayoutVertical() override {
        // The entry goes in before the resize, so the new width equals the number of entries so
        // far, and whatever a resize handler adds lands after this entry.
        heard->push_back(Name() + " vertical");
        // A controller that resizes what it lays out must not bring on another rebuild.
        Owner()->GetComponent<RectTransform>()->SetSizeDelta({static_cast<float>(heard->size()), 10});
    }

    // Shared by the recorders of a test. It has to be set before the first frame is stepped,
    // because both passes write through it without a check.
    std::vector<std::string>* heard = nullptr;
};

class Layouts : public UiTest {
protected:
    // The cells get an empty rectangle, as the grid is expected to size and place them. They are
    // added in sibling order, so cell i is the transform's child i.
    Handle<GridLayout> AddGrid(int cells, Vector2 size = {300, 300}) {
        const auto grid = Add<GridLayout>({0, 0, size.x, size.y});
        for (int i = 0; i < cells; ++i) {
            Add<RectTransform>({}, grid, fmt::format("Cell{}", i));
        }
        return grid;
    }

    // The local position is the cell's pivot, so adding the rectangle's minimum gives its
    // bottom-left corner. Y counts upwards there, which is why the cell's height is added before
    // subtracting from the parent's top edge.
    static Vector2 TopLeftOf(Handle<GridLayout> grid, int cell) {
        const auto rect = grid->GetTransform()->Child(cell)->Owner()->GetComponent<RectTransform>();
        const Rect parent = grid->Owner()->GetComponent<RectTransform>()->LocalRect();
        const Vector2 local = Vector2(rect->GetTransform()->LocalPosition()) + rect->LocalRect().Min();
        // In units right of and below the grid's top-left corner, to the cell's top-left corner.
        return {local.x - parent.Min().x, parent.Max().y - (local.y + rect->Size().y)};
    }

    Testing::LogCapture log;
};

TEST_F(Layouts, AGridPlacesItsCellsByItsConstraintAndAxis) {
    struct Case {
        GridConstraint constraint;
        int count;
        GridAxis axis;
        int cell;
        Vector2 topLeft;
    };
    // 7 cells of 80 × 40 with spacing (10, 5) and padding left 4, top 6, in a grid 300 wide.
    const Case cases[] = {
        {GridConstraint::Flexible, 0, GridAxis::Horizontal, 4, {4 + 90, 6 + 45}},  // 3 columns fit
        {GridConstraint::FixedColumnCount, 2, GridAxis::Horizontal, 5, {4 + 90, 6 + 90}},
        {GridConstraint::FixedRowCount, 3, GridAxis::Horizontal, 4, {4 + 90, 6 + 45}},
        {GridConstraint::FixedRowCount, 3, GridAxis::Vertical, 4, {4 + 90, 6 + 45}},
        {GridConstraint::FixedColumnCount, 2, GridAxis::Vertical, 5, {4 + 90, 6 + 45}},
    };
    // Three columns need 3 * 80 + 2 * 10 = 260 of the 296 left beside the padding, and four would
    // need 350. Cell 4 filled along rows of three is thus in column 1, row 1. In the last case 7
    // cells in 2 columns make 4 rows, so filling downwards puts cell 5 in column 1, row 1, not in
    // row 2 as filling across does.
    for (const Case& c : cases) {
        const auto grid = AddGrid(7);
        grid->SetCellSize({80, 40});
        grid->SetSpacing({10, 5});
        grid->SetPadding({.left = 4, .top = 6});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartAxis(c.axis);
        Settle();
        SCOPED_TRACE(fmt::format("constraint {} axis {}", static_cast<int>(c.constraint), static_cast<int>(c.axis)));
        EXPECT_EQ(TopLeftOf(grid, c.cell), c.topLeft);
        const auto rect = grid->GetTransform()->Child(c.cell)->Owner()->GetComponent<RectTransform>();
        EXPECT_EQ(rect->Size(), Vector2(80, 40));
        // Each case starts from a new grid, so no setting of the previous one carries over.
        DestroyNow(grid->Owner());
    }
}

// With one column and cells left at their default size, each active cell takes a row of 100, so a
// position tells how many active cells come before it.
TEST_F(Layouts, ChildrenThatComeGoOrStopAreRegriddedInTheNextFrame) {
    const auto grid = AddGrid(3);
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    Settle();
    EXPECT_EQ(TopLeftOf(grid, 2), Vector2(0, 200));

    // An inactive child gives up its row: the last cell moves up from 200 to 100.
    grid->GetTransform()->Child(0)->Owner()->SetActive(false);
    Settle();
    EXPECT_EQ(TopLeftOf(grid, 2), Vector2(0, 100));

    // The order is now Cell2, the inactive Cell0, Cell1. Child 0 takes the first row, and child 2
    // the second because the inactive one between them is skipped.
    grid->GetTransform()->Child(2)->SetSiblingIndex(0);
    Settle();
    EXPECT_EQ(TopLeftOf(grid, 0), Vector2(0, 0));
    EXPECT_EQ(TopLeftOf(grid, 2), Vector2(0, 100));

    Add<RectTransform>({}, grid, "Late");
    Settle();
    EXPECT_EQ(TopLeftOf(grid, 3), Vector2(0, 200));
}

// Widths have to be settled throughout the tree before any height is worked out, and parents go
// before their children on both axes.
TEST_F(Layouts, ARebuildRunsEveryHorizontalPassBeforeAnyVerticalOneOutermostFirst) {
    std::vector<std::string> heard;
    const auto outer = Add<Recorder>({0, 0, 100, 100}, nullptr, "Outer");
    const auto inner = Add<Recorder>({0, 0, 50, 50}, outer, "Inner");
    outer->heard = inner->heard = &heard;
    Settle();
    EXPECT_THAT(heard, ElementsAre("Outer horizontal", "Inner horizontal", "Outer vertical", "Inner vertical"));

    // The vertical passes of the first rebuild changed both sizes, yet the following frame must
    // stay quiet, or the layout would rebuild forever.
    heard.clear();
    Settle();
    EXPECT_THAT(heard, IsEmpty());

    // Only the inner rectangle is marked, but four entries show that the rebuild starts from the
    // outermost controller above it.
    MarkLayoutForRebuild(*inner->Owner()->GetComponent<RectTransform>());
    Settle();
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Layouts, AHandlerThatRebuildsAnotherLayoutAtOnceLeavesTheRunningRebuildWhole) {
    std::vector<std::string> heard;
    const auto outer = Add<Recorder>({0, 0, 100, 100}, nullptr, "Outer");
    const auto inner = Add<Recorder>({0, 0, 50, 50}, outer, "Inner");
    const auto other = Add<Recorder>({0, 0, 100, 100}, nullptr, "Other");
    const auto otherInner = Add<Recorder>({0, 0, 50, 50}, other, "OtherInner");
    outer->heard = inner->heard = other->heard = otherInner->heard = &heard;
    Settle();
    // Kept, so that the outer pass gives its rectangle a size it has not had.
    const auto before = static_cast<std::ptrdiff_t>(heard.size());

    // The outer pass resizes its rectangle, and a script that hears of it lays out another panel there and then.
    bool once = false;
    // The flag is set before the nested rebuild starts, so further resizes of this rectangle
    // cannot begin another one.
    outer->Owner()->GetComponent<RectTransform>()->onResized += [&] {
        if (!std::exchange(once, true)) {
            RebuildLayoutNow(*other->Owner()->GetComponent<RectTransform>());
        }
    };
    // The first frame left 8 entries, so the outer vertical pass writes the 11th and sets a width
    // of 11. That is new to the rectangle, so onResized is raised.
    MarkLayoutForRebuild(*outer->Owner()->GetComponent<RectTransform>());
    Settle();
    ASSERT_TRUE(once);
    // The other panel's four passes run as one block in the middle of the outer rebuild, which
    // then still reaches its own "Inner vertical". A rebuild that shared its working list with the
    // nested one could lose that last pass.
    EXPECT_THAT(std::vector(heard.begin() + before, heard.end()),
                ElementsAre("Outer horizontal", "Inner horizontal", "Outer vertical", "Other horizontal",
                            "OtherInner horizontal", "Other vertical", "OtherInner vertical", "Inner vertical"));
}

// A cell width of 0 gives no step to count columns by, and a left padding of 400 in a width of 50
// leaves negative room. Both must end in one column, with the second cell 40 below the first.
TEST_F(Layouts, AGridWithNoRoomOrNoStepStillDrawsOneColumn) {
    const auto grid = AddGrid(2, {50, 300});
    grid->SetCellSize({0, 40});
    Settle();
    EXPECT_EQ(TopLeftOf(grid, 1), Vector2(0, 40));

    grid->SetCellSize({100, 40});
    grid->SetPadding({.left = 400});
    Settle();
    EXPECT_EQ(TopLeftOf(grid, 1), Vector2(400, 40));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The second argument of the size functions is the axis, 0 for width and 1 for height.
TEST_F(Layouts, ElementsAskForSizesAndAGridDrivesWhatItPlaces) {
    const auto grid = AddGrid(5, {300, 300});
    grid->SetCellSize({80, 40});
    grid->SetSpacing({10, 5});
    grid->SetPadding({.left = 4, .right = 6, .top = 1, .bottom = 2});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    Settle();
    const RectTransform& rect = *grid->Owner()->GetComponent<RectTransform>();
    EXPECT_EQ(LayoutPreferredSize(rect, 0), 4 + 6 + 2 * 80 + 10);
    EXPECT_EQ(LayoutPreferredSize(rect, 1), 1 + 2 + 3 * 40 + 2 * 5) << "five cells take three rows";
    grid->SetConstraint(GridConstraint::Flexible);
    Settle();
    EXPECT_EQ(LayoutMinSize(rect, 0), 4 + 6 + 80) << "a flexible grid can do with one column";
    // The padding leaves 290 of the 300. Three columns take 260 and a fourth would bring that to
    // 350, so the preferred width is 10 + 260 = 270.
    EXPECT_EQ(LayoutPreferredSize(rect, 0), 4 + 6 + 3 * 80 + 2 * 10) << "three columns fit in 300";

    const auto cell = grid->GetTransform()->Child(0)->Owner()->GetComponent<RectTransform>();
    const Driven placed = DrivenParts(*cell);
    EXPECT_TRUE(Drives(placed, Driven::SizeDeltaX | Driven::SizeDeltaY | Driven::AnchoredPositionX |
                                   Driven::AnchorMinY | Driven::AnchorMaxY));
    EXPECT_FALSE(Drives(placed, Driven::PivotX)) << "the pivots stay the cells' own";
    EXPECT_EQ(DrivenParts(rect), Driven::None) << "its own rectangle is left alone";
    // No frame is stepped before the next check: disabling the grid has to release its cells at
    // once.
    grid->SetEnabled(false);
    EXPECT_EQ(DrivenParts(*cell), Driven::None);

    const auto text = Add<Text>({0, 0, 50, 50});
    EXPECT_EQ(LayoutMinSize(*text->GetRect(), 0), 0.0f);
    text->SetText("Wide enough");
    EXPECT_EQ(LayoutPreferredSize(*text->GetRect(), 0), text->PreferredWidth());
    const auto image = Add<Image>({0, 0, 10, 10});
    EXPECT_EQ(LayoutPreferredSize(*image->GetRect(), 1), 0.0f) << "nothing to show asks for nothing";
    const auto sprite = Create<Sprite>();
    // The sprite's own 64 × 32 is what the image asks for, whatever the 10 × 10 of its current
    // rectangle.
    sprite->rect = {0, 0, 64, 32};
    image->SetSprite(sprite);
    EXPECT_EQ(LayoutPreferredSize(*image->GetRect(), 0), 64.0f);
    EXPECT_EQ(LayoutPreferredSize(*image->GetRect(), 1), 32.0f);
}

}  // namespace
}  // namespace Engine::Ui
