/*
 * Presses a virtual button with simulated fingers, frame by frame, and checks its down, hold, up
 * and click calls along with the sprite it shows. The fixture hooks a listener to each call, and
 * they write into one list that a test reads and empties between presses. Time passes solely
 * through Frame(), which moves the host's clock and the engine by the same amount, so hold timing
 * doesn't depend on how fast the test runs.
 */
#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "ui/input/virtual_button.h"

namespace UI {
namespace {

using Engine::Handle;
using Engine::Vector2;
using enum Engine::TouchPhase;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Frames of a sixteenth of a second, which the clock adds up exactly.
constexpr double kFrame = 1.0 / 16;

class VirtualButtonTest : public Engine::Ui::UiTest {
protected:
    // The button is a member with an initializer, so it already exists when this body runs. The
    // three sprites are separate objects, which lets a test tell the looks apart by comparing
    // handles.
    VirtualButtonTest() {
        button->targetGraphic = button->Owner()->GetComponent<Engine::Ui::Image>();
        button->pressedSprite = Engine::Create<Engine::Sprite>();
        button->highlightedSprite = Engine::Create<Engine::Sprite>();
        button->disabledSprite = Engine::Create<Engine::Sprite>();
        button->OnHold([this](bool entered, int count) { heard.push_back(fmt::format("hold {} {}", entered, count)); });
        button->OnDown([this] { heard.emplace_back("down"); });
        button->OnUp([this] { heard.emplace_back("up"); });
        button->OnClick([this] { heard.emplace_back("click"); });
    }

    void Frame() {
        host.Advance(kFrame);
        Engine::StepFrame(static_cast<float>(kFrame));
    }

    void Touch(int finger, Engine::TouchPhase phase) {
        // Each finger gets its own spot, finger 0 at 50 and finger 1 at 51, both well inside the
        // button's 100 units.
        Engine::Input::InjectTouch(finger, phase, Vector2{50.0f + static_cast<float>(finger), 50.0f});
        Frame();
    }

    /// Down in one frame, up `seconds` later.
    std::vector<std::string> Press(double seconds) {
        Touch(0, Began);
        // The time is rounded up to whole frames. For 0.2 the loop runs at 1/16, 2/16 and 3/16,
        // and the release falls in the fourth frame after the press, at 0.25 seconds. For 0.8 it
        // runs twelve times and the release comes at 0.8125.
        for (double held = kFrame; held < seconds; held += kFrame) {
            Frame();
        }
        Touch(0, Ended);
        return std::exchange(heard, {});
    }

    ::Testing::TestHost& host = ::Testing::TestHost::Install();
    ::Testing::LogCapture log;
    const Handle<VirtualButton> button =
        Add<Engine::Ui::Image>({0, 0, 100, 100})->Owner()->AddComponent<VirtualButton>();
    std::vector<std::string> heard;
};

TEST_F(VirtualButtonTest, APressFiresHoldsOnTimeOrOneAtItsRelease) {
    struct Case {
        std::string_view name;
        double seconds;
        bool leastOnce;
        bool graphic;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"short", 0.2, true, true, {"down", "hold false 1", "up", "click"}},
        {"long", 0.8, true, true, {"down", "hold false 1", "hold true 2", "hold true 3", "up", "click"}},
        {"short, no hold at release", 0.2, false, true, {"down", "up", "click"}},
        {"long, no graphic", 0.8, true, false, {"down", "hold false 1", "up", "click"}},
    };
    // The loop sets the target graphic to null for one case, so the real one is kept here to be
    // put back.
    const Handle<Engine::Ui::Image> graphic = button->targetGraphic;
    for (const Case& test : cases) {
        button->leastTriggerOnceHold = test.leastOnce;
        button->targetGraphic = test.graphic ? graphic : nullptr;
        // The hold count starts at 1 again with each press. The first hold reports false and the
        // later ones true. Without a graphic the same 0.8 seconds bring one hold instead of three.
        EXPECT_THAT(Press(test.seconds), ElementsAreArray(test.heard)) << test.name;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(VirtualButtonTest, ASecondFingerReleasesWithAHoldAndLeavesTheFirstHolding) {
    Touch(0, Began);
    Touch(1, Began);
    Touch(1, Ended);
    // Finger 1 has gone through its own release, but finger 0 is still down, so the button must
    // count as held.
    EXPECT_TRUE(button->isHold);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "down", "hold false 1", "up", "click"));
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
    }
    Touch(0, Ended);
    // The count goes on to 2, as the second finger's release did not start it over.
    EXPECT_THAT(heard, ElementsAre("hold false 2", "up", "click"));
    EXPECT_FALSE(button->isHold);
}

TEST_F(VirtualButtonTest, EndingAPressSendsOneUpAndTheLooksFollowTheState) {
    Touch(0, Began);
    EXPECT_EQ(button->targetGraphic->ShownSprite(), button->pressedSprite);
    button->Owner()->SetActive(false);
    button->Owner()->SetActive(true);
    Touch(0, Ended);
    // Switching the object off sends the first up. The finger is still down at that time, so
    // lifting it after the object is back brings a hold, an up and a click as well.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "hold false 1", "up", "click"));

    // Switching it off ends the press, once; what comes while it is off is not heard.
    Touch(0, Began);
    button->SetInteractable(false);
    button->SetInteractable(false);
    Touch(0, Ended);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));
    EXPECT_EQ(button->targetGraphic->ShownSprite(), button->disabledSprite);

    button->SetInteractable(true);
    // The mouse rests over the middle of the button, which turns the normal look into the
    // highlighted one.
    Engine::Input::InjectMouseMove({50, 50});
    Frame();
    EXPECT_EQ(button->targetGraphic->ShownSprite(), button->highlightedSprite);

    const auto on = Engine::Create<Engine::SceneObject>("On");
    const auto off = Engine::Create<Engine::SceneObject>("Off");
    button->onObj = on;
    button->offObj = off;
    button->SetIsOn(false);
    Frame();
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
}

TEST_F(VirtualButtonTest, AListenerMayReplaceItselfDuringItsCall) {
    button->OnDown([this] {
        heard.emplace_back("first");
        // Setting a listener replaces the one before, here while that one is still running. The
        // call under way finishes as "first", and the new listener is heard from the next press
        // on.
        button->OnDown([this] { heard.emplace_back("second"); });
    });
    // A null listener takes the old one away, so the ups are missing from both lists below.
    button->OnUp(nullptr);
    EXPECT_THAT(Press(0.1), ElementsAre("first", "hold false 1", "click"));
    EXPECT_THAT(Press(0.1), ElementsAre("second", "hold false 1", "click"));

    // An up event that was never used is not raised, and the release leaves `isUp` alone.
    const Handle<VirtualButton> bare =
        Add<Engine::Ui::Image>({200, 0, 100, 100})->Owner()->AddComponent<VirtualButton>();
    // This finger is never lifted. Reset() has to end the press by itself.
    Engine::Input::InjectTouch(0, Began, {250, 50});
    Frame();
    bare->Reset();
    EXPECT_FALSE(bare->isUp);
    EXPECT_FALSE(bare->isHold);
}

}  // namespace
}  // namespace UI
