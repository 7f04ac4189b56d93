/*
 * Builds scenes, materials and command lists from Lua, draws them on a test screen and checks the
 * pixels, partly in C++ and partly in Lua asserts. Each test keeps one Lua state for its whole
 * length, and what a later script needs, such as a renderer or a command list, is left in a global
 * because locals end with their script. Wrong calls are checked by the text of the error they
 * raise.
 */
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace {

using testing::HasSubstr;

TEST(ScriptedGraphics, LuaBuildsDrawsAndReadsBackAScene) {
    const Testing::LogCapture log;
    Testing::Lua lua;
    Testing::TestScreen screen;
    lua.Run(R"(
        camera = Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera)
        camera.transform.position = Engine.Vector3.New(0, 0, -2)

        local texture = Engine.Texture.New(1, 1)
        texture:SetPixel(0, 0, "#ffff00")
        local material = Engine.Material.New(Engine.Shader.Find("Torvik/Unlit"))
        material:SetTexture("_MainTex", Engine.Texture.Decode(texture:EncodePng()))

        renderer = Engine.SceneObject.New("Triangle"):AddComponent(Engine.MeshRenderer)
        renderer.mesh = Engine.Mesh.New{positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, subMeshes = {{0, 1, 2}}}
        renderer.sharedMaterial = material
        local block = Engine.PropertyBlock.New()
        block:SetColor(Engine.Shader.PropertyId("_Color"), "#00ffff")
        renderer:SetBlock(block, 0)

        Engine.Shader.globals:SetFloat("wind", 3)
        assert(Engine.Shader.globals:GetFloat("wind") == 3)
        assert(camera:WorldToScreen(Engine.Vector3.New(0, 0, 0)).x == Engine.Screen.width / 2)
    )");
    // The material's texture is yellow and the block's colour cyan; multiplied channel by channel,
    // (1, 1, 0) and (0, 1, 1) leave (0, 1, 0). Green therefore shows that both the texture, after
    // its trip through PNG, and the block's override reached the shader.
    EXPECT_THAT(screen.Frame().At(32, 32), Testing::IsColor(Testing::kGreen));

    // Shrinks the drawn screen to 8 by 8, where a middle pixel lies on the triangle and a corner
    // one beside it.
    lua.Run(R"(
        local small = Engine.RenderTexture.New(8, 8)
        small:Blit(Engine.Screen.Capture())
        assert(small:GetPixel(4, 3).g == 1 and small:GetPixel(0, 7).g == 0)
    )");
    // Checked before the deliberate mistakes below, so that nothing they may log counts here.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Each script is paired with a part of its message that names the bad value. Indices count
    // from 0: a texture 2 wide has columns 0 and 1, and a mesh with one position has only vertex
    // 0. Two of the scripts reuse the `renderer` left by the first one.
    const std::pair<std::string, std::string> mistakes[] = {
        {"Engine.Texture.New(0, 4)", "0 x 4"},
        {"Engine.Texture.New(2, 2):GetPixel(2, 0)", "outside"},
        {"Engine.RenderTexture.New(2, 2):SetPixel(0, 0, '#fff')", "drawn into"},
        {"Engine.Mesh.New{positions = {{0, 0, 0}}, subMeshes = {{0, 0, 1}}}", "no vertex 1"},
        {"renderer.sharedMaterial:SetFloat(99999, 1)", "99999"},
        {"Engine.RenderTexture.New(2, 2):Blit(nil, renderer.sharedMaterial, 3)", "no pass 3"},
    };
    for (const auto& [script, message] : mistakes) {
        EXPECT_THAT(lua.ErrorOf(script), HasSubstr(message)) << script;
    }
}

TEST(ScriptedGraphics, LuaDrawsARenderersSubMeshThroughACameraCommandList) {
    const Testing::LogCapture log;
    Testing::Lua lua;
    Testing::TestScreen screen;
    // A culling mask of 1 has only bit 0 set, while layer 3 would need bit 3, a mask of 8. The
    // camera's own pass thus skips the renderer, and any red must come from the command list,
    // which draws submesh 1, the triangle (0, 0), (0, 1), (1, 0).
    lua.Run(R"(
        camera = Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera)
        camera.transform.position = Engine.Vector3.New(0, 0, -2)
        camera.cullingMask = 1
        renderer = Engine.SceneObject.New("Pair"):AddComponent(Engine.MeshRenderer)
        renderer.mesh = Engine.Mesh.New{
            positions = {{-1, -1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
            subMeshes = {{0, 1, 2}, {3, 4, 5}}}
        renderer.owner.layer = 3
        local red = Engine.Material.New(Engine.Shader.Find("Torvik/Unlit"))
        red:SetColor("_Color", "#ff0000")
        commands = Engine.CommandList.New()
        commands.name = "upper right"
        commands:DrawRenderer(renderer, red, 1)
        commands:SetGlobalFloat("wind", 5)
        camera:AddCommands(Engine.CameraStage.AfterOpaque, commands)
        assert(commands.count == 2)
    )");
    // Drawn though the camera does not see its layer: the upper right triangle only.
    const Engine::Image drawn = screen.Frame();
    Testing::KeepPicture(drawn, "lua_command_list");
    // The triangle's square corner sits at the origin, which the camera faces, so red starts
    // around the screen's centre; 31 leaves a pixel of slack.
    const Engine::Rect area = Testing::AreaOf(drawn, Testing::kRed);
    EXPECT_GT(Testing::CountPixels(drawn, Testing::kRed), 300);
    EXPECT_TRUE(area.x >= 31 && area.y >= 31) << area.x << ", " << area.y;
    EXPECT_EQ(lua.Run<float>("return Engine.Shader.globals:GetFloat('wind')"), 5.0f);

    // Removal passes the same stage and the same list object as the adding did. With the list
    // gone, the mask hides the renderer again.
    lua.Run("camera:RemoveCommands(Engine.CameraStage.AfterOpaque, commands)");
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kRed), 0);
    EXPECT_THAT(lua.ErrorOf("camera:AddCommands(Engine.CameraStage.AfterOpaque, nil)"), HasSubstr("AddCommands"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(ScriptedGraphics, LuaFillsMipLevelsAndCopiesThroughTemporariesAfterTheSkybox) {
    const Testing::LogCapture log;
    Testing::Lua lua;
    Testing::TestScreen screen;
    // The blue background goes from the camera's target to a 32 by 32 temporary, then into level 1
    // of the 64 by 64 texture, which has that same size. Automatic mips are off so that level 1
    // holds only what the list copied.
    lua.Run(R"(
        local camera = Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera)
        camera.backgroundColor = "#0000ff"
        grabbed = Engine.RenderTexture.New(64, 64, 0)
        grabbed.mipmaps, grabbed.autoGenerateMips = true, false
        local commands = Engine.CommandList.New()
        commands:GetTemporary("_Half", 32, 32)
        commands:BlitIds(Engine.RenderTargetId.current, Engine.RenderTargetId.Temporary("_Half"))
        commands:BlitIds(Engine.RenderTargetId.Temporary("_Half"), Engine.RenderTargetId.Of(grabbed, 1))
        commands:SetGlobalTextureId("_Grabbed", Engine.RenderTargetId.Of(grabbed))
        camera:AddCommands(Engine.CameraStage.AfterSkybox, commands)
    )");
    // The list runs as part of the camera's frame, so a frame must be drawn before the levels are
    // read; its image is not needed.
    screen.Frame();
    // Halving 64 down to 1 gives 64, 32, 16, 8, 4, 2, 1, hence 7 levels. At a scale of 0.5 the
    // follower's width of 100 becomes 50, while its unscaled size stays. The active target and the
    // buffer scale are not tied to one object, so the script puts both back after use.
    lua.Run(R"(
        assert(grabbed.mipCount == 7)
        local level = grabbed:ReadMip(1)
        assert(level.width == 32 and level:GetPixel(5, 5).b == 1)
        assert(grabbed:ReadMip(0):GetPixel(5, 5).b == 0, "only level 1 was drawn")
        assert(Engine.Shader.globals:GetTexture("_Grabbed") == grabbed)

        local shot = Engine.Texture.New(4, 4, Engine.PixelFormat.Rgb8)
        Engine.RenderTexture.active = grabbed
        shot:ReadPixels({x = 0, y = 0, width = 4, height = 4}, 0, 0)
        Engine.RenderTexture.active = nil
        assert(Engine.Texture.Decode(shot:EncodePng()).width == 4)

        local follower = Engine.RenderTexture.New(100, 50)
        follower.useDynamicScale = true
        Engine.ScalableBuffers.Resize(0.5, 0.5)
        assert(follower.width == 50 and follower.unscaledSize.x == 100)
        Engine.ScalableBuffers.Resize(1, 1)
    )");
    EXPECT_THAT(lua.ErrorOf("Engine.CommandList.New():GetTemporary('_T', 0, 4)"), HasSubstr("0 x 4"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
