/*
 * Drives a vertical ScrollRect with injected touches and wheel turns, and checks where its content
 * ends up and what it reports. The content is 500 high in a viewport of 100, so its anchored y
 * runs from 0 at the top to 400 at the bottom. Each Finger() call steps at least one frame, so
 * drags, glides and springs advance between the inputs.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include "engine/graphics/screen.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

using enum TouchPhase;
using testing::IsEmpty;

/// A viewport of 200 × 100 at (100, 100) on the screen, over a content of 200 × 500 pinned to its top.
class ScrollRects : public UiTest {
protected:
    // Pinned to the top-left corner, the content is at its top when its anchored position is 0,
    // and a growing y moves it up to show what lies lower.
    ScrollRects() {
        Screen::SetResolution(800, 600);
        const auto view = Add<Image>({100, 100, 200, 100}, nullptr, "View");
        scroll = view->Owner()->AddComponent<ScrollRect>();
        scroll->content = Add<RectTransform>({}, view, "Content");
        scroll->content->Pin({0, 1});
        scroll->content->SetSize({200, 500});
        scroll->horizontal = false;
        scroll->onValueChanged += [this](Vector2 position) { reported.push_back(position); };
    }

    // The last move already lands on `to`, so the release adds no movement of its own.
    static void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Finger(Began, from);
        for (int i = 1; i <= steps; ++i) {
            Finger(Moved, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Finger(Ended, to);
    }

    [[nodiscard]] float ContentY() const { return scroll->content->AnchoredPosition().y; }

    Handle<ScrollRect> scroll;
    std::vector<Vector2> reported;
    Testing::LogCapture log;
};

// The finger also moves 30 to the right, which must not shift the content because horizontal
// scrolling is off.
TEST_F(ScrollRects, ADragMovesTheContentOnItsAxesAndALetGoListGlidesUntilStopped) {
    Drag({200, 120}, {230, 180});
    EXPECT_EQ(scroll->content->AnchoredPosition().x, 0.0f);
    // It follows the finger from where the press became a drag, and glides a little in the frame of the release.
    const float released = ContentY();
    // The 60 units come in 4 moves of 15. The first turns the press into a drag, so the content
    // follows for about 45.
    EXPECT_GE(released, 45.0f);
    EXPECT_LT(released, 60.0f);
    EXPECT_GT(scroll->Velocity().y, 0.0f);

    Settle();
    EXPECT_GT(ContentY(), released);
    scroll->StopMovement();
    const float stopped = ContentY();
    Settle();
    EXPECT_EQ(ContentY(), stopped);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 1.0f - stopped / 400.0f, 1e-4f);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The finger moves down while the content is already at its top, so it pulls past the edge towards
// negative y.
TEST_F(ScrollRects, PastTheEdgeAClampedContentStopsAndAnElasticOneSpringsBack) {
    scroll->movement = ScrollMovement::Clamped;
    Drag({200, 180}, {200, 120});
    EXPECT_EQ(ContentY(), 0.0f);

    scroll->movement = ScrollMovement::Elastic;
    Drag({200, 180}, {200, 120});
    // The elastic content gives way, but by less than the 60 units the finger travelled.
    EXPECT_LT(ContentY(), 0.0f);
    EXPECT_GT(ContentY(), -60.0f);
    // Two seconds in steps of 0.02 give the spring time to bring the content back to within half a
    // unit.
    for (int frame = 0; frame < 100; ++frame) {
        StepFrame(0.02f);
    }
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRects, TheNormalisedPositionRunsFromTheBottomToTheTop) {
    Settle();
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0, 1));
    // A position of 0.25 above the bottom is 0.75 below the top, and 0.75 * 400 = 300. The content
    // moves at once, without a frame.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 300.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);

    // Emptied after the position was set, so that the single report counted below is the one made
    // by the frame.
    reported.clear();
    Settle();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].y, 0.25f);

    EXPECT_THROW(scroll->SetVerticalNormalizedPosition(NAN), std::invalid_argument);
}

TEST_F(ScrollRects, TheWheelScrollsAndAPressCatchesAGlide) {
    Settle();
    // The pointer is first put inside the viewport, so that the wheel is aimed at it.
    Input::InjectMouseMove({200, 150});
    Input::InjectWheel({0, -2});
    Settle();
    EXPECT_FLOAT_EQ(ContentY(), 2 * scroll->scrollSensitivity);

    scroll->SetVelocity({0, 500});
    Finger(Began, {200, 150});
    // Read while the finger is still down and has not moved: the press alone ends the glide.
    EXPECT_EQ(scroll->Velocity(), Vector2(0.0f));
    Finger(Ended, {200, 150});
}

}  // namespace
}  // namespace Engine::Ui
