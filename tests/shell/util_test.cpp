/*
 * Tests the utility functions that scripts call as `Util`, from plain conversions to changes of
 * the scene. Pure functions are checked as tables of expressions and their printed results. The
 * others run a script, raise frames where a change needs one, and then inspect the objects or the
 * log. Some tests call the C++ functions directly, and one restarts the application to show that
 * no state is carried over.
 */
#include "shell/util/util.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "experimental/ssdo/ssdo.h"
#include "media/screenfit/resolution_fitter.h"
#include "shell/running_game.h"

namespace {

using testing::HasSubstr;
using Facade = Testing::GameTest;
using Case = std::pair<std::string, std::string>;

TEST_F(Facade, ConvertsAndFormats) {
    const Case cases[] = {
        {"Int(2.5)", "2"},
        {"Int(3.5)", "4"},
        {"Int(' -7 ')", "-7"},
        {"Int(nil)", "0"},
        {"Long('9007199254740993')", "9007199254740993LL"},
        {"Float(0.125) == Util.Float('0.12')", "true"},
        {"Random(3, 4)", "3"},
        {"Random(0.25, 0.25)", "0.25"},
        {"Uid('a_b_c')", "c"},
        {"Uid('abc')", "abc"},
        {"GetTime()", "1704067200000"},
        {"GetTextLength('ab中?')", "6"},
        {"GetPropertyFormat(3.2, 1)", "4"},
        {"GetPropertyFormat(-0.2, 1)", "0"},
        {"GetPropertyFormat(3, 2)", "3.0"},
        {"GetPropertyFormat(125, 3)", "12%"},
        {"GetPropertyFormat(125, 4)", "12.5%"},
        {"GetPropertyFormat(0.1 + 0.2, 9)", "0.3"},
        {"StageIDStringToNBGKey('10203')", "2-3"},
        {"StageIDStringToNBGKey('0203')", "0203"},
        {"StageIDStringToNBGKey('1x203')", "1x203"},
        {"md5('a')", "0cc175b9c0f1b6a831c399e269772661"},
        {"FileLuaPath('shop.main.LUA')", "LuaUI/shop/main.lua"},
        {"IsIPAddress('at 999.0.255.999!')", "true"},
        {"IsIPAddress('1.256.3.4')", "false"},
        {"IsIPAddress('1.02.3.4')", "false"},
        {"IsIPAddress('1.2.3.')", "false"},
        {"GetIPFromHostName('127.0.0.1', true)", "127.0.0.1"},
        {"AdjustPosInRect({9, 5, -9}, Engine.Rect(0, 0, 2, 3)) == Engine.Vector3(2, 5, 0)", "true"},
        {"AdjustPosInRect({9, 5, -9}, Engine.Rect(0, 0, 0, 3)).x", "9"},
        {"WorldPosToScreenPos(nil, {1, 2, 3})", "false"},
        {"DataPath", device.folders.persistent + "/torvikscripts/"},
        {"CallMethodLazy('math', 'max', 3, 8)[1]", "8"},
        {"LoadSrite('nothing')", "nil"},
        {"CallFunctionLazy('nothing.there')", "nil"},
    };
    for (const auto& [call, result] : cases) {
        EXPECT_EQ(Eval("Util." + call), result) << call;
    }

    // `Eval` returns the error's text instead of throwing, so the same call serves for failures.
    // 3e9 is beyond a 32-bit integer, and 0 / 0 is NaN, which has no integer value.
    const Case failures[] = {
        {"Int(3e9)", "Util.Int"},           {"Long(0 / 0)", "an integer"},
        {"Int('1.5')", "not a number"},     {"md5file('/no/such/file')", "md5file() fail, error:"},
        {"GoToHome()", "the game is null"},
    };
    for (const auto& [call, message] : failures) {
        EXPECT_THAT(Eval("Util." + call), HasSubstr(message)) << call;
    }
}

// Sizes are fractions of the first size, not of the current one. Level 0 gives 0.4 of 2400x1080,
// which is 960x432. Level 2 then gives 0.8 of the first size, 1920x864; taken from the current
// width it would be 768.
TEST_F(Facade, FitsTheScreenFromItsFirstSize) {
    namespace Util = Torvik::Lua::Util;
    Engine::Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Util::GetScreenSize(-1), Util::Size(2400, 1080));
    Util::SetScreenSize(0);
    EXPECT_EQ(Engine::Screen::Size(), Engine::Vector2(960, 432));
    EXPECT_EQ(Util::GetScreenSize(2), Util::Size(1920, 864));
    Util::ResolutionFullScreen = false;

    // A restart must forget both the first size and the full-screen flag, or the next run would
    // still scale from 2400x1080.
    Engine::Application::Shutdown();
    Restart();
    Engine::Screen::SetResolution(1280, 720);
    EXPECT_EQ(Util::GetScreenSize(-1), Util::Size(1280, 720)) << "the size of this run";
    EXPECT_TRUE(Util::ResolutionFullScreen);

    // Started after the resolution is set, so the fitter sees a 16:9 screen. In the camera calls,
    // a last argument of 1.5, equal to the first, gives the second position, and 16 / 9 gives the
    // first position.
    Framework::Utils::EngineEx::ResolutionFitter::Init();
    EXPECT_EQ(Eval("Util.ScreenFitLerp(10, 4 / 3)"), "0");
    EXPECT_EQ(Eval("Util.CameraFitPosition(1.5, {0, 0, 0}, {9, 0, 0}, 1.5).x"), "9");
    EXPECT_EQ(Eval("Util.CameraFitPosition(1.5, {1, 0, 0}, {9, 0, 0}, 16 / 9).x"), "1");
}

TEST_F(Facade, FindsAndChangesTheHierarchy) {
    // A second `Util.Add` of the same type replaces the component, so `first` dies and `label`
    // remains. A colour needs three numbers, so "255;0" raises an error, while an object without a
    // text only logs one.
    Run(R"(
        local Text = Engine.Ui.Text
        root, title, body = Engine.SceneObject("Root"), Engine.SceneObject("Title"), Engine.SceneObject("Body")
        title.transform:SetParent(root.transform)
        body.transform:SetParent(root.transform)
        assert(Util.Child(root.transform, "Title") == title and Util.Peer(title, "Body") == body)
        assert(not Util.Peer(root, "Root") and not Util.Get(root, Text, "Missing") and not Util.Add(nil, Text))

        first, label = Util.Add(title, Text), Util.Add(title.transform, Text)
        Util.Add(root, Engine.Component)
        Util.SetTextColor(body.transform, "1;2;3")
        assert(not pcall(Util.SetTextColor, title, "255;0"))
        Util.TweenAnchorPosX(label.rectTransform, 100, 0.5, function() arrived = true end))");
    EXPECT_THAT(log.Errors(), testing::Contains("No text on this transform"));
    // This frame is 0.25 s, half of the tween. The position is already 93.75, which is 100 * (1 -
    // 0.5^4), so the movement slows towards its end. The second frame completes it and calls back.
    Frame();
    Run(R"(
        assert(not Engine.Object.IsAlive(first) and Util.Get(root, Engine.Ui.Text, "Title") == label)
        assert(label.rectTransform.anchoredPosition.x == 93.75 and not arrived)
        Util.SetTextColor(title, "255;0;255")
        assert(label.color == Engine.Color(1, 0, 1, 1)))");
    Frame();
    Run("assert(arrived); Util.ClearChild(root.transform)");
    // The cleared children are counted after a frame, when their destruction has taken effect.
    Frame();
    EXPECT_EQ(Eval("root.transform.childCount"), "0");
}

TEST_F(Facade, SwitchesWhatIsDrawn) {
    // The colour reaches inactive children, but the particle layer does not, and it changes
    // nothing until the root has an emitter. `DrawOn(false, ...)` still updates the text before
    // the clock is off. Once the "FPS" object is gone, `ShowFPS(false)` turns off a display found
    // elsewhere and makes no new object.
    Run(R"(
        local root, hidden = Engine.SceneObject(), Engine.SceneObject()
        hidden.transform:SetParent(root.transform)
        local label, trail = hidden:AddComponent(Engine.Ui.Text), root:AddComponent(Engine.Trail)
        local hiddenTrail = hidden:AddComponent(Engine.Trail)
        hidden:SetActive(false)
        Util.SetChildsColor(root, Engine.Color(0, 1, 0, 1))
        assert(label.color == Engine.Color(0, 1, 0, 1))

        Util.SetParticleLayer(root, 4)
        assert(trail.sortingOrder == 0)
        root:AddComponent(Engine.ParticleEmitter)
        Util.SetParticleLayer(root, 4)
        assert(trail.sortingOrder == 4 and hiddenTrail.sortingOrder == 0)

        root:AddComponent(Engine.Camera)
        local layer = root:AddComponent(Engine.PostEffects)
        Util.ObjectPostEffectActive(root, false)
        assert(not layer.enabled)
        Util.SetAllPostEffectActive(true)
        assert(layer.enabled)

        Util.DrawOn(true, "12:00")
        Util.DrawOn(false, "12:01")
        local clock = Engine.SceneObject.Find("ServerTimeDisplay"):GetComponent(ServerTimerDisplay)
        assert(clock.content == "12:01" and not clock.enabled)

        Util.ShowFPS(true)
        local fps = Engine.SceneObject.Find("FPS"):GetComponent(Framework.Utils.EngineEx.FPSDisplay)
        Util.ShowFPS(false)
        assert(not fps.enabled and fps.owner.scene.name == "Persistent")
        local own = Engine.SceneObject("Mine"):AddComponent(Framework.Utils.EngineEx.FPSDisplay)
        fps.owner:DestroyNow()
        Util.ShowFPS(false)
        assert(not own.enabled and Engine.SceneObject.Find("FPS") == nil))");
}

// A second add to the same camera is refused with a log entry, so the first values, 2.5 and 6,
// stay. The switch is remembered as well as applied: a camera that gets the effect while it is off
// starts with it disabled.
TEST_F(Facade, AddsDirectionalOcclusionOnceToACameraAndSwitchesItEverywhere) {
    using Torvik::Experimental::SSDO;
    Run(R"(
        camera = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
        Util.AddSSDO2Camera(nil, 1, 1)
        Util.AddSSDO2Camera(camera, 2.5, 6)
        Util.AddSSDO2Camera(camera, 1, 1)
        Util.SetSSDOEnable(false))");
    EXPECT_EQ(log.Count("Failed to Add SSDO:Cam is Null"), 1);
    EXPECT_EQ(log.Count("Failed to Add SSDO:Already Add"), 1);
    const auto eye = Engine::SceneObject::Find("Eye");
    ASSERT_EQ(eye->GetComponents<SSDO>().size(), 1u);
    const auto effect = eye->GetComponent<SSDO>();
    EXPECT_EQ(effect->Radius, 2.5f);
    EXPECT_EQ(effect->GiPower, 6.0f);
    EXPECT_FALSE(effect->IsEnabled());

    Run("Util.AddSSDO2Camera(Engine.SceneObject('Other'):AddComponent(Engine.Camera), 1, 1)");
    EXPECT_FALSE(Engine::SceneObject::Find("Other")->GetComponent<SSDO>()->IsEnabled()) << "added while off";
    Run("Util.SetSSDOEnable(true)");
    EXPECT_TRUE(Engine::SceneObject::Find("Other")->GetComponent<SSDO>()->IsEnabled());
}

// The old file has 5000 bytes, more than the tiny PNG, so writing without truncation would leave a
// tail of `x` and fail the comparison. The null texture is tried before the file is read, which
// shows that the failed call leaves the contents alone.
TEST_F(Facade, AWrittenTextureReplacesALongerFile) {
    const std::string path = device.folders.persistent + "/picture.png";
    Base::WriteBytes(path, std::string(5000, 'x'));
    const auto texture = Engine::Create<Engine::Texture>(Engine::Image(2, 2, Engine::kWhite));
    const std::string png = texture->Read().EncodePng();

    EXPECT_TRUE(Torvik::Lua::Util::WirteTexture(texture, path));
    EXPECT_FALSE(Torvik::Lua::Util::WirteTexture(nullptr, path));
    EXPECT_EQ(Base::ReadBytes(path), png);
    EXPECT_EQ(log.Count("写入图片到本地文件 " + path + " 失败: "), 1);
}

}  // namespace
