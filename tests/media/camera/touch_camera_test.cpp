/*
 * Drives the touch and mouse cameras as a player would: Lua snippets build the scene, injected
 * input is followed by stepped frames, and the resulting angles, positions and fields of view are
 * read back through Lua. The fixture shares one Lua state, log capture and list of sent event
 * names within a test. Globals set in one snippet stay available to later ones, whereas locals end
 * with their snippet. Input takes effect in a frame, so the order of injections and frames is part
 * of what each test checks.
 */
#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "media/camera/table_cameras.h"
#include "media/media_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Framework::Utils::EngineEx {
namespace {

using namespace Testing;
using Engine::Vector2;
using Engine::Vector3;
using enum Engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

struct TouchCameras : testing::Test {
    TouchCameras() {
        lua.Run(R"(
            Ex = Framework.Utils.EngineEx; New = Engine.SceneObject.New
            -- The shorter turn from `rest` to the angle, in (-180, 180].
            function Off(angle, rest) return (angle - rest + 180) % 360 - 180 end
            function Finite(value) return value == value and math.abs(value) < math.huge end
        )");
        GameEventManager::Instance().RegisterSendHandlerEvent(
            [this](const std::string& name, const GameEventManager::Arguments&) { events.push_back(name); });
    }
    // A test that provokes an error on purpose has to clear the log before it ends, or this check
    // fails. The callbacks are cleared here because the handler captures this and appends to
    // events, which is destroyed after this body.
    ~TouchCameras() override {
        EXPECT_THAT(log.Errors(), IsEmpty());
        GameEventManager::Instance().ClearAllCallback();
        Engine::Application::Shutdown();
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Engine::StepFrame(1.0f / 60.0f);
        }
    }

    // Runs a frame for each report. To move two fingers within the same frame, inject the first
    // one directly and use Finger for the second.
    static void Finger(int finger, Engine::TouchPhase phase, Vector2 position) {
        Engine::Input::InjectTouch(finger, phase, position);
        Frames(1);
    }

    /// One finger from `from` to `to` in steps of `step` pixels along x, as the screen's toucher reports it.
    static void Swipe(Vector2 from, float to, float step) {
        Finger(0, Began, from);
        Finger(0, Stationary, from);
        // Clamping to the target makes the last step land on it exactly, which is what ends the !=
        // loop: 700 to 100 by -200 reports 500, 300 and 100. The sign of step has to match the
        // direction of travel.
        for (Vector2 at = from; at.x != to;) {
            at.x = step > 0 ? std::min(at.x + step, to) : std::max(at.x + step, to);
            Finger(0, Moved, at);
        }
        Finger(0, Ended, {to, from.y});
    }

    LogCapture log;
    Lua lua{&RegisterCoreTypes, &RegisterMediaTypes};
    std::vector<std::string> events;
};

/// A swing around rests on either side of the wrap: the drag stops at the hard limit (half of 10 times 1.1) and the
/// release springs back to the normal range (half of 10), in yaw and pitch alike.
TEST_F(TouchCameras, ADragStopsAtTheHardLimitAndSpringsBackWhateverTheRest) {
    lua.Run(R"(
        function Swing(pitch, yaw, drag)
            local object = New("Swung")
            object.transform.eulerAngles = {pitch, yaw, 0}
            local swing = object:AddComponent(Ex.GentlyRotation)
            swing:OnTouchDown(0, {0, 0})
            swing:OnTouchMove(0, {0, 0}, drag)
            local angles = object.transform.eulerAngles
            local dragged = {Off(angles.x, pitch), Off(angles.y, yaw), swing._damping}
            swing:OnTouchUp(0, {0, 0})
            return object, dragged
        end
    )");
    // Pitch rests at an eighth of the yaw value, at most about 44 degrees, which keeps it clear of
    // straight up or down, where Euler angles become ambiguous.
    for (const float rest : {0.0f, 179.0f, 180.0f, 355.0f}) {
        lua.Set("rest", rest);
        lua.Run(R"(
            local yawing, pitching
            yawed, yawing = Swing(0, rest, {-2000, 0})
            pitched, pitching = Swing(rest / 8, 0, {0, 2000})
            assert(math.abs(yawing[2] - 5.5) < 1e-3 and math.abs(yawing[1]) < 1e-3 and not yawing[3], yawing[2])
            assert(math.abs(pitching[1] - 5.5) < 1e-3 and math.abs(pitching[2]) < 1e-3, pitching[1])
        )");
        Frames(240);
        lua.Run(R"(
            local yaw = Off(yawed.transform.eulerAngles.y, rest)
            local pitch = Off(pitched.transform.eulerAngles.x, rest / 8)
            assert(math.abs(yaw - 5) < 0.02, yaw)
            assert(math.abs(pitch - 5) < 0.02, pitch)
            yawed:DestroyNow(); pitched:DestroyNow()
        )");
    }
}

TEST_F(TouchCameras, AQuickReleaseCoastsAndASlowOneStops) {
    // SaveInitAngle takes the reset pose as the new rest, so flings do not build on each other.
    // Coasted reports the damping flag, the yaw gained since the release and the pitch; a
    // maxXAngle of 0 leaves pitch no range.
    lua.Run(R"(
        local object = New("Swung")
        swing = object:AddComponent(Ex.GentlyRotation)
        swing.maxXAngle = 0
        function Drag(delta)
            object.transform.eulerAngles = {0, 0, 0}
            swing:SaveInitAngle()
            swing:OnTouchDown(0, {0, 0})
            swing:OnTouchMove(0, {0, 0}, delta)
        end
        function Release()
            swing:OnTouchUp(0, {0, 0})
            released = object.transform.eulerAngles.y
        end
        function Coasted()
            local angles = object.transform.eulerAngles
            return ('%s %.2f %.2f'):format(swing._damping, Off(angles.y, released), Off(angles.x, 0))
        end
    )");
    const auto fling = [&](Vector2 delta, int framesBeforeRelease) {
        // Doubled braces are literal in fmt, so this produces a call such as Drag({-200, 0}).
        lua.Run(fmt::format("Drag({{{}, {}}})", delta.x, delta.y));
        Frames(framesBeforeRelease);
        lua.Run("Release()");
        Frames(3);
        return lua.Run<std::string>("return Coasted()");
    };
    // Only the first fling coasts, by 2.71 degrees in three frames. The others stop for different
    // reasons: a vertical drag has no pitch range to move in, 20 frames of holding use up the
    // speed, and one pixel is too little.
    EXPECT_EQ(fling({-200, 0}, 0), "true 2.71 0.00");
    EXPECT_EQ(fling({0, 400}, 0), "false 0.00 0.00");
    EXPECT_EQ(fling({-200, 0}, 20), "false 0.00 0.00");
    EXPECT_EQ(fling({-1, 0}, 0), "false 0.00 0.00");
}

TEST_F(TouchCameras, ASwingWithoutElasticityStaysFiniteAndStopsAtItsRange) {
    lua.Run(R"(
        swung = New("Swung")
        swing = swung:AddComponent(Ex.GentlyRotation)
        swing:ChangeCameraParam(10, 10, 1, 0, 1.1)
        swing:OnTouchDown(0, {0, 0})
        swing:OnTouchMove(0, {0, 0}, {-300, 0})
        swing:OnTouchUp(0, {0, 0})
        assert(swing._damping)
    )");
    Frames(120);
    // The last argument passed was 1.1, yet the factor reads 1 here: without elasticity the hard
    // limit equals the normal range, 10 / 2 = 5, and nothing has to spring back.
    lua.Run(R"(
        local angles = swung.transform.eulerAngles
        assert(Finite(angles.x) and Finite(angles.y), tostring(angles))
        assert(swing.elasticityMaxAngleFactor == 1 and math.abs(Off(angles.y, 0) - 5) < 1e-3, angles.y)
    )");
    const std::string refused = lua.ErrorOf(R"(Ex.GentlyRotation.OnTouchMove(
        New():AddComponent(Ex.GentlyRotation), 0, {0, 0}, {0 / 0, 0}))");
    EXPECT_THAT(refused, testing::HasSubstr("a touch's movement must be finite"));
}

TEST_F(TouchCameras, TheGuideTurnsTheCameraByLeftwardSwipesAndTellsTheScriptsOnce) {
    // The swing is disabled so that any turn seen below comes from the guide alone.
    lua.Run(R"(
        New("Toucher"):AddComponent(Ex.ScreenToucher)
        camera = New("Camera")
        local swing = camera:AddComponent(Ex.GentlyRotation)
        guide = New("Guide"):AddComponent(NBGGentlyRotation)
        assert(guide.m_CameraTrans == camera.transform and guide.listening)
        swing.enabled = false
    )");
    const auto yaw = [&] { return lua.Run<float>("return camera.transform.eulerAngles.y"); };
    Swipe({100, 300}, 700, 100);
    EXPECT_EQ(yaw(), 0.0f);
    // A leftward swipe of 600 pixels turns the camera by 3 degrees. One is not enough to finish;
    // the second reaches 6, sends the event and ends the listening, so the third changes nothing.
    Swipe({700, 300}, 100, -200);
    EXPECT_NEAR(yaw(), 3.0f, 1e-3f);
    EXPECT_THAT(events, IsEmpty());
    Swipe({700, 300}, 100, -200);
    EXPECT_NEAR(yaw(), 6.0f, 1e-3f);
    EXPECT_THAT(events, ElementsAre("UI_NEWBIE_GUIDE_MAINSTAGE_SLIDE"));
    EXPECT_FALSE(lua.Run<bool>("return guide.listening"));
    Swipe({700, 300}, 100, -200);
    EXPECT_NEAR(yaw(), 6.0f, 1e-3f);

    // A resting yaw past the end counts at once; without a camera nothing turns and nothing is sent.
    lua.Run("guide.enabled = false; camera.transform.eulerAngles = {0, 350, 0}; guide.enabled = true");
    Swipe({700, 300}, 690, -10);
    EXPECT_EQ(events.size(), 2);
    lua.Run(R"(
        camera:DestroyNow(); guide.enabled = false; guide.enabled = true
        New():AddComponent(NBGGentlyRotation)
    )");
    Swipe({700, 300}, 100, -200);
    EXPECT_EQ(events.size(), 2);
}

// At the full view of 40 the borders apply as they are. Halfway to 20, at 30, half the map size is
// added: x reaches 2 + 0.5 * 2 = 3 and y reaches 1 + 0.5 * 1 = 1.5. At 20 the whole size is added,
// giving 4 and 2. Above 40 nothing is added, and z passes through unchanged.
TEST(MapBorders, TheRangeWidensAsTheLensZoomsIn) {
    const MapBorders borders{.zoomMinFov = 20,
                             .fullViewFov = 40,
                             .mapWeight = 2,
                             .mapHeight = 1,
                             .topBorder = -1,
                             .bottomBorder = 1,
                             .leftBorder = -2,
                             .rightBorder = 2};
    const struct {
        float fov;
        Vector3 position;
        Vector3 kept;
    } cases[] = {
        {40, {9, -9, 5}, {2, -1, 5}},   {60, {-9, 9, 0}, {-2, 1, 0}},     {30, {9, 9, 0}, {3, 1.5f, 0}},
        {20, {-9, -9, 0}, {-4, -2, 0}}, {10, {1, 0.5f, 0}, {1, 0.5f, 0}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ClampToMap(borders, each.position, each.fov), each.kept) << each.fov;
    }
    // Equal limits leave no zoom span to divide by; the share must then be 0 and the plain borders
    // apply.
    MapBorders same = borders;
    same.zoomMinFov = same.fullViewFov;
    EXPECT_EQ(ZoomShare(same, 30), 0.0f);
    EXPECT_EQ(ClampToMap(same, {9, 9, 0}, 30), (Vector3{2, 1, 0}));
}

TEST_F(TouchCameras, APinchZoomsTheTableCameraWithinItsLimitsAndOneFingerPans) {
    Engine::Screen::SetResolution(1280, 640);
    lua.Run(R"(
        local rig = New("Rig")
        rig:AddComponent(Engine.Camera)
        rig:AddComponent(Engine.CameraRig)
        local table = New("Table")
        mount = table:AddComponent(Engine.CameraMount)
        map = table:AddComponent(WorldMapTableCameraCtrl)
        map.zoomMinFov, map.zoomMaxFov, map.fullViewFov, map.zoomSpeed = 20, 54, 45, 0.1
        map.cameraDragMoveSpeed, map.mapWeight, map.mapHeight = 0.01, 2, 1
        map.topBorder, map.bottomBorder, map.leftBorder, map.rightBorder = -1, 1, -2, 2
        function Seen()
            local at = map.transform.localPosition
            return ('%.2f %.2f %.2f %.2f %.2f'):format(map.zoomMaxFov, map.fullViewFov, mount.fieldOfView, at.x, at.y)
        end
    )");
    const auto seen = [&] { return lua.Run<std::string>("return Seen()"); };
    Frames(1);
    // On this 2:1 screen both limits come out at 8/9 of the values set: 54 becomes 48 and 45
    // becomes 40.
    EXPECT_EQ(seen(), "48.00 40.00 60.00 0.00 0.00");

    Finger(0, Began, {600, 300});
    Finger(1, Began, {700, 300});
    // Both fingers move in one frame. Their gap grows from 100 to 200 pixels and the view narrows
    // from 60 to the upper limit of 48; the next pair, 1000 apart, takes it down to the lower
    // limit of 20.
    Engine::Input::InjectTouch(0, Moved, {550, 300});
    Finger(1, Moved, {750, 300});
    EXPECT_EQ(seen(), "48.00 40.00 48.00 0.00 0.00");
    Engine::Input::InjectTouch(0, Moved, {150, 300});
    Finger(1, Moved, {1150, 300});
    EXPECT_EQ(seen(), "48.00 40.00 20.00 0.00 0.00");
    Finger(1, Ended, {1150, 300});
    Finger(0, Ended, {150, 300});

    // 1000 pixels at 0.01 would pan by 10, but at a view of 20 the range ends at 2 + 2 = 4.
    Swipe({1200, 300}, 200, -250);
    EXPECT_EQ(seen(), "48.00 40.00 20.00 4.00 0.00");
    // With the zoom span gone the position is held to the plain borders, -2 and 1. The 30 passed
    // in does not change the mount's view, which stays at 20.
    lua.Run("map.zoomMinFov = map.fullViewFov; map:SetPosition({-9, 9, 0}, 30)");
    EXPECT_EQ(seen(), "48.00 40.00 20.00 -2.00 1.00");
    EXPECT_THAT(lua.ErrorOf("map:SetPosition({0, 0, 0}, 1 / 0)"),
                testing::HasSubstr("must be finite, not (0, 0, 0) at inf"));

    lua.Run("New('Other'):AddComponent(Engine.CameraMount).priority = 1");
    Swipe({200, 300}, 1200, 250);
    EXPECT_EQ(seen(), "48.00 40.00 20.00 -2.00 1.00");
}

TEST_F(TouchCameras, ATableCameraWithoutARigSaysSoOnce) {
    lua.Run("New('Table'):AddComponent(Engine.CameraMount).owner:AddComponent(WorldMapTableCameraCtrl)");
    Frames(5);
    // Five frames, one message: the missing rig must not be reported again each frame.
    EXPECT_EQ(log.Count("found no camera rig in the scene"), 1);
    log.Clear();
}

TEST_F(TouchCameras, TheDemoCameraOrbitsByTheMouseAndTheWheelButNotByFingers) {
    // The demo camera finds its parts by following first children from the root, so the links are
    // nested in this order, with the lens innermost.
    lua.Run(R"(
        New("Toucher"):AddComponent(Ex.ScreenToucher)
        local root, parent = New("Demo"), nil
        parent = root
        for _, name in ipairs({"Yaw", "Pitch", "Distance", "Lens"}) do
            local link = New(name)
            link.transform:SetParent(parent.transform, false)
            parent = link
        end
        lens = parent:AddComponent(Engine.Camera)
        demo = root:AddComponent(DemoCameraCtrl)
        assert(DemoCameraCtrl.Instance == demo and demo.p_camera == lens)
        function Seen()
            local yaw, pitch = demo.m_yawTrans.localEulerAngles.y, demo.m_pitchTrans.localEulerAngles.x
            return ('%.1f %.1f %.1f %.1f'):format(yaw, pitch, -demo.m_distTrans.localPosition.z, lens.fieldOfView)
        end
    )");
    const auto seen = [&] { return lua.Run<std::string>("return Seen()"); };
    Frames(1);
    EXPECT_EQ(seen(), "121.0 13.0 18.0 60.0");

    Swipe({100, 100}, 500, 100);
    EXPECT_EQ(seen(), "121.0 13.0 18.0 60.0");
    // The pointer is placed and the button pressed before the drag, so it is measured from (100,
    // 100): 100 pixels across add 15 degrees of yaw and 40 along y take 6 off the pitch. The wheel
    // then shortens the distance from 18 to 14.
    Engine::Input::InjectMouseMove({100, 100});
    Engine::Input::InjectMouseButton(Engine::MouseButton::Left, true);
    Frames(2);
    Engine::Input::InjectMouseMove({200, 140});
    Frames(1);
    Engine::Input::InjectMouseButton(Engine::MouseButton::Left, false);
    Engine::Input::InjectWheel({0, -4});
    Frames(1);
    EXPECT_EQ(seen(), "136.0 7.0 14.0 60.0");
    // With Control held the wheel changes the field of view and leaves the distance at 14.
    Engine::Input::InjectKey(Engine::Key::Control, true);
    Engine::Input::InjectWheel({0, 40});
    Frames(1);
    EXPECT_EQ(seen(), "136.0 7.0 14.0 90.0");

    lua.Run("demo.owner:DestroyNow(); assert(DemoCameraCtrl.Instance == nil)");
    lua.Run("New('Alone'):AddComponent(DemoCameraCtrl)");
    Frames(2);
    EXPECT_EQ(log.Count("needs a chain of first children"), 1);
    log.Clear();
}

}  // namespace
}  // namespace Framework::Utils::EngineEx
