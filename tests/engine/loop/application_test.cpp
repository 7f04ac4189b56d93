/*
 * Moves input, screen and application state off its starting values, ends the run with one
 * Application::Shutdown and checks that all of it reads as at the start. A case pairs a change
 * with a predicate on the same state, and the table is walked twice, before and after the
 * shutdown. The changes pile up in one shared run, so their order counts.
 */
#include "engine/loop/application.h"

#include <gtest/gtest.h>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"

namespace Engine {
namespace {

TEST(Application, ARestartBeginsWhereTheFirstRunDid) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> isAtStart;
    };
    const Case cases[] = {
        {"held key",
         [] {
             Input::InjectKey(Key::A, true);
             StepFrame(0.01f);
         },
         [] { return !Input::IsHeld(Key::A) && Input::Keystrokes().empty(); }},
        {"touch",
         [] {
             Input::InjectTouch(3, TouchPhase::Began, {5, 5});
             StepFrame(0.01f);
         },
         [] { return Input::Touches().empty(); }},
        {"mouse",
         [] {
             Input::InjectMouseMove({7, 8});
             Input::InjectMouseButton(MouseButton::Right, true);
             Input::InjectWheel({0, 2});
             StepFrame(0.01f);
         },
         [] {
             return !Input::HasMouse() && Input::MousePosition() == Vector2(0) && Input::Wheel() == Vector2(0) &&
                    !Input::IsHeld(MouseButton::Right);
         }},
        {"mouse as touch", [] { Input::SetMouseActsAsTouch(false); }, [] { return Input::MouseActsAsTouch(); }},
        {"input not yet taken in", [] { Input::InjectKey(Key::B, true); }, [] { return !Input::HasPending(); }},
        {"screen", [] { Screen::SetResolution(300, 200); }, [] { return Screen::Size() == Vector2(1280, 720); }},
        {"sleep timeout", [] { Screen::SetSleepTimeout(30); },
         [] { return Screen::SleepTimeout() == Screen::kSystemSleepTimeout; }},
        {"target frame rate", [] { Application::SetTargetFrameRate(20); },
         [] { return Application::TargetFrameRate() == 60; }},
        {"pause", [] { Application::SetPaused(true); }, [] { return !Application::IsPaused(); }},
        {"focus", [] { Application::SetFocused(false); }, [] { return Application::IsFocused(); }},
        {"exit code", [] { Application::Quit(3); }, [] { return !Application::ExitCode(); }},
    };
    // The press of B has to come after the last StepFrame in the table, since a frame would take
    // it in and leave nothing pending for Shutdown to drop.
    for (const Case& each : cases) {
        each.change();
        // A change that did nothing would let the check after Shutdown pass for no reason.
        EXPECT_FALSE(each.isAtStart()) << each.what;
    }
    Application::Shutdown();
    for (const Case& each : cases) {
        EXPECT_TRUE(each.isAtStart()) << each.what;
    }

    // And the next run takes input as the first did.
    Input::InjectKey(Key::A, true);
    // A was still held when the first run ended, so this counts as a new press only if Shutdown
    // forgot the key.
    StepFrame(0.01f);
    EXPECT_TRUE(Input::WasPressed(Key::A));
}

}  // namespace
}  // namespace Engine
