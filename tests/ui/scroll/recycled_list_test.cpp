/*
 * Exercises a list that covers thousands of elements with a few reused cells, and a component that
 * fills and drives such a list from plain fields. Init hands the list callbacks that create, fill
 * and take back cells, and the fixture counts or records their calls. Tests then refill, move,
 * scroll or remove, and compare those records with what the list shows. With cells 50 high in a
 * view 200 high, four fit exactly, and a fifth is needed when the view starts inside a cell. Tests
 * that go through StartLoop do not call Init themselves.
 */
#include "ui/scroll/recycled_list.h"

#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "grid_scroll_fixture.h"
#include "ui/scroll/init_scroll_loop.h"

namespace UI {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A list 300 × 200 of cells 50 high, and what its callbacks have heard.
class RecycledLists : public Ui::ScrollTest {
protected:
    RecycledLists() {
        cellTemplate = Add<Ui::Image>({0, 0, 300, 50}, nullptr, "Cell")->Owner();
        // The create callback returns clones of this hidden template without activating them, yet
        // Shown expects active cells, so switching them on is left to the list.
        cellTemplate->SetActive(false);
        list = scroll->Owner()->AddComponent<RecycledList>();
        // Without inertia the content stays where the finger lets go, which the drag test relies
        // on.
        scroll->inertia = false;
    }

    void Init() {
        list->Init(
            content,
            [this] {
                ++created;
                return Clone(*cellTemplate)->GetComponent<RectTransform>();
            },
            [this](Handle<RectTransform>, int index) {
                filled.push_back(index);
                // Runs while the list is still filling its cells, so a test can call back into the
                // list at that very point.
                if (onFill) {
                    onFill(index);
                }
            },
            [this](Handle<RectTransform>) { ++returned; });
    }

    /// An InitScrollLoop beside the list, over `count` elements, once it has started; its cells are labelled by a text
    /// on the template's first child.
    Handle<InitScrollLoop> StartLoop(int count) {
        Add<Ui::Text>({0, 0, 300, 50}, cellTemplate->GetComponent<RectTransform>(), "Label");
        const auto loop = scroll->Owner()->AddComponent<InitScrollLoop>();
        loop->cellTemplate = cellTemplate;
        loop->content = content;
        loop->fill_count = count;
        Settle();
        return loop;
    }

    /// The elements whose cells are in sight, and where each cell's top is in the content.
    [[nodiscard]] std::vector<std::pair<int, float>> Shown() const {
        std::vector<std::pair<int, float>> shown;
        // A FirstShown below 0 ends the loop at once, so a list without cells gives an empty
        // result.
        for (int index = list->FirstShown(); index >= 0 && index < list->FirstShown() + list->ShownCount(); ++index) {
            const Handle<RectTransform> cell = list->CellOf(index);
            EXPECT_TRUE(cell->Owner()->IsActiveSelf()) << index;
            // The anchored position is that of the pivot, so the part of the 50 above it is added:
            // with a pivot of 0.5, a cell at -25 has its top at 0.
            shown.emplace_back(index, cell->AnchoredPosition().y + 50.0f * (1.0f - cell->Pivot().y));
        }
        return shown;
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Settle();
        }
    }

    Handle<SceneObject> cellTemplate;
    Handle<RecycledList> list;
    int created = 0;
    int returned = 0;
    std::vector<int> filled;
    std::function<void(int)> onFill;
};

TEST_F(RecycledLists, KeepsCellsForWhatIsInSightAndReusesThemOverTenThousandElements) {
    Init();
    list->RefillCells(10000, true, 0);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Shown(),
                ElementsAre(std::pair(0, 0.0f), std::pair(1, -50.0f), std::pair(2, -100.0f), std::pair(3, -150.0f)));
    EXPECT_EQ(content->Size(), Vector2(300, 500000));

    // Moved 60 down the list: element 0 goes, and 4 and 5 come; only they are filled.
    filled.clear();
    content->SetAnchoredPosition({0, 60});
    Settle();
    // The view now covers 60 to 260, which touches elements 1 (50 to 100) to 5 (250 to 300).
    EXPECT_EQ(std::pair(list->FirstShown(), list->ShownCount()), std::pair(1, 5));
    EXPECT_THAT(filled, ElementsAre(4, 5));
    EXPECT_EQ(returned, 1);
    // Four cells were in use; one came back and two were needed, so one was reused and one made.
    EXPECT_EQ(created, 5);

    // Steps of 97 end at 9991, short of 9996, the last element that can stand at the top. A time
    // of 0 moves the list at once, with no frame needed.
    for (int index = 0; index < 10000; index += 97) {
        list->ScrollToElement(index, 0);
        EXPECT_EQ(list->FirstShown(), index);
    }
    // The end of the list stops the view at its last full page.
    list->ScrollToElement(99999, 0);
    EXPECT_THAT(Shown(), ElementsAre(std::pair(9996, -499800.0f), std::pair(9997, -499850.0f),
                                     std::pair(9998, -499900.0f), std::pair(9999, -499950.0f)));
    EXPECT_EQ(created, 5);
    EXPECT_EQ(list->CellsMade(), 5);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(RecycledLists, AHorizontalListRunsFromTheLeftEdge) {
    cellTemplate->GetComponent<RectTransform>()->SetSizeDelta({50, 200});
    list->axis = ScrollAxis::Horizontal;
    Init();
    list->RefillCells(100, true, 0);
    // 300 / 50 gives six cells in sight, so the last full page of 100 elements starts at 94, where
    // the request for 99 ends below.
    EXPECT_EQ(std::pair(list->FirstShown(), list->ShownCount()), std::pair(0, 6));
    EXPECT_EQ(content->Size(), Vector2(5000, 200));
    EXPECT_FALSE(scroll->vertical);
    list->ScrollToElement(10, 0);
    EXPECT_EQ(std::pair(list->FirstShown(), list->ShownCount()), std::pair(10, 6));
    EXPECT_EQ(content->AnchoredPosition().x, -500.0f);
    const Handle<RectTransform> cell = list->CellOf(12);
    // From the pivot back to the left edge: element 12 starts at 12 * 50 = 600.
    EXPECT_EQ(cell->AnchoredPosition().x - 50.0f * cell->Pivot().x, 600.0f);
    list->ScrollToElement(99, 0);
    EXPECT_EQ(list->FirstShown(), 94);
}

TEST_F(RecycledLists, RemovingAnElementRefillsTheCellsAfterItAndBadRequestsThrow) {
    Init();
    list->RefillCells(6, true, 0);
    filled.clear();
    list->RemoveElement(1);
    // The former elements 2, 3 and 4 moved up into places 1, 2 and 3; element 0 kept its place and
    // is not filled again.
    EXPECT_THAT(filled, ElementsAre(1, 2, 3));
    EXPECT_EQ(list->TotalCount(), 5);
    // Each removal takes the last element, until two are left, which no longer fill the view, and
    // the content shrinks to 2 * 50.
    list->RemoveElement(4);
    list->RemoveElement(3);
    list->RemoveElement(2);
    EXPECT_THAT(Shown(), ElementsAre(std::pair(0, 0.0f), std::pair(1, -50.0f)));
    EXPECT_EQ(content->Size().y, 100.0f);

    // With two elements left, index 2 is already one past the end. None of these refused requests
    // may change the count.
    EXPECT_THROW(list->RemoveElement(2), std::out_of_range);
    EXPECT_THROW(list->RemoveElement(-1), std::out_of_range);
    EXPECT_THROW(list->RefillCells(-1, true, 0), std::invalid_argument);
    EXPECT_THROW(list->ScrollToElement(0, -1.0f), std::invalid_argument);
    EXPECT_THROW(list->ScrollToElement(0, NAN), std::invalid_argument);
    EXPECT_EQ(list->TotalCount(), 2);

    // Refilling from a later element with the position kept shows what is there now.
    list->RefillCells(100, false, 50);
    // With false the position is kept and the start element 50 has no effect; with true the list
    // moves to it.
    EXPECT_EQ(list->FirstShown(), 0);
    list->RefillCells(100, true, 50);
    EXPECT_EQ(list->FirstShown(), 50);
    EXPECT_EQ(list->CellsMade(), 4);
}

TEST_F(RecycledLists, GlidesToAnElementAndADragTakesOver) {
    Init();
    list->RefillCells(1000, true, 0);
    int arrived = 0;
    list->ScrollToElement(100, 0.3f, [&] { ++arrived; });
    Frames(10);
    EXPECT_GT(list->FirstShown(), 0);
    EXPECT_LT(list->FirstShown(), 100);
    Frames(30);
    EXPECT_EQ(list->FirstShown(), 100);
    EXPECT_EQ(arrived, 1);

    // The drag cuts this glide short, so its callback must not run and `arrived` stays at 1.
    list->ScrollToElement(300, 0.3f, [&] { ++arrived; });
    Frames(5);
    Finger(TouchPhase::Began, {150, 100});
    for (float y = 110; y <= 180; y += 10) {
        Finger(TouchPhase::Moved, {150, y});
    }
    // Read before the finger lifts, so that a glide taken up again in the 40 frames afterwards
    // would show as a difference.
    const int held = list->FirstShown();
    Finger(TouchPhase::Ended, {150, 180});
    Frames(40);
    EXPECT_EQ(list->FirstShown(), held);
    EXPECT_LT(held, 300);
    EXPECT_EQ(arrived, 1);

    list->RefillCellsAnimated(1000, true, 20);
    Frames(40);
    EXPECT_EQ(list->FirstShown(), 20);
}

TEST_F(RecycledLists, ACallbackThatEmptiesTheListOrACreateThatGivesNothingLeavesNoStrayCell) {
    Init();
    // Empties the list from inside the fill of element 2, while the outer refill still has element
    // 3 to do; the outer one has to notice and stop.
    onFill = [this](int index) {
        if (index == 2) {
            list->RefillCells(0, true, 0);
        }
    };
    list->RefillCells(50, true, 0);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2));
    EXPECT_EQ(list->ShownCount(), 0);
    EXPECT_EQ(content->Size().y, 0.0f);
    // Cells may remain as children of the content, as long as they are inactive.
    int active = 0;
    for (int i = 0; i < content->GetTransform()->ChildCount(); ++i) {
        active += content->GetTransform()->Child(i)->Owner()->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 0);

    const auto other = Add<Ui::Image>({0, 0, 300, 200}, nullptr, "Other")->Owner();
    other->AddComponent<Ui::ScrollRect>();
    const auto empty = other->AddComponent<RecycledList>();
    // The fill and return callbacks may be null. A create callback that yields no cell is reported
    // once, not again on each frame.
    empty->Init(
        Add<RectTransform>({}, other->GetComponent<RectTransform>(), "Content"), [] { return Handle<RectTransform>(); },
        nullptr, nullptr);
    empty->RefillCells(10, true, 0);
    Frames(3);
    EXPECT_EQ(empty->ShownCount(), 0);
    ASSERT_THAT(log.Errors(), SizeIs(1));
    EXPECT_THAT(log.Errors()[0], HasSubstr("its create callback gave none"));
    EXPECT_THROW(other->AddComponent<RecycledList>()->RefillCells(1, true, 0), Base::NullError);
}

TEST_F(RecycledLists, InitScrollLoopLabelsItsCellsAndServesEachRequestOnce) {
    const auto loop = StartLoop(20);
    const auto labels = [&] {
        std::vector<std::string> texts;
        for (int index = list->FirstShown(); index < list->FirstShown() + list->ShownCount(); ++index) {
            texts.push_back(
                list->CellOf(index)->GetTransform()->Child(0)->Owner()->GetComponent<Ui::Text>()->GetText());
        }
        return texts;
    };
    EXPECT_EQ(loop->m_loop, list);
    EXPECT_THAT(labels(), ElementsAre("0", "1", "2", "3"));

    // Both requests are set before a frame runs, and each flag is cleared once served. Labels
    // follow the index, so element 10 still reads "10" after the removal.
    loop->remove_index = 0;
    loop->remove = true;
    loop->scroll_to = 10;
    loop->scroll_time = 0.2f;
    loop->scroll = true;
    Frames(40);
    EXPECT_FALSE(loop->remove || loop->scroll);
    EXPECT_EQ(list->TotalCount(), 19);
    EXPECT_THAT(labels(), ElementsAre("10", "11", "12", "13"));

    loop->fill_count = 50;
    loop->start_index = 30;
    loop->refill = true;
    // One that fails is logged, and is not tried again.
    loop->remove_index = 70;
    // 70 is beyond both the old 19 elements and the new 50, so it fails whichever request is
    // served first.
    loop->remove = true;
    Frames(40);
    EXPECT_EQ(list->TotalCount(), 50);
    EXPECT_THAT(labels(), ElementsAre("30", "31", "32", "33"));
    ASSERT_THAT(log.Errors(), SizeIs(1));
    EXPECT_THAT(log.Errors()[0], HasSubstr("no element 70"));
}

TEST_F(RecycledLists, InitScrollLoopsCellsStandInTheListWhereverTheTemplateIs) {
    // A template that stands in the middle of the screen, in a holder of its own.
    const auto holder = Add<RectTransform>({400, 300, 300, 50}, nullptr, "Holder");
    cellTemplate->GetTransform()->SetParent(holder->GetTransform(), false);
    StartLoop(20);
    ASSERT_EQ(list->ShownCount(), 4);
    // Corner 0 gives the left edge, corner 2 the right and top ones. Comparing in world space
    // would reveal an offset carried over from the holder.
    const auto view = scroll->ViewRect().WorldCorners();
    for (int index = 0; index < 4; ++index) {
        const auto corners = list->CellOf(index)->WorldCorners();
        EXPECT_EQ(corners[0].x, view[0].x) << index;
        EXPECT_EQ(corners[2].x, view[2].x) << index;
        EXPECT_EQ(corners[2].y, view[2].y - 50.0f * static_cast<float>(index)) << index;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace UI
