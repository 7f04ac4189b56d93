/*
 * Checks the components that fit rectangles to their content, to the screen's safe area, to the
 * kind of screen and to other rectangles. The fixture supplies a canvas, a host whose safe area
 * and orientation a test can change, and a capture of the log. Most tests add a component to a
 * panel under the canvas, change an input, step a frame and read the rectangle back, since the
 * components do their work during frames. Where settings must be in place before that work, the
 * test sets them ahead of the first step.
 */
#include "ui/widgets/screen_fit.h"

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/text.h"
#include "media/screenfit/resolution_adapter.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace {

using Engine::Create;
using Engine::Handle;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::StepFrame;
using Engine::Vector2;
using Engine::Vector3;
using Fit = ContentSizeFitterEx::FitMode;

/// Asks for a fixed size, as a text or an image would for what it shows.
class Wish final : public Engine::Component, public Engine::Ui::LayoutElement {
public:
    // Axis 0 is the width and axis 1 the height, which matches the x and y of the two vectors.
    [[nodiscard]] float MinSize(int axis) const override { return least[axis]; }
    [[nodiscard]] float PreferredSize(int axis) const override { return preferred[axis]; }

    Vector2 least{0.0f};
    Vector2 preferred{0.0f};
};

// The members are initialized in the order of their declaration, so the host is installed before
// the canvas is created, and the log records only what happens after both.
class ScreenFit : public testing::Test {
protected:
    /// A rectangle of `size` in the middle of the canvas.
    template <class T>
    Handle<T> Add(Vector2 size = {200, 100}) {
        const auto object = Create<SceneObject>("Panel");
        // The object joins the canvas and gets its size before T is added, so a component that
        // acts as soon as it is added already finds both.
        object->GetTransform()->SetParent(canvas->GetTransform(), false);
        object->AddComponent<RectTransform>()->SetSizeDelta(size);
        return object->AddComponent<T>();
    }

    Testing::TestHost& device = Testing::TestHost::Install();
    const Handle<Engine::Ui::Canvas> canvas = Create<SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
    Testing::LogCapture log;
};

// The maximum is applied before the minimum. A request of 500 within 100 to 300 gives 300, and 200
// with a minimum of 120 and a maximum of 0 is cut to 0 and then raised to 120.
TEST_F(ScreenFit, TheFitterKeepsTheAskedSizeBetweenItsMinimumAndMaximum) {
    struct Case {
        Fit mode;
        float least;
        float preferred;
        float minSize;
        float maxSize;
        float height;
    };
    const Case cases[] = {
        {Fit::PreferredSize, 0, 500, 100, 300, 300},
        {Fit::PreferredSize, 0, 50, 100, 300, 100},
        {Fit::PreferredSize, 0, 200, 100, 300, 200},
        {Fit::PreferredSize, 0, 200, 120, 0, 120},  // a maximum left at 0: the minimum wins
        {Fit::MinSize, 150, 250, 0, 1000, 150},
        {Fit::PreferredSize, 150, 50, 0, 1000, 150},  // preferred is never below minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("preferred {} within {} to {}", c.preferred, c.minSize, c.maxSize));
        const auto wish = Add<Wish>();
        // Only the y parts are set, because the fitter is told to fit the height alone.
        wish->least = {0, c.least};
        wish->preferred = {0, c.preferred};
        const auto fitter = wish->Owner()->AddComponent<ContentSizeFitterEx>();
        fitter->minSize = {0, c.minSize};
        fitter->maxSize = {0, c.maxSize};
        fitter->SetVerticalFit(c.mode);
        StepFrame(0.1f);
        const auto rect = wish->Owner()->GetComponent<RectTransform>();
        EXPECT_EQ(rect->Size(), Vector2(200, c.height)) << "the width is unconstrained and left alone";
        // The fitter claims just the height, so the width stays free for others to set.
        EXPECT_EQ(Engine::Ui::DrivenParts(*rect), Engine::Ui::Driven::SizeDeltaY);
        fitter->SetEnabled(false);
        EXPECT_EQ(Engine::Ui::DrivenParts(*rect), Engine::Ui::Driven::None) << "a disabled fitter drives nothing";
        // Each case builds its own panel, so it is destroyed at once and does not stay on the
        // canvas during the next case's frame.
        Engine::DestroyNow(wish->Owner());
    }
}

TEST_F(ScreenFit, AFittedTextFollowsItsTextAndItsWidth) {
    const auto text = Add<Engine::Ui::Text>({300, 10});
    const auto fitter = text->Owner()->AddComponent<ContentSizeFitterEx>();
    // The maximum is raised well above any size measured here, so that it cannot cut the results.
    fitter->maxSize = {1000, 1000};
    fitter->SetHorizontalFit(Fit::PreferredSize);
    text->SetText("A few words");
    StepFrame(0.1f);
    const auto rect = text->GetRect();
    const float oneLine = rect->Size().x;
    EXPECT_GT(oneLine, 0.0f);
    EXPECT_LT(oneLine, 300.0f);

    text->SetText("A few words, and then a good many more of them");
    StepFrame(0.1f);
    EXPECT_GT(rect->Size().x, oneLine) << "a new text is measured again";

    // The width has to be released first, or the fitter would go on driving it and the widths set
    // below would not hold.
    fitter->SetHorizontalFit(Fit::Unconstrained);
    fitter->SetVerticalFit(Fit::PreferredSize);
    rect->SetSizeAlong(0, oneLine);
    StepFrame(0.1f);
    const float wrapped = rect->Size().y;
    // The long text needs more than one line at the width of the short one; at twice that width
    // the same text needs less height.
    rect->SetSizeAlong(0, 2 * oneLine);
    StepFrame(0.1f);
    EXPECT_LT(rect->Size().y, wrapped) << "a wider text wraps onto fewer lines";
}

TEST_F(ScreenFit, ASafeAreaPanelIsAnchoredToTheSafeAreaWhenItChanges) {
    Engine::Screen::SetResolution(2400, 1080);
    // The anchors are shares of the screen: 88 / 2400 = 0.0367 on the left and (88 + 2224) / 2400
    // = 0.9633 on the right. The full height gives 0 and 1.
    device.safeArea = Engine::SafeArea{88, 0, 2224, 1080};
    const auto show = Add<SafeAreaShow>();
    const auto rect = show->Owner()->GetComponent<RectTransform>();
    // No frame has been stepped yet, so the safe area is applied as soon as the component is
    // added.
    EXPECT_NEAR(rect->AnchorMin().x, 0.0367f, 1e-4f);
    EXPECT_EQ(rect->AnchorMin().y, 0.0f);
    EXPECT_NEAR(rect->AnchorMax().x, 0.9633f, 1e-4f);
    EXPECT_EQ(rect->AnchorMax().y, 1.0f);
    EXPECT_EQ(log.Count("New safe area applied to Panel: x=88, y=0, w=2224, h=1080 on full extents w=2400, h=1080"), 1);

    StepFrame(0.1f);
    EXPECT_EQ(log.Count("New safe area applied"), 1) << "an unchanged safe area applies nothing";

    device.safeArea.reset();
    StepFrame(0.1f);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0)) << "without a notch the whole screen is safe";
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
}

TEST_F(ScreenFit, ASafeAreaMovesAPanelInFromTheEdgeItHugsAsFarAsItsLimit) {
    Engine::Screen::SetResolution(1080, 2340);
    // The safe area starts at the bottom and is 2214 high, which leaves 2340 - 2214 = 126 unsafe
    // at the top.
    device.safeArea = Engine::SafeArea{0, 0, 1080, 2214};
    struct Case {
        float topLimit;
        float moved;
    };
    // The z of the limit caps the move away from the top edge. At -1 there is no cap and the panel
    // moves the full 126, 100 cuts the move to 100, and 200 is more than is needed.
    for (const Case c : {Case{-1, 126}, Case{100, 100}, Case{200, 126}}) {
        const auto area = Add<SafeArea>();
        const auto rect = area->Owner()->GetComponent<RectTransform>();
        // The panel is pinned to the top edge and its limit is set before the first frame, because
        // that frame makes the move.
        rect->Pin({0.5f, 1.0f});
        rect->SetAnchoredPosition({0, -50});
        const float before = rect->GetTransform()->LocalPosition().y;
        area->limit.z = c.topLimit;
        StepFrame(0.1f);
        EXPECT_EQ(rect->GetTransform()->LocalPosition().y, before - c.moved) << "limit " << c.topLimit;
        Engine::DestroyNow(area->Owner());
    }
}

TEST_F(ScreenFit, ASafeAreaLooksAgainWhenTheDeviceTurns) {
    const auto run = [](float seconds) {
        // The margin of 0.01 keeps rounding in the sum from adding a frame, so run(1.2f) is twelve
        // frames.
        for (float passed = 0; passed < seconds - 0.01f; passed += 0.1f) {
            StepFrame(0.1f);
        }
    };
    Engine::Screen::SetResolution(2400, 1080);
    const auto area = Add<SafeArea>();
    area->leftAlign = true;
    StepFrame(0.1f);
    const auto transform = area->Owner()->GetTransform();
    const float start = transform->LocalPosition().x;

    device.safeArea = Engine::SafeArea{88, 0, 2224, 1080};
    run(1.2f);
    EXPECT_EQ(transform->LocalPosition().x, start) << "a new safe area alone is not looked at";
    device.orientation = Engine::DeviceOrientation::LandscapeLeft;
    // About 1.3 seconds have passed when the device turns, so the check made each second is not
    // due again at 1.5 but has come round by 2.5.
    run(0.2f);
    EXPECT_EQ(transform->LocalPosition().x, start) << "the orientation is looked at once a second";
    run(1.0f);
    // The panel is aligned to the left, so it moves right by the 88 that the safe area leaves out
    // there.
    EXPECT_EQ(transform->LocalPosition().x, start + 88);
    EXPECT_EQ(area->tmp, Engine::DeviceOrientation::LandscapeLeft);
}

TEST_F(ScreenFit, AnAdapterShowsTheLayoutOfTheScreenKindAtStartAndWhenToldLater) {
    UI::resolutionType = UI::e_Type_Resolution::Pad;
    const auto object = Create<SceneObject>("Adapted");
    // The object stays inactive while the adapter's fields are filled in, so that its start, which
    // shows the layout, sees them all.
    object->SetActive(false);
    object->GetTransform()->SetParent(canvas->GetTransform(), false);
    const auto adapter = object->AddComponent<UI::ResolutionAdapter>();
    adapter->m_Pad_Pos = {10, 20};
    adapter->m_Pad_Width = 300;
    adapter->m_Pad_Height = 150;
    adapter->m_Pad_Scale = Vector3(0.8f);
    object->SetActive(true);
    StepFrame(0.1f);
    const auto rect = object->GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(rect->Size(), Vector2(300, 150));
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(0.8f));

    UI::resolutionType = UI::e_Type_Resolution::Reguler;
    StepFrame(0.1f);
    EXPECT_EQ(rect->Size(), Vector2(300, 150)) << "a later change of the kind waits for Show";
    rect->SetSizeDelta({120, 60});
    object->GetTransform()->SetLocalScale(Vector3(1.0f));
    // Apply(0) takes the present size and scale as the layout numbered 0. Show(1) then brings back
    // the Pad scale, and Show(0) returns to the 120 by 60 just recorded.
    adapter->Apply(0);
    adapter->Show(1);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(0.8f));
    adapter->Show(0);
    EXPECT_EQ(rect->Size(), Vector2(120, 60));
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.0f));
}

TEST_F(ScreenFit, AFollowerAndAStretchedCanvasPlaceThemselvesByOthers) {
    const auto leader = Add<RectTransform>();
    const auto follower = Add<UI::SimpleFollow>();
    follower->target = leader;
    follower->anchorPosiOffset = {5, -5};
    leader->SetAnchoredPosition({100, 40});
    StepFrame(0.1f);
    // The follower takes the leader's anchored position plus its own offset: 100 + 5 and 40 - 5.
    EXPECT_EQ(follower->Owner()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(105, 35));

    const auto stretched = Add<UI::AutoFixCanvas>({50, 50});
    StepFrame(0.1f);
    EXPECT_EQ(stretched->Owner()->GetComponent<RectTransform>()->Size(),
              canvas->Owner()->GetComponent<RectTransform>()->Size());
}

}  // namespace
