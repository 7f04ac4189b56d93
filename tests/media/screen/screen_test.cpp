/*
 * Checks how touches become notifications and how cameras, layouts and post effects follow the
 * screen and its switches. Touches are injected one frame at a time, and Lua listeners collect the
 * notifications in heard, which Heard empties as it reads. The other tests set a resolution or a
 * switch and then look at components, pixels or static state. Since much of that state is static,
 * a restart has to put it back.
 */
#include "engine/graphics/screen.h"
#include "core/core_types.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/replay.h"
#include "media/camera/post_processing_ctrl.h"
#include "media/media_types.h"
#include "media/screenfit/camera_fit.h"
#include "media/screenfit/resolution_fitter.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Framework::Utils::EngineEx {
namespace {

using namespace Testing;
using Engine::Vector2;
using enum Engine::TouchPhase;
using testing::IsEmpty;

struct ScreenTest : testing::Test {
    ScreenTest() { lua.Run("Ex = Framework.Utils.EngineEx; New = Engine.SceneObject.New"); }
    // Every test here fails on an unexpected error in the log, even if it never looks at the log
    // itself.
    ~ScreenTest() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    LogCapture log;
    Lua lua{&RegisterCoreTypes, &RegisterMediaTypes};
};

/// A button of 100 x 100 lies in the middle of the screen, around (640, 360).
struct Touches : ScreenTest {
    Touches() {
        lua.Run(R"(
            local button = New("Button")
            button.transform:SetParent(New("Canvas"):AddComponent(Engine.Ui.Canvas).transform, false)
            for _, class in ipairs({Engine.RectTransform, Engine.Ui.Panel, Engine.Ui.Button}) do
                button:AddComponent(class)
            end
            toucher = New():AddComponent(Ex.ScreenToucher)
            heard = {}
            for name in ("DOWN DOWN_IGNORE_UI MOVE UP UP_IGNORE_UI CLICK CLICK_IGNORE_UI"):gmatch("%S+") do
                Framework.Noti.NotiCenter.AddStaticListener("SCREEN_TOUCH_" .. name, function(touch)
                    table.insert(heard, name == "MOVE" and name .. " " .. touch.data3.x or name)
                end)
            end
        )");
        // One frame passes before the first touch, so that the button and the toucher are up and
        // running.
        Engine::StepFrame(0.01f);
    }

    static void Finger(int finger, Engine::TouchPhase phase, Vector2 position) {
        Engine::Input::InjectTouch(finger, phase, position);
        Engine::StepFrame(0.01f);
    }

    // DOWN is reported one frame after the touch began, so the extra frame is needed for it to be
    // heard.
    static void Hold(int finger, Vector2 position) {
        Finger(finger, Began, position);
        Engine::StepFrame(0.01f);
    }

    std::string Heard() {
        return lua.Run<std::string>("local all = table.concat(heard, ', '); heard = {}; return all");
    }

    std::string Replayed(std::string_view script) {
        const auto replay = Engine::Ui::Replay(script, "test");
        // Thirty frames are ample, as the scripts here wait for four at most.
        for (int frame = 0; frame < 30; ++frame) {
            Engine::StepFrame(0.01f);
        }
        return Heard();
    }
};

TEST_F(Touches, AButtonBlocksTheNotificationsThatRespectTheUi) {
    // A shift of (10, 10) is about 14.1 pixels and still a click, while (10, 11) is about 14.9 and
    // no longer one.
    EXPECT_EQ(Replayed("press 100 100\nframes 2\nmove 110 110\nframes 2\nrelease"),
              "DOWN_IGNORE_UI, DOWN, MOVE 10, UP_IGNORE_UI, UP, CLICK_IGNORE_UI, CLICK");
    EXPECT_EQ(Replayed("press 100 100\nframes 2\nmove 110 111\nframes 2\nrelease"),
              "DOWN_IGNORE_UI, DOWN, MOVE 10, UP_IGNORE_UI, UP");
    EXPECT_EQ(Replayed("press Button\nframes 2\nrelease"), "DOWN_IGNORE_UI, UP_IGNORE_UI, CLICK_IGNORE_UI");
    // The button reaches to x = 690, so the press at 688 is on it and the release at 695 is beside
    // it. MOVE and UP go by where the finger is now, but a CLICK also needs a press away from the
    // button.
    EXPECT_EQ(Replayed("press 688 360\nframes 2\nmove 695 360\nframes 2\nrelease"),
              "DOWN_IGNORE_UI, MOVE 7, UP_IGNORE_UI, UP, CLICK_IGNORE_UI");
}

TEST_F(Touches, OtherFingersAndHasteKeepALiftFromBeingAClick) {
    // The comma matters: it tells a plain CLICK at the end from having none, as CLICK_IGNORE_UI
    // ends differently.
    const auto tap = [&] {
        Hold(0, {10, 10});
        Heard();
        Finger(0, Ended, {10, 10});
        return Heard().ends_with(", CLICK");
    };
    // One other finger resting beside the button does not spoil the click, but two do, and so does
    // a single one that lies on the button.
    Hold(1, {50, 50});
    EXPECT_TRUE(tap());
    Hold(2, {90, 90});
    EXPECT_FALSE(tap());
    Finger(1, Ended, {50, 50});
    Finger(2, Moved, {640, 360});
    EXPECT_FALSE(tap());

    // Without the extra frame of Hold, the finger lifts before DOWN is reported, so only the UP
    // pair is heard.
    Finger(0, Began, {10, 10});
    Finger(0, Ended, {10, 10});
    EXPECT_EQ(Heard(), "UP_IGNORE_UI, UP");
}

TEST_F(Touches, OneThatIsCancelledOrEndsUnseenLeavesNothingBehind) {
    Hold(0, {10, 10});
    Heard();
    // If the old touch at x = 10 were remembered, the move to 301 would report 291 and not 0. The
    // same is then checked for a touch that ended while the toucher was disabled.
    Finger(0, Cancelled, {10, 10});
    Finger(0, Began, {300, 10});
    Finger(0, Moved, {301, 10});
    EXPECT_EQ(Heard(), "DOWN_IGNORE_UI, DOWN, MOVE 0");

    lua.Run("toucher.enabled = false");
    Finger(0, Ended, {301, 10});
    lua.Run("toucher.enabled = true");
    Finger(0, Began, {10, 10});
    Finger(0, Moved, {11, 10});
    EXPECT_EQ(Heard(), "DOWN_IGNORE_UI, DOWN, MOVE 0");
}

TEST_F(ScreenTest, ARatioOnAThresholdFallsIntoTheNarrowerClass) {
    // Six thresholds separate seven classes. At 1.3 the class is 1 and at the next larger float it
    // is 2, which is also the class expected at 1.45.
    int narrower = 0;
    for (const float threshold : {0.99f, 1.3f, 1.45f, 1.65f, 1.9f, 2.01f}) {
        EXPECT_EQ(ClassifyRatio(threshold), ResolutionFitType{narrower});
        EXPECT_EQ(ClassifyRatio(std::nextafter(threshold, 9.0f)), ResolutionFitType{++narrower});
    }
}

TEST_F(ScreenTest, CamerasAndLayoutsFollowTheShapeOfTheScreen) {
    // In Fitted the object is off until its position is set, so the component wakes up with it.
    // 2100 x 900 is a ratio of 2.33 and 1200 x 960 one of 1.25. The halfway point is measured as
    // height over width: 1500 / 1920 = 0.78125, the middle between 9 / 16 = 0.5625 and 1.
    lua.Run(R"(
        function Fitted(width, height)
            Engine.Screen.SetResolution(width, height)
            Ex.ResolutionFitter.Init()
            local object = New()
            object:SetActive(false)
            object:AddComponent(Ex.ResolutionUpdateCamera).Pos_Smaller_4_3 = {0, 10, 0}
            object:SetActive(true)
            return object.transform.localPosition.y, UI.ResolutionAdapter.type == UI.e_Type_Resolution.Pad
        end
        local y, pad = Fitted(2100, 900)
        assert(y == 0 and not pad)
        y, pad = Fitted(1200, 960)
        assert(math.abs(y - 12.654) < 0.01 and pad)

        Fitted(1920, 1500)  -- halfway from 16:9 to a square
        camera = New():AddComponent(Engine.Camera)
        camera.transform.owner:AddComponent(Engine.CameraRig)
        local mount = New()
        mount:AddComponent(Engine.CameraMount).fieldOfView = 40
        fit = mount:AddComponent(Ex.VirtualCameraScreenFit)
        fit:SetScreenFitPosition({0, 0, -8})
        fit:SetScreenFitFov(60)
    )");
    const auto seen = [&] {
        Engine::StepFrame(0.01f);
        return lua.Run<std::string>("return ('%.2f %.2f'):format(camera.transform.position.z, camera.fieldOfView)");
    };
    // Halfway from 0 to -8 is -4, and halfway from 40 to 60 is 50.
    EXPECT_EQ(seen(), "-4.00 50.00");
    lua.Run("fit:SetScreenFitPosition({0, 0, -8}); fit:SetScreenFitFov(80)");
    // The fit starts from the original 40 again, so 80 gives 60; from the fitted 50 it would be
    // 65.
    EXPECT_EQ(seen(), "-4.00 60.00");
    EXPECT_EQ(log.Count("ResolutionFitType: Greater_2_1"), 1);
}

TEST_F(ScreenTest, OneSwitchGovernsThePostEffectsOfEveryCamera) {
    TestScreen screen;
    lua.Run(R"(
        function AddCamera(left)
            local object = New()
            local camera = object:AddComponent(Engine.Camera)
            camera.backgroundColor, camera.viewport = "#ffffff", {left, 0, 0.5, 1}
            object:AddComponent(Engine.PostEffects).tint = "#00ff00"
            return object:AddComponent(Ex.PostProcessingCtrl)
        end
        control = AddCamera(0)
        New():AddComponent(Ex.PostProcessingCtrl):SetAntialiasing("SmoothEdges")
    )");
    // The second control has no camera, and its antialiasing must not reach the first camera.
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Engine::Rect{0, 0, 32, 64}));
    lua.Run("control:SetAntialiasing('SmoothEdges')");
    // Smoothing blends the column where the green half meets the black one, so pure green is one
    // pixel narrower.
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Engine::Rect{0, 0, 31, 64}));
    // The camera for the right half is added while the switch is off and must obey it as well.
    lua.Run("Ex.PostProcessingCtrl.SetPostProcessingActive(false); AddCamera(0.5)");
    EXPECT_EQ(CountPixels(screen.Frame(), Engine::kWhite), 64 * 64);
    lua.Run("control:SetAntialiasing('None'); Ex.PostProcessingCtrl.SetPostProcessingActive(true)");
    EXPECT_EQ(CountPixels(screen.Frame(), kGreen), 64 * 64);
}

TEST_F(ScreenTest, ARestartForgetsTheLastRunsScreenAndSwitches) {
    lua.Run(R"(
        Engine.Screen.SetResolution(1200, 960)
        Ex.ResolutionFitter.Init()
        Ex.PostProcessingCtrl.SetPostProcessingActive(false)
        Ex.PostProcessingCtrl.SetPostProcessingAntialiasing(true)
        Ex.StrictWindowSizeController.minWidth = 10
        Ex.StrictWindowSizeController.aspectRatio = {1, 1}
    )");
    ASSERT_EQ(UI::resolutionType, UI::e_Type_Resolution::Pad);
    // These values are static and outlive the objects of a run, so without a reset here the next
    // run in the same process would start with them.
    Engine::Application::Shutdown();

    EXPECT_EQ(ResolutionFitter::GetCurrentResolutionType(), ResolutionFitType::UNKNOWN);
    EXPECT_EQ(ResolutionFitter::GetCurrentResolutionRatio(), 1.0f);
    EXPECT_EQ(UI::resolutionType, UI::e_Type_Resolution::Reguler);
    EXPECT_TRUE(PostProcessingCtrl::PostProcessingEnable);
    EXPECT_FALSE(PostProcessingCtrl::PostProcessingEnableAntialiasing);
    EXPECT_EQ(StrictWindowSizeController::minWidth, 975);
    EXPECT_EQ(StrictWindowSizeController::aspectRatio, Vector2(13.0f, 6.0f));
}

}  // namespace
}  // namespace Framework::Utils::EngineEx
