/*
 * Injects touches, mouse buttons, keys and window events, steps the frame loop and checks what a
 * game would see in each frame. Injected events wait until StepFrame takes them up. Events that
 * would hide one another within a frame are spread over several, so a press and its release each
 * get a frame of their own.
 */
#include "engine/input/input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "engine/graphics/device.h"
#include "engine/input/window_input.h"
#include "engine/loop/frame_loop.h"

namespace Engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Steps one frame and returns a copy of its touches, so the result does not depend on the list
// that the next step changes.
std::vector<Touch> NextTouches() {
    StepFrame(0.01f);
    return {Input::Touches().begin(), Input::Touches().end()};
}

TEST(Input, TouchesKeepTheirOrderAndNoPhaseIsHiddenByTheNext) {
    // A move of a finger that never went down; it must not appear as a touch.
    Input::InjectTouch(9, Moved, {1, 1});
    Input::InjectTouch(7, Began, {10, 10});
    Input::InjectTouch(2, Began, {50, 50});
    Input::InjectTouch(7, Moved, {12, 10});
    Input::InjectTouch(7, Moved, {15, 11});
    // Finger 7 went down and moved twice before this frame, but only its beginning is shown. The
    // two moves are joined in the next frame: from (10, 10) to (15, 11) is a delta of (5, 1).
    EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(7, Began, Vector2(10, 10), Vector2(0)),
                                           FieldsAre(2, Began, Vector2(50, 50), Vector2(0))));
    EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(7, Moved, Vector2(15, 11), Vector2(5, 1)),
                                           FieldsAre(2, Stationary, Vector2(50, 50), Vector2(0))));

    Input::InjectTouch(7, Ended, {15, 11});
    // Finger 2 goes down again without having been lifted. The old touch is cancelled first, and
    // the new one begins a frame later.
    Input::InjectTouch(2, Began, {0, 0});
    EXPECT_THAT(NextTouches(), ElementsAre(testing::Field(&Touch::phase, Ended),  //
                                           testing::Field(&Touch::phase, Cancelled)));
    EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(2, Began, Vector2(0), Vector2(0))));
}

TEST(Input, AClickWithinOneFrameIsSeenOverTwoAndIsATouchUnlessThatIsOff) {
    for (const bool actsAsTouch : {true, false}) {
        Input::SetMouseActsAsTouch(actsAsTouch);
        Input::InjectMouseMove({3, 4});
        Input::InjectMouseButton(MouseButton::Left, true);
        Input::InjectMouseButton(MouseButton::Left, false);
        // The flag counts as 1 or 0 here: one touch while the mouse acts as a finger, otherwise
        // none.
        EXPECT_EQ(NextTouches().size(), actsAsTouch);
        EXPECT_TRUE(Input::WasPressed(MouseButton::Left) && Input::IsHeld(MouseButton::Left));
        EXPECT_EQ(NextTouches().size(), actsAsTouch);
        EXPECT_TRUE(Input::WasReleased(MouseButton::Left) && !Input::WasPressed(MouseButton::Left));
        EXPECT_THAT(NextTouches(), IsEmpty());
    }
}

TEST(Input, ARepeatIsAKeystrokeButNoNewPress) {
    Input::InjectKey(Key::Backspace, true);
    Input::InjectText("é");
    StepFrame(0.01f);
    EXPECT_TRUE(Input::WasPressed(Key::Backspace));
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke(Key::Backspace), Keystroke("é")));

    // A second key-down with no key-up between is how a held key repeats. Text fields need the
    // keystroke, but a game must not see a new press.
    Input::InjectKey(Key::Backspace, true);
    StepFrame(0.01f);
    EXPECT_TRUE(Input::IsHeld(Key::Backspace) && !Input::WasPressed(Key::Backspace));
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke(Key::Backspace)));
}

TEST(Input, AFingerOnTheWindowCountsOnceAndFromTheBottomLeft) {
    // As a game started again in the same process does.
    Input::ListenToWindow();
    // The second call must replace the first listener or do nothing; two listeners would report
    // the finger twice.
    Input::ListenToWindow();
    // The finger's id does not fit into 32 bits and is reported as 0. Positions come as fractions
    // from the top left: x is 0.25 * 1280 = 320, and y is turned over, (1 - 0.25) * 720 = 540.
    Device::OnWindowEvent()({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.25f}});
    // SDL also sends a mouse event for a finger, marked by this device id. Taking it as a click
    // would add a second touch.
    Device::OnWindowEvent()(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1, .state = SDL_PRESSED}});
    Device::OnWindowEvent()({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F5}}});
    EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(0, Began, Vector2(320, 540), Vector2(0))));
    StepFrame(0.01f);
    EXPECT_TRUE(Input::WasPressed(Key::F5));
}

}  // namespace
}  // namespace Engine
