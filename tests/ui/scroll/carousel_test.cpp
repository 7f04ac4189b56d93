/*
 * Checks the carousel view together with its scroller, and then the scroller alone. Most carousel
 * tests call `RefreshList` with a count and a start entry, move the scroller or touch the screen,
 * and compare the visible items and recorded callbacks with places worked out from offset and
 * interval. An entry stands at the offset plus its distance from the scroll position times the
 * interval, and is in sight from 0 to 1 inclusive. Bad settings are expected to log one error
 * however often the layout is repeated.
 */
#include <limits>
#include "carousel_fixture.h"

namespace UI::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// Places come from float sums such as 0.5 + 2 * 0.2, so they are compared within this margin and
// not for equality.
constexpr float kNear = 1e-4f;

MATCHER_P2(IsShown, position, isSelected, "") {
    return std::abs(arg.position - position) < kNear && arg.selected == isSelected;
}

class Carousel : public CarouselTest {};

TEST_F(Carousel, ItemsShowTheIndicesInSightAtTheirPlaces) {
    view->RefreshList(5, 0, false, false);
    // At 0.5 the scroll position's entry, then one every 0.2; -2, -1 and 3 fall outside.
    EXPECT_THAT(view->Items(), SizeIs(6));
    EXPECT_THAT(ShownItems(), ElementsAre(Pair(0, IsShown(0.5f, true)), Pair(1, IsShown(0.7f, false)),
                                          Pair(2, IsShown(0.9f, false))));
    // The exchange empties `filled`, so the next check sees just what the scroll adds.
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2));

    // Half an item on: the indices stay, only the places move.
    scroller->ScrollTo(1, 0.0f, Engine::Ease::Linear);
    // With entry 1 in the middle, entry 3 comes in at 0.9. Entries 0 to 2 stay in sight and are
    // not filled again.
    EXPECT_THAT(filled, ElementsAre(3));
    // The refresh to entry 0 reported no selection; otherwise a 0 would come first here.
    EXPECT_THAT(selected, ElementsAre(1));
    EXPECT_NEAR(ShownItems().find(1)->second.position, 0.5f, kNear);
    EXPECT_TRUE(ShownItems().find(1)->second.selected);

    // A count of zero is valid input: it hides the items and logs nothing.
    view->RefreshList(0, 0, false, false);
    EXPECT_THAT(ShownItems(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Carousel, ALoopWrapsRoundAndShowsItemsAtBothEdgesExactly) {
    struct Case {
        float offset;
        std::vector<int> indices;
    };
    view->mLoop = true;
    view->mItemInterval = 0.25f;
    // At offset 0.5, slots -2 to 2 stand at 0, 0.25, 0.5, 0.75 and 1, and both edges count as in
    // sight. At 0.5001 slot 2 moves to 1.0001 and drops out, which removes entry 2, while slot -2
    // at 0.0001 stays.
    for (const Case& test : {Case{0.5f, {0, 1, 2, 3, 4}}, Case{0.5001f, {0, 1, 3, 4}}}) {
        view->mScrollOffset = test.offset;
        view->RefreshList(5, 0, true, false);
        std::vector<int> indices;
        for (const auto& [index, shown] : ShownItems()) {
            indices.push_back(index);
        }
        EXPECT_EQ(indices, test.indices) << "offset " << test.offset;
    }
    // Slot -1 shows the last entry, slot -2 the one before; at offset 0.5 they stand at 0.25 and 0.
    view->mScrollOffset = 0.5f;
    view->RefreshList(5, 0, false, false);
    EXPECT_NEAR(ShownItems().find(4)->second.position, 0.25f, kNear);
    EXPECT_NEAR(ShownItems().find(3)->second.position, 0.0f, kNear);
    EXPECT_NEAR(ShownItems().find(2)->second.position, 1.0f, kNear);
}

TEST_F(Carousel, TheSelectedLookSkipsTheFirstTwoSlotsUnlessThereAreMoreEntriesThanItems) {
    view->mLoop = true;
    view->mItemInterval = 0.15f;
    // With an interval of 0.15 seven places are in sight, 0.05 to 0.95, and the eighth item stands
    // outside at 1.1. Three entries therefore repeat across the pool.
    view->RefreshList(3, 0, false, false);
    ASSERT_THAT(view->Items(), SizeIs(8));
    // Entry 0 is in slots 0, 3 and 6.
    EXPECT_THAT(ShownItems(), testing::Contains(Pair(0, IsShown(0.05f, false))));
    EXPECT_EQ(ShownItems().count(0), 3);
    int drawnSelected = 0;
    for (const auto& [index, shown] : ShownItems()) {
        drawnSelected += shown.selected ? 1 : 0;
    }
    // Entry 0 is on show three times but drawn selected twice: its copy in slot 0, at 0.05, is
    // left out.
    EXPECT_EQ(drawnSelected, 2);

    // Ten entries exceed the eight items, so no entry is on show twice and the first slots may
    // look selected too.
    view->RefreshList(10, 0, false, false);
    // Slot 0 shows entry 7: selected as the scroller's choice, though the list stands still.
    scroller->onSelectionChanged(7);
    const auto shown = ShownItems();
    const auto seven = shown.find(7);
    ASSERT_NE(seven, shown.end());
    EXPECT_NEAR(seven->second.position, 0.05f, kNear);
    EXPECT_TRUE(seven->second.selected);
    EXPECT_THAT(selected, ElementsAre(7));
}

TEST_F(Carousel, ADragScrollsSettlesOnAnItemAndRefillsOnlyNewIndices) {
    view->mLoop = true;
    view->RefreshList(10000, 0, false, false);
    // The pool size is taken here to be compared after the long jumps at the end.
    const std::size_t pool = view->Items().size();
    filled.clear();
    Frames(1);
    // Two items to the left, then coasting and a glide to rest.
    Drag({700, 100}, {300, 100});
    Frames(400);
    // Coming to rest on a whole number means that the scroller snapped to an entry instead of
    // stopping between two.
    EXPECT_EQ(scroller->Position(), std::round(scroller->Position()));
    const int landed = static_cast<int>(scroller->Position());
    EXPECT_GE(landed, 2);
    EXPECT_EQ(view->SelectedIndex(), landed);
    ASSERT_THAT(selected, testing::Not(IsEmpty()));
    EXPECT_EQ(selected.back(), landed);
    // Each index was filled once, as it came into sight.
    std::vector<int> sorted = filled;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
    for (const int index : filled) {
        // Entries 0 to 2 were filled by the refresh, and `landed + 2` is the furthest one in sight
        // at rest, so new fills must lie between.
        EXPECT_TRUE(index > 2 && index <= landed + 2) << index;
    }

    // Far along, and back past the start: the pool never grows.
    scroller->JumpTo(9990);
    Frames(1);
    Drag({300, 100}, {900, 100});
    Frames(400);
    // In a loop of 10000, position -3 is entry 9997.
    scroller->JumpTo(-3);
    EXPECT_EQ(view->Items().size(), pool);
    EXPECT_EQ(view->SelectedIndex(), 9997);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Carousel, AClickedItemIsScrolledToAndReported) {
    view->RefreshList(5, 0, false, false);
    Frames(1);
    // Entry 2 stands at 0.9 of the view.
    Tap({900, 100});
    EXPECT_THAT(clicked, ElementsAre(2));
    // The glide needs frames to run; 40 of them are enough for it to reach entry 2.
    Frames(40);
    EXPECT_EQ(scroller->Position(), 2.0f);
    // Entry 1 is reported as well, because the glide passes it on the way from 0 to 2.
    EXPECT_THAT(selected, ElementsAre(1, 2));

    // The selected one again does nothing; a jump by pool slot picks that item's entry.
    Tap({500, 100});
    EXPECT_THAT(clicked, ElementsAre(2));
    view->RefreshList(5, 0, false, false);
    // A refresh whose last argument is false reports no click, so the list is unchanged.
    EXPECT_THAT(clicked, ElementsAre(2));
    view->RefreshList(5, 3, false, true);
    // The 3 passed above counts items in the pool, so the expected entry is read from that item
    // instead of being written as 3.
    EXPECT_THAT(clicked, ElementsAre(2, view->Items()[3]->mDataIndex));
}

TEST_F(Carousel, AGlidingRefreshToWhereTheScrollerStandsShowsThatEntrySelected) {
    view->RefreshList(5, 0, false, false);
    scroller->JumpTo(2);
    ASSERT_EQ(view->SelectedIndex(), 2);
    // The scroller already stands at 2, so this glide has no distance to cover. The refresh must
    // still leave entry 2 selected, though no movement will report it.
    view->RefreshList(5, 2, false, true);
    Frames(40);
    EXPECT_EQ(view->SelectedIndex(), 2);
    EXPECT_EQ(view->CurrentPosition(), 2.0f);
    EXPECT_THAT(ShownItems().find(2)->second, IsShown(0.5f, true));
}

TEST_F(Carousel, AnOffsetThatIsNotANumberIsLoggedOnceAndShowsNothing) {
    // A good layout comes first, so the check below proves that items already on show are hidden
    // and not just never shown.
    view->RefreshList(5, 0, true, false);
    filled.clear();
    view->mScrollOffset = std::numeric_limits<float>::quiet_NaN();
    view->RefreshList(5, 0, true, false);
    // The jump lays the list out again with the same bad offset; the single error below shows that
    // the repeat stays quiet.
    scroller->JumpTo(1);
    EXPECT_THAT(ShownItems(), IsEmpty());
    EXPECT_THAT(filled, IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("mScrollOffset")));
}

TEST_F(Carousel, AnIntervalThatWouldTakeThousandsOfItemsIsLoggedOnceAndCopiesNone) {
    // Covering the view at this interval would take about a million items, so the view has to
    // refuse before it copies any.
    view->mItemInterval = 1e-6f;
    view->RefreshList(5, 0, true, false);
    scroller->JumpTo(1);
    EXPECT_THAT(view->Items(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("at least 1/1000 of the view, not 1e-06")));

    view->mItemInterval = 0.25f;
    view->RefreshList(5, 0, true, false);
    // The view recovers once the interval is valid: entries 0, 1 and 2 stand at 0.5, 0.75 and 1,
    // the last one exactly on the edge.
    EXPECT_THAT(ShownItems(), SizeIs(3));
}

TEST_F(Carousel, AScrollerAddedAfterTheViewIsFoundAtItsFirstUse) {
    const auto rect = Add<Engine::RectTransform>({0, 200, 1000, 200}, nullptr, "Later");
    const auto later = rect->Owner()->AddComponent<TavrelTools::CarouselView>();
    later->mItemTemplate = itemTemplate;
    // The view was added to this object first, so it can't have found a scroller at that moment
    // and must look again when it is used.
    rect->Owner()->AddComponent<SnapScroller>();
    later->RefreshList(5, 0, false, false);
    EXPECT_EQ(later->Items().size(), 6);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Carousel, ATemplateWithoutAnItemLogsOnceAndLeavesNoCopy) {
    // This template has a rect but no carousel item component, which is what the view needs in
    // each copy.
    const auto bare = Engine::Create<Engine::SceneObject>("Bare", nullptr);
    bare->AddComponent<Engine::RectTransform>();
    view->mItemTemplate = bare;
    // The children are counted beforehand, since a copy that turned out to be unusable would stay
    // behind as an extra child.
    const int children = view->GetTransform()->ChildCount();
    // Refreshing and jumping in three rounds gives the view repeated chances to copy the template
    // and to log; one error and no new child are allowed.
    for (int round = 0; round < 3; ++round) {
        view->RefreshList(5, 0, true, false);
        scroller->JumpTo(round);
    }
    EXPECT_EQ(view->GetTransform()->ChildCount(), children);
    EXPECT_THAT(view->Items(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("item class need Inheritance 'CarouselItem' class")));

    view->mItemTemplate = itemTemplate;
    view->RefreshList(5, 0, true, false);
    EXPECT_THAT(ShownItems(), SizeIs(3));
}

TEST_F(Carousel, ACallbackThatEmptiesTheListEndsTheLayoutItIsCalledFrom) {
    int calls = 0;
    view->SetItemCallback(
        [&](Engine::Handle<Engine::Transform>, int) {
            ++calls;
            // The callback re-enters the view while it is still filling. The outer layout must
            // notice that the list is now empty and stop, or it would go on to entries 1 and 2.
            view->RefreshList(0, 0, true, false);
        },
        nullptr, nullptr);
    view->RefreshList(5, 0, true, false);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(ShownItems(), IsEmpty());

    // An interval of 0 would put the entries on one spot and never fill the view, so it is refused
    // with one error for the refresh and the jump together.
    view->mItemInterval = 0.0f;
    view->RefreshList(5, 0, true, false);
    scroller->JumpTo(2);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("mItemInterval must be above 0")));
}

TEST_F(Carousel, AnItemIsPosedByItsAnimatorAndHeldThere) {
    view->RefreshList(5, 0, false, false);
    Frames(1);
    const auto item = *std::ranges::find(view->Items(), 0, &TavrelTools::CarouselItem::mDataIndex);
    const auto lua = item.As<LuaCarouselItem>();
    // The item sets the pose by its place in the clip; at speed 0 the animator holds it there
    // instead of playing on.
    EXPECT_EQ(lua->mAnimator->speed, 0.0f);
    // Entry 0 stands at 0.5, halfway between -500 and 500, which is x 0.
    EXPECT_NEAR(item->Owner()->GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 0.0f, 0.01f);

    // With its animator off, the place is kept but not shown.
    lua->mAnimator->SetEnabled(false);
    item->UpdatePosition(0.9f);
    Frames(1);
    EXPECT_EQ(item->mCurrentPosition, 0.9f);
    // Position 0.9 would be x 400, but a disabled animator doesn't move the rect, so it remains at
    // 0.
    EXPECT_NEAR(item->Owner()->GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 0.0f, 0.01f);
    lua->mAnimator->speed = 1.0f;
    item->UpdatePosition(0.9f);
    // The speed is put back to 0 on an update even though the animator is still disabled.
    EXPECT_EQ(lua->mAnimator->speed, 0.0f);
    EXPECT_EQ(LuaCarouselItem::Scroll(), Engine::StateHash("scroll"));
}

TEST(SnapScroller, GlidesTheShorterWayRoundAndReportsArrival) {
    ::Testing::TestHost::Install();
    const auto scroller = Engine::Create<Engine::SceneObject>("Scroller")->AddComponent<SnapScroller>();
    scroller->loop = true;
    scroller->SetTotalCount(10);
    scroller->JumpTo(9);
    bool arrived = false;
    // From 9 to 1 in a loop of ten is two steps forward or eight back. The glide goes forward
    // through 10 to 11.
    scroller->ScrollTo(1, 0.3f, Engine::Ease::OutCubic, [&] { arrived = true; });
    for (int frame = 0; frame < 40; ++frame) {
        Engine::StepFrame(0.01f);
    }
    EXPECT_TRUE(arrived);
    // The position runs on past the count, while the selection is wrapped: 11 becomes entry 1.
    // Code that needs an index must use the selection.
    EXPECT_EQ(scroller->Position(), 11.0f);
    EXPECT_EQ(scroller->Selection(), 1);

    // Without the loop the ends hold.
    scroller->loop = false;
    scroller->SetTotalCount(4);
    // Four entries without a loop end at 3, so lowering the count pulls the position back from 11.
    EXPECT_EQ(scroller->Position(), 3.0f);
    scroller->ScrollTo(-5, 0.0f, Engine::Ease::Linear);
    EXPECT_EQ(scroller->Position(), 0.0f);
    // A duration of 0 moves at once, but a negative one is rejected with an exception.
    EXPECT_THROW(scroller->ScrollTo(1, -1.0f, Engine::Ease::Linear), std::invalid_argument);
}

TEST(SnapScroller, ASnapTimeThatIsNoNumberLandsOnTheNearestItemAtOnce) {
    ::Testing::TestHost::Install();
    const auto scroller = Engine::Create<Engine::SceneObject>("Scroller")->AddComponent<SnapScroller>();
    scroller->SetTotalCount(10);
    scroller->snapSeconds = std::numeric_limits<float>::quiet_NaN();
    scroller->ScrollTo(4, 1.0f, Engine::Ease::Linear);
    // A linear glide to 4 in one second is near 1.2 after 0.3 s. The asserts below make sure that
    // 1 is the nearest entry before the snap is tested.
    Engine::StepFrame(0.3f);
    ASSERT_GT(scroller->Position(), 0.5f);
    ASSERT_LT(scroller->Position(), 1.5f);

    // A finger that stops the glide between items and lifts again makes it snap.
    ::Testing::LogCapture log;
    Engine::Ui::Pointer finger;
    scroller->Receive(Engine::Ui::EventKind::Down, finger);
    scroller->Receive(Engine::Ui::EventKind::Up, finger);
    // One frame of 0.01 s must be enough: with no usable snap time the scroller goes straight to
    // the entry instead of gliding or passing the NaN on to its position.
    Engine::StepFrame(0.01f);
    EXPECT_EQ(scroller->Position(), 1.0f);
    EXPECT_EQ(log.Count("snapSeconds is nan"), 1);
}

}  // namespace
}  // namespace UI::Testing
