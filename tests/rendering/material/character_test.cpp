/*
 * Renders an animated rabbit and compares whole frames as PNG bytes, so a single differing pixel
 * counts. The model is generated and the assets copied before the Lua state loads them. The poses
 * are reached by playing, by cross-fading and by ticking the player by hand; the last part tints
 * the model and takes the tint away again.
 */
#include <filesystem>

#include "media/animation/animation_player_types.h"
#include "media/screenfit/screen_types.h"
#include "rendering/rendering_types.h"
#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_host.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

TEST(Character, CrossFadesUnderAnAdditiveLayerAndIsTintedAndRestoredToTheSamePixels) {
    const std::string folder = Testing::TestHost::Install().folders.data + "/Resources";
    ASSERT_EQ(Testing::RunProcess({SAMPLE_FOLDER "/generators/rabbit.py", folder + "/rabbit.glb"}).exitCode, 0);
    // Without the recursive option, copy takes the files directly inside the folder and leaves
    // subfolders out.
    std::filesystem::copy(SAMPLE_FOLDER "/Assets/Character", folder);
    Testing::LogCapture log;
    Testing::TestScreen screen(320, 180);
    Testing::Lua lua{&Framework::Animation::RegisterAnimationPlayerTypes,
                     &Framework::Utils::EngineEx::RegisterScreenTypes, &RegisterRenderingTypes};
    const auto after = [&](std::string_view script) {
        lua.Run(script);
        return screen.Frame().EncodePng();
    };

    // The clips, the player and the two functions are globals because the later scripts use them;
    // the rabbit itself can be local. Tick(0) applies the pose without moving time.
    const std::string walking = after(R"(
        local load = Engine.BuiltIn.Load
        local rabbit = load("rabbit.glb"):Clone(load("studio"):Clone().transform:Find("Spot"))
        walk, dance, wave = load "walk", load "dance", load "wave"
        materials = rabbit:AddComponent(Torvik.Graphics.MaterialController)
        player = Torvik.Experimental.Animation.AnimationLayerPlayer.New(
            rabbit:GetComponent(Engine.AnimationController), nil, "Rabbit")
        function show(clip, extra) player:PlayAnim(clip, extra, 0.5) player:Tick(0) end
        function fade(seconds)
            player:PlayAnim(walk, wave, 0)
            player:CrossFade(dance, wave, seconds, 0)
            player:Tick(0.5)
            player:Tick(0)
        end
        show(walk, wave))");
    const std::string dancing = after("show(dance, wave)");
    EXPECT_TRUE(dancing != walking);
    // Without the wave the picture differs, so the additive layer does show.
    EXPECT_TRUE(after("show(dance, nil)") != dancing);
    // A fade of 0.5 seconds is over after the tick of 0.5, with dance and wave both at 0.5, just
    // where show starts them. With a fade of 1 second the same tick stops halfway between the two
    // clips.
    EXPECT_TRUE(after("fade(0.5)") == dancing);
    const std::string halfWay = after("fade(1)");
    EXPECT_TRUE(halfWay != walking && halfWay != dancing);
    Testing::KeepPicture(screen.Frame(), "character");

    const auto greenPixels = [&] { return Testing::CountPixels(screen.Frame(), {0.0f, 0.75f, 0.0f, 1.0f}, 0.25f); };
    EXPECT_EQ(greenPixels(), 0);
    lua.Run("materials:AddHue('#00ff00')");
    EXPECT_GT(greenPixels(), 1000);
    // The pose has not moved through the frames drawn in between, so the untinted picture must
    // match to the byte.
    EXPECT_TRUE(after("materials:Clear()") == halfWay);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Torvik::Graphics
