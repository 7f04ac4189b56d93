/*
 * Checks a real window against what the X server shows: a red quarter of the picture, then a
 * resize, a click under a smaller resolution, and closing. Commands go in through the virtual
 * desktop, and frames are stepped until their effect can be seen. The desktop has to exist before
 * the device opens.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/test_screen.h"
#include "virtual_desktop.h"

namespace Engine {
namespace {

// Steps a frame before each check, since the test has no other loop to handle events and draw.
bool RunUntil(auto condition) {
    return Testing::WaitUntil([&] {
        StepFrame(0.01f);
        return condition();
    });
}

TEST(Window, ShowsTheScreenAndFollowsResizingClicksAndClosing) {
    Testing::VirtualDesktop desktop;
    Device::Open({.width = 200, .height = 100});
    ASSERT_TRUE(Device::HasWindow());
    const auto topLeft = Create<SceneObject>()->AddComponent<Camera>();
    topLeft->backgroundColor = Testing::kRed;
    // Viewports count from the bottom, so this is the top-left quarter: 100 by 50 of the 200 by
    // 100 window.
    topLeft->viewport = {0.0f, 0.5f, 0.5f, 0.5f};
    std::optional<Vector2> click;
    Device::OnWindowEvent() += [&](const SDL_Event& event) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            click = Screen::FromWindow({event.button.x, event.button.y});
        }
    };
    EXPECT_TRUE(RunUntil([&] { return desktop.PixelAt(95, 45) == 0xff0000; }));
    EXPECT_EQ(desktop.PixelAt(105, 55), 0U);

    desktop.Resize(300, 200);
    EXPECT_TRUE(RunUntil([&] { return Screen::Size() == Vector2(300, 200) && desktop.PixelAt(145, 95) == 0xff0000; }));

    Screen::SetResolution(150, 100, true);
    desktop.Click(100, 40);
    EXPECT_TRUE(RunUntil([&] { return click.has_value(); }));
    // The window is twice the resolution, so (100, 40) becomes (50, 20) from the top, and 100 - 20
    // = 80 from the bottom.
    EXPECT_EQ(click, Vector2(50, 80));
    EXPECT_EQ(desktop.PixelAt(145, 95), 0xff0000U) << "the smaller picture fills the window";

    desktop.Close();
    EXPECT_TRUE(RunUntil([] { return Application::ExitCode() == 0; }));
    Application::Shutdown();
    EXPECT_FALSE(Device::IsOpen());
}

}  // namespace
}  // namespace Engine
