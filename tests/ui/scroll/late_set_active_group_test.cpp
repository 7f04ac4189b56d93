/*
 * Tests when a group runs the functions registered for grid items as their rows scroll into view.
 * `VisibleGridItems` turns a scroll offset, a viewport height and a grid into a range of item
 * numbers counted from 1. The group runs the waiting functions inside that range once, the latest
 * registered first, and keeps the others for a later refresh.
 */
#include "ui/scroll/late_set_active_group.h"

#include "engine/scene/scene_object.h"
#include "grid_scroll_fixture.h"

namespace UI {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three items a row, 100 high, in a viewport 500 high.
class LateSetActiveGroups : public Ui::ScrollTest {
protected:
    LateSetActiveGroups() : ScrollTest({300, 500}) {
        scroll->horizontal = false;
        content->SetSize({300, 4000});
        grid = content->Owner()->AddComponent<Ui::GridLayout>();
        grid->SetConstraint(Ui::GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        group = Add<RectTransform>({}, content, "Group")->Owner()->AddComponent<LateSetActiveGroup>();
    }

    void Register(int index) {
        // The index is captured by value, since the function may run long after `Register` has
        // returned.
        group->RegisterLateShow(index, [this, index] { shown.push_back(index); });
    }

    Handle<Ui::GridLayout> grid;
    Handle<LateSetActiveGroup> group;
    std::vector<int> shown;
};

TEST_F(LateSetActiveGroups, TheVisibleRangeCoversTheRowsInViewAndOneMore) {
    struct Case {
        float y;
        int top;
        int spacing;
        VisibleItems items;
    };
    // At offset 250 two rows have gone by, so the range starts with row 3 at item 7. A top padding
    // of 60 leaves 190 scrolled, one whole row, and the start falls back to item 4.
    const Case cases[] = {{0, 0, 0, {1, 21}}, {250, 0, 0, {7, 27}}, {250, 60, 0, {4, 24}}};
    for (const Case& c : cases) {
        grid->SetPadding({.top = c.top});
        const VisibleItems items = VisibleGridItems(c.y, 500, *grid);
        EXPECT_EQ(std::pair(items.start, items.end), std::pair(c.items.start, c.items.end)) << c.y;
    }
    // Rows without height can't be counted by division, so the result is an empty range, with its
    // start after its end.
    grid->SetCellSize({100, 0});
    const VisibleItems none = VisibleGridItems(250, 500, *grid);
    EXPECT_GT(none.start, none.end);
    grid->SetCellSize({100, 100});
    // With 2^30 items a row, the third row would start at 2^31 + 1, beyond a 32-bit int. The range
    // must stay positive and in order instead of wrapping.
    grid->SetConstraintCount(1 << 30);
    const VisibleItems wide = VisibleGridItems(250, 500, *grid);
    EXPECT_GT(wide.start, 0);
    EXPECT_GE(wide.end, wide.start);
}

TEST_F(LateSetActiveGroups, ItemsRunOnceNewestFirstAsTheyScrollIntoView) {
    for (const int index : {1, 5, 40, 21, 22}) {
        Register(index);
    }
    Settle();
    // The range is 1 to 21, so 22 and 40 wait. The order is that of registration reversed, not of
    // the numbers, as 22 running before 40 shows further down.
    EXPECT_THAT(shown, ElementsAre(21, 5, 1));
    group->ManualRefresh();
    EXPECT_THAT(shown, ElementsAre(21, 5, 1));

    content->SetAnchoredPosition({0, 700});
    Settle();
    EXPECT_THAT(shown, ElementsAre(21, 5, 1, 22, 40));
    EXPECT_THAT(group->needShowItemList, IsEmpty());

    Register(2);
    group->Clear();
    group->ManualRefresh();
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LateSetActiveGroups, AFunctionMayClearOrRefreshTheListThatCallsIt) {
    group->RegisterLateShow(3, [this] { shown.push_back(3); });
    group->RegisterLateShow(2, [this] {
        shown.push_back(2);
        group->Clear();
        group->RegisterLateShow(4, [this] { shown.push_back(4); });
        group->ManualRefresh();
    });
    group->RegisterLateShow(1, [this] { shown.push_back(1); });
    group->ManualRefresh();
    // Function 1 runs first as the newest. Function 2 then drops 3, adds 4 and refreshes from
    // inside the running refresh, so 4 runs once and the outer pass must not touch entries that
    // are gone.
    EXPECT_THAT(shown, ElementsAre(1, 2, 4));
    EXPECT_THAT(group->needShowItemList, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace UI
