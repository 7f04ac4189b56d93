/*
 * Stacks buttons and overlays on one another, taps or drags a finger across them and checks who
 * hears what, in which order. The listeners write into one shared list, so the order of its
 * entries is the order of delivery across the elements. An element added later lies above the
 * earlier ones, which is why the tests add the lowest first. An overlay hears each event before it
 * hands it down, except the click, which the element beneath hears first.
 */
#include "ui/input/event_penetrate.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "ui/input/button_drag_not_click.h"

namespace UI {
namespace {

using Engine::Handle;
using Engine::Rect;
using Engine::Ui::EventKind;
using Engine::Ui::EventRelay;
using Engine::Ui::Pointer;
using testing::ElementsAre;
using testing::IsEmpty;

class PassThrough : public Engine::Ui::UiTest {
protected:
    /// A button that tells its down, up, click and drags.
    Handle<Engine::Ui::Button> AddButton(const std::string& name, Rect rect = {0, 0, 200, 200}) {
        const auto button = Add<Engine::Ui::Image>(rect, nullptr, name)->Owner()->AddComponent<Engine::Ui::Button>();
        button->onClick += [this, name] { heard.push_back(name + " click"); };
        const auto relay = button->Owner()->AddComponent<EventRelay>();
        for (const auto& [kind, word] :
             {std::pair{EventKind::Down, "down"}, std::pair{EventKind::Up, "up"},
              std::pair{EventKind::BeginDrag, "begin"}, std::pair{EventKind::EndDrag, "end"}}) {
            // The listener runs long after this call has returned, so it keeps its own copies of
            // the name, which came in by reference, and of the word.
            relay->Add(kind, [this, name, said = std::string(word)](Pointer&) { heard.push_back(name + " " + said); });
        }
        return button;
    }

    /// An element over everything that tells its own down, up and click.
    Handle<EventPenetrate> AddOverlay(const std::string& name, Rect rect = {0, 0, 200, 200}) {
        const auto overlay = Add<Engine::Ui::Image>(rect, nullptr, name)->Owner()->AddComponent<EventPenetrate>();
        overlay->AddDown([this, name] { heard.push_back(name + " down"); });
        overlay->AddUp([this, name] { heard.push_back(name + " up"); });
        overlay->AddClick([this, name] { heard.push_back(name + " click"); });
        return overlay;
    }

    // Taps and hands over what was heard, leaving the list empty, so that the next tap in the same
    // test is judged by itself.
    std::vector<std::string> TapAt(Engine::Vector2 position = {100, 100}) {
        Tap(position);
        return std::exchange(heard, {});
    }

    ::Testing::TestHost& host = ::Testing::TestHost::Install();
    ::Testing::LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(PassThrough, ATaggedButtonBeneathIsClickedThroughTheOverlay) {
    const auto button = AddButton("Button");
    AddOverlay("Overlay");
    // Without the tag the button still gets the down and the up, but the click stays with the
    // overlay.
    EXPECT_THAT(TapAt(), ElementsAre("Overlay down", "Button down", "Overlay up", "Button up", "Overlay click"));

    button->Owner()->SetTag(std::string(EventPenetrate::kClickTag));
    EXPECT_THAT(TapAt(),
                ElementsAre("Overlay down", "Button down", "Overlay up", "Button up", "Button click", "Overlay click"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PassThrough, ATargetTakesEverythingAndIgnoredHitsStartNoSearch) {
    const auto beneath = AddButton("Beneath");
    const auto aside = AddButton("Aside", {300, 0, 100, 100});
    aside->Owner()->SetTag(std::string(EventPenetrate::kClickTag));
    const auto overlay = AddOverlay("Overlay");
    // The tap lands at 100, 100, while Aside spans 300 to 400 across. It hears the tap purely
    // because it is the target, and Beneath, which does lie under the finger, hears nothing.
    overlay->target = aside->Owner();
    EXPECT_THAT(TapAt(),
                ElementsAre("Overlay down", "Aside down", "Overlay up", "Aside up", "Aside click", "Overlay click"));

    // A child of the button, ignored as a hit, still leads to the button through its parent.
    overlay->target = nullptr;
    overlay->ignores = {beneath->Owner()};
    // The badge covers 50 to 150 both ways, so the tap hits it before it hits the button. It has
    // no listeners of its own, which leaves its parent to answer.
    const auto badge = Add<Engine::Ui::Image>({50, 50, 100, 100}, beneath, "Badge");
    EXPECT_THAT(TapAt(), ElementsAre("Overlay down", "Beneath down", "Overlay up", "Beneath up", "Overlay click"));
    // With both the badge and the button ignored, no hit is left to start from, and the overlay
    // keeps the tap to itself.
    overlay->ignores.push_back(badge->Owner());
    EXPECT_THAT(TapAt(), ElementsAre("Overlay down", "Overlay up", "Overlay click"));
}

TEST_F(PassThrough, StackedOverlaysHandTheEventDownOnce) {
    const auto button = AddButton("Button");
    button->Owner()->SetTag(std::string(EventPenetrate::kClickTag));
    for (const char* name : {"C", "B", "A"}) {
        AddOverlay(name);
    }
    // The last one added, A, is on top and takes the tap. B and C carry no tag, so they hear the
    // down and the up but no click, just like the untagged button in the first test. Each name
    // comes once per event although three overlays could each have passed it on.
    EXPECT_THAT(TapAt(), ElementsAre("A down", "B down", "C down", "Button down", "A up", "B up", "C up", "Button up",
                                     "Button click", "A click"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PassThrough, ADragIsPassedOnAndEndsWithTheUp) {
    const auto button = AddButton("Button");
    button->Owner()->SetTag(std::string(EventPenetrate::kClickTag));
    const auto overlay = AddOverlay("Overlay");
    int drags = 0;
    overlay->AddDrag([&](Pointer&) { ++drags; });
    using enum Engine::TouchPhase;
    Finger(Began, {20, 100});
    Finger(Moved, {120, 100});
    Finger(Moved, {150, 100});
    // The release comes without any further movement. The button's drag ends after its click, and
    // the overlay's own click closes the list.
    Finger(Ended, {150, 100});
    // The overlay drags itself, so the release may still click, as it may for any element that handles its own drag.
    EXPECT_THAT(heard, ElementsAre("Overlay down", "Button down", "Button begin", "Overlay up", "Button up",
                                   "Button click", "Button end", "Overlay click"));
    // One for each of the two moves, from 20 to 120 and on to 150.
    EXPECT_EQ(drags, 2);
}

TEST_F(PassThrough, AnOverlayAloneForwardsNothing) {
    AddOverlay("Overlay");
    EXPECT_THAT(TapAt(), ElementsAre("Overlay down", "Overlay up", "Overlay click"));
}

TEST_F(PassThrough, ATransimButtonClicksTheUsableButtonBeneath) {
    const auto beneath = AddButton("Beneath");
    const auto upper =
        Add<Engine::Ui::Image>({0, 0, 200, 200}, nullptr, "Upper")->Owner()->AddComponent<TransimButton>();
    upper->onClick += [this] { heard.emplace_back("Upper click"); };
    // Beneath has listeners for down and up too, yet reports just the click, and it needs no tag
    // for it.
    EXPECT_THAT(TapAt(), ElementsAre("Upper click", "Beneath click"));
    // A button that is not interactable is passed over, while the upper one still clicks.
    beneath->SetInteractable(false);
    EXPECT_THAT(TapAt(), ElementsAre("Upper click"));
}

TEST_F(PassThrough, ADraggedButtonDoesNotClickAndKeepsItsOwnState) {
    const auto button = AddButton("Button");
    button->Owner()->AddComponent<Component::ButtonDragNotClick>();
    const auto drag = [this] {
        using enum Engine::TouchPhase;
        Finger(Began, {20, 100});
        Finger(Moved, {120, 100});
        Finger(Ended, {120, 100});
        // Emptying the list here keeps the drag's entries out of the tap that follows.
        return std::exchange(heard, {});
    };
    EXPECT_THAT(drag(), ElementsAre("Button down", "Button begin", "Button up", "Button end"));
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_THAT(TapAt(), ElementsAre("Button down", "Button up", "Button click"));

    // Switched off before the drag, the button must still be off after it: the end of a drag may
    // not switch on a button that was off before.
    button->SetInteractable(false);
    drag();
    EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace UI
