/*
 * Drives a paging scroll view with made-up drags and checks where the content comes to rest, which
 * page is enlarged, which dot is on and which pages the scroll event reported. The fixture builds
 * a one-row grid whose pages lie 620 apart, so page n rests at x = -620 * n, with pages counted
 * from 0 in child order. ReleaseAt fakes the end of a drag and runs frames until the slide is
 * over, while SetCurrentPage is checked with no frame in between.
 */
#include "ui/scroll/paging_scroll_view.h"

#include "engine/scene/scene_object.h"
#include "grid_scroll_fixture.h"
#include "ui/scroll/page_control.h"

namespace Engine::Ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. NaN gives 0 and
// the infinities end at the limits of int, where a plain cast to int would be undefined.
TEST(NearestPage, RoundsHalvesToEvenAndSurvivesWhatIsNotANumber) {
    const std::pair<float, int> cases[] = {{-900.0f / -620.0f, 1},
                                           {1.5f, 2},
                                           {0.5f, 0},
                                           {2.5f, 2},
                                           {-0.5f, 0},
                                           {-1.6f, -2},
                                           {NAN, 0},
                                           {INFINITY, 2147483647},
                                           {-INFINITY, -2147483647 - 1}};
    for (const auto& [value, page] : cases) {
        EXPECT_EQ(NearestPage(value), page) << value;
    }
}

/// Four pages 600 wide with a spacing of 20 in a view 1280 wide, and a row of dots.
class PagingScrollViews : public ScrollTest {
protected:
    PagingScrollViews() : ScrollTest({1280, 400}) {
        scroll->vertical = false;
        // The tests rest at positions down to -1860, but content 2480 wide kept within a view of
        // 1280 could move by 1200 at most, so the movement must not be restricted.
        scroll->movement = ScrollMovement::Unrestricted;
        grid = content->Owner()->AddComponent<GridLayout>();
        grid->SetCellSize({600, 300});
        grid->SetSpacing({20, 0});
        grid->SetConstraint(GridConstraint::FixedRowCount);
        grid->SetConstraintCount(1);
        content->SetSize({4 * 620, 400});
        for (int i = 0; i < 4; ++i) {
            Add<RectTransform>({}, content, fmt::format("Page{}", i));
        }
        dots = Add<RectTransform>({0, 0, 200, 20}, nullptr, "Dots")->Owner()->AddComponent<PageControl>();
        dots->indicatorBase = Add<Toggle>({0, 0, 20, 20}, dots, "Dot");
        dots->indicatorBase->SetGroup(dots->Owner()->AddComponent<ToggleGroup>());
        paging = scroll->Owner()->AddComponent<PagingScrollViewController>();
        paging->pageControl = dots;
        paging->onScroll += [this](int page) { pages.push_back(page); };
        dots->SetNumberOfPages(4);
    }

    // Puts the content at `x` and ends a drag there without begin or move events. `lastDelta` is
    // the pointer's last step, which tells a slow release from a swipe. The 40 frames give the
    // slide 0.8 seconds.
    void ReleaseAt(float x, float lastDelta) {
        content->SetAnchoredPosition({x, 0});
        Pointer pointer;
        pointer.delta = {lastDelta, 0};
        paging->Receive(EventKind::EndDrag, pointer);
        for (int frame = 0; frame < 40; ++frame) {
            StepFrame(0.02f);
        }
    }

    [[nodiscard]] float ScaleOf(int page) const { return content->GetTransform()->Child(page)->LocalScale().x; }
    [[nodiscard]] std::vector<bool> Dots() const {
        std::vector<bool> on;
        for (const auto& dot : dots->indicators) {
            on.push_back(dot->IsOn());
        }
        return on;
    }

    Handle<GridLayout> grid;
    Handle<PageControl> dots;
    Handle<PagingScrollViewController> paging;
    std::vector<int> pages;
};

TEST_F(PagingScrollViews, AReleaseSlidesToTheNearestPageOrOnForAQuickSwipe) {
    ReleaseAt(-900, 0);
    EXPECT_EQ(content->AnchoredPosition().x, -620.0f);
    // -310 / -620 is exactly 0.5 and rounds to page 0; the -930 below is 1.5 and rounds to page 2.
    ReleaseAt(-310, 0);
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
    ReleaseAt(-930, 0);
    EXPECT_EQ(content->AnchoredPosition().x, -1240.0f);
    EXPECT_FLOAT_EQ(ScaleOf(2), 1.2f);

    // This is 2.16 pages along, nearest to page 2, but the last step of -12 carries it on to page
    // 3.
    ReleaseAt(-1340, -12);
    EXPECT_EQ(content->AnchoredPosition().x, -1860.0f);
    EXPECT_THAT(pages, ElementsAre(1, 0, 2, 3));
    EXPECT_FLOAT_EQ(ScaleOf(2), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(3), 1.2f);
    EXPECT_EQ(Dots(), std::vector<bool>({false, false, false, true}));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Requests outside 0 to 3 are clamped, and the event reports the clamped page, not the requested
// one.
TEST_F(PagingScrollViews, SetCurrentPageJumpsToAClampedPage) {
    paging->SetCurrentPage(-5);
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
    paging->SetCurrentPage(99);
    EXPECT_EQ(content->AnchoredPosition().x, -1860.0f);
    EXPECT_EQ(ScaleOf(0), 1.0f);
    EXPECT_EQ(ScaleOf(3), 1.2f);
    EXPECT_THAT(pages, ElementsAre(0, 3));
}

TEST_F(PagingScrollViews, PagesStayCentredWhenTheViewIsResized) {
    Settle();
    // (1280 - 600) / 2 = 340 at the sides and (400 - 300) / 2 = 50 above and below; at 1920 wide
    // the sides become 660.
    EXPECT_EQ(grid->GetPadding(), (Padding{340, 340, 50, 50}));
    scroll->ViewRect().SetSize({1920, 400});
    Settle();
    EXPECT_EQ(grid->GetPadding(), (Padding{660, 660, 50, 50}));
}

TEST_F(PagingScrollViews, WithNoPagesOrAPageGoneNothingMissingIsScaled) {
    paging->SetCurrentPage(3);
    // Page 3 was the enlarged one, so the next page change has to cope with its transform being
    // gone.
    DestroyNow(content->GetTransform()->Child(3)->Owner());
    ReleaseAt(-620, 0);
    EXPECT_THAT(pages, ElementsAre(3, 1));
    while (content->GetTransform()->ChildCount() > 0) {
        DestroyNow(content->GetTransform()->Child(0)->Owner());
    }
    // With no children left, both this request and the swipe below report page 0, and the content
    // ends at 0.
    paging->SetCurrentPage(2);
    ReleaseAt(-900, -30);
    EXPECT_THAT(pages, ElementsAre(3, 1, 0, 0));
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PagingScrollViews, TheDotsGrowAndShrinkFromTheEnd) {
    dots->SetNumberOfPages(5);
    Settle();
    ASSERT_THAT(dots->indicators, SizeIs(5));
    EXPECT_FALSE(dots->indicatorBase->Owner()->IsActiveSelf());
    EXPECT_TRUE(dots->indicators[4]->Owner()->IsActiveSelf());
    const auto third = dots->indicators[2];
    const auto fourth = dots->indicators[3];
    dots->SetNumberOfPages(2);
    Settle();
    EXPECT_FALSE(third);
    EXPECT_FALSE(fourth);
    // With two dots page 2 is out of range; the valid request after it must still switch on the
    // right dot.
    dots->SetCurrentPage(2);
    dots->SetCurrentPage(1);
    EXPECT_EQ(Dots(), std::vector<bool>({false, true}));
}

}  // namespace
}  // namespace Engine::Ui
