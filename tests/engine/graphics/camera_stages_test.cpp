/*
 * Renders small scenes and checks when command lists and image effects run and what picture they
 * leave. Lists are attached to stages of a camera and effects are components beside it; both are
 * called while a frame is drawn, so they note what they see in local variables or in their own
 * fields, which the tests read afterwards. The pixel counts rest on a screen of 64 by 64 pixels on
 * which a quad of one unit covers 16 by 16. The last two tests do without a camera and check
 * texture tiling and the reported display size.
 */
#include "engine/graphics/command_list.h"
#include "engine/graphics/screen.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;
using CameraStages = Stage;

/// "_MainTex" with red and green swapped.
constexpr std::string_view kSwap = R"(#pragma shader Test/Swap
#pragma property _MainTex texture white
#pragma cull Off
#pragma depth_test Always
uniform sampler2D _MainTex;
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = texture(_MainTex, vUv).grba;
}
#endif
)";

/// Swaps red and green of its camera's picture, and counts its calls.
class SwapEffect final : public Component, public ImageEffect {
public:
    // Keeps both handles of each call, so that tests can count the calls and compare the textures
    // passed from one effect to the next. An empty destination stands for the screen.
    void OnRenderImage(Handle<RenderTexture> source, Handle<RenderTexture> destination) override {
        sources.push_back(source);
        destinations.push_back(destination);
        // Made during the first render and then kept, so later frames reuse the same shader and
        // material.
        if (!material) {
            material = Create<Material>(Create<Shader>(kSwap));
        }
        Painter(destination).Blit(source, material);
    }

    Handle<Material> material;
    std::vector<Handle<RenderTexture>> sources;
    std::vector<Handle<RenderTexture>> destinations;
};

TEST_F(CameraStages, ListsPlayInTheOrderOfTheRenderAndAfterEverythingFollowsTheEffects) {
    std::vector<std::string> order;
    // Deliberately not in the order of the render, so that the order in which lists were added
    // cannot pass for the right one.
    const std::pair<CameraStage, std::string> stages[] = {
        {CameraStage::AfterEverything, "after everything"},   {CameraStage::AfterTransparent, "after transparent"},
        {CameraStage::BeforeOpaqueEffects, "before effects"}, {CameraStage::AfterSkybox, "after skybox"},
        {CameraStage::AfterOpaque, "after opaque"},           {CameraStage::BeforeOpaque, "before opaque"},
        {CameraStage::AfterDepthTexture, "after depth"}};
    for (const auto& [stage, name] : stages) {
        const auto commands = std::make_shared<CommandList>();
        commands->Add([&order, name](Painter&) { order.push_back(name); });
        camera->AddCommands(stage, commands);
    }
    const auto effect = camera->Owner()->AddComponent<SwapEffect>();
    const auto effectOrder = std::make_shared<CommandList>();
    // Added to a stage that already has a list, so it plays second there. By then the effect must
    // have recorded its source.
    effectOrder->Add([&](Painter&) { order.push_back(effect->sources.empty() ? "no effect yet" : "effect done"); });
    camera->AddCommands(CameraStage::AfterEverything, effectOrder);

    static_cast<void>(screen.Frame());
    EXPECT_THAT(order, testing::ElementsAre("after depth", "before opaque", "after opaque", "after skybox",
                                            "before effects", "after transparent", "after everything", "effect done"));
}

TEST_F(CameraStages, DepthTexturesHoldTheOpaqueThingsForListsAndEffectsUntilTheRenderEnds) {
    camera->farPlane = 20.0f;
    camera->depthTexture = true;
    camera->depthNormalsTexture = true;
    Show(Mesh::Quad(), Paint(kRed));
    // Stands nearer to the camera and to the right, over the pixels 40 to 56 across, so the
    // reading at 46 falls on this sprite and not on the red quad, which ends at 40.
    Show(Mesh::Quad(), Paint(kGreen, Shaders::kSprite), {1, 0, -5});
    std::vector<Color> depth;
    std::vector<Color> normals;
    const auto commands = std::make_shared<CommandList>();
    // Reads the pixels inside the list, because the global textures are set for the duration of
    // the render and are gone once Frame returns.
    commands->Add([&](Painter&) {
        const auto read = [](PropertyId id, int x, int y) {
            return ShaderGlobals::Instance().GetTexture(id).As<RenderTexture>()->Pixel(x, y);
        };
        depth = {read(CameraDepthTextureId(), 32, 32), read(CameraDepthTextureId(), 2, 2),
                 read(CameraDepthTextureId(), 46, 32)};
        normals = {read(CameraDepthNormalsTextureId(), 32, 32), read(CameraDepthNormalsTextureId(), 2, 2)};
    });
    camera->AddCommands(CameraStage::AfterDepthTexture, commands);

    static_cast<void>(screen.Frame());
    ASSERT_EQ(depth.size(), 3u);
    // An orthographic camera's depth grows evenly from the near plane to the far one.
    EXPECT_NEAR(depth[0].r, (10.0f - camera->nearPlane) / (camera->farPlane - camera->nearPlane), 1e-5f);
    EXPECT_EQ(depth[1].r, 1.0f) << "nothing is there";
    EXPECT_EQ(depth[2].r, 1.0f) << "a transparent thing leaves no depth";
    // The first three channels hold the normal and the fourth the distance as a share of the far
    // plane: 10 / 20 = 0.5.
    EXPECT_THAT(normals[0], IsColor({0.0f, 0.0f, 1.0f, 0.5f}, 1e-3f)) << "facing the camera, half way to the far plane";
    EXPECT_THAT(normals[1], IsColor({0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(ShaderGlobals::Instance().GetTexture(CameraDepthTextureId())) << "only while the camera renders";
    EXPECT_FALSE(ShaderGlobals::Instance().GetTexture(CameraDepthNormalsTextureId()));

    camera->depthTexture = false;
    camera->depthNormalsTexture = false;
    // The list is still attached and plays again. Its first read now fails before anything is
    // assigned, so the vector stays empty; the frame is completed all the same and the failure
    // goes to the log.
    depth.clear();
    static_cast<void>(screen.Frame());
    EXPECT_TRUE(depth.empty()) << "the list read a texture that the camera no longer makes";
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(CameraStages, EffectsChainFromTheCameraPictureToItsTargetAndASkippedOneLetsThePictureThrough) {
    Show(Mesh::Quad(), Paint(kRed));
    const auto first = camera->Owner()->AddComponent<SwapEffect>();
    // One effect turns red into green.
    EXPECT_THAT(screen.Frame().At(32, 32), IsColor(kGreen));
    ASSERT_EQ(first->destinations.size(), 1u);
    EXPECT_FALSE(first->destinations[0]) << "a camera over the whole screen ends in the screen itself";
    // The effect must not read from the texture that it draws into, so the camera's picture is
    // first kept elsewhere.
    EXPECT_NE(first->sources[0], Handle<RenderTexture>(&Screen::Target()));

    const auto second = camera->Owner()->AddComponent<SwapEffect>();
    EXPECT_THAT(screen.Frame().At(32, 32), IsColor(kRed)) << "swapped twice";
    // The texture that the first effect fills is the one that the second reads; the first no
    // longer ends in the screen.
    EXPECT_EQ(second->sources.back(), first->destinations.back());
    EXPECT_TRUE(first->destinations.back());

    second->SetEnabled(false);
    EXPECT_THAT(screen.Frame().At(32, 32), IsColor(kGreen));
    // Still the one call from the frame before: a disabled effect is left out of the chain, and
    // the first effect is the last again.
    EXPECT_EQ(second->sources.size(), 1u);
}

TEST_F(CameraStages, EffectsOfACameraOverPartOfTheScreenLandInItsPartAlone) {
    Show(Mesh::Quad(), Paint(kRed));
    // The right half, 32 by 64 pixels. The quad keeps its size of 16 by 16 in it.
    camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    camera->backgroundColor = kBlue;
    const auto effect = camera->Owner()->AddComponent<SwapEffect>();
    const Image frame = screen.Frame();
    KeepPicture(frame, "effect_in_half_the_screen");
    EXPECT_EQ(CountPixelsIn(frame, kBlack, {0, 0, 32, 64}), 32 * 64) << "the other half is untouched";
    // 2048 pixels less the 256 of the quad. Swapping red and green does not alter blue, so this
    // counts the background after the effect.
    EXPECT_EQ(CountPixelsIn(frame, kBlue, {32, 0, 32, 64}), 32 * 64 - 16 * 16) << "blue is its own swap";
    EXPECT_EQ(CountPixelsIn(frame, kGreen, {32, 0, 32, 64}), 16 * 16);
    ASSERT_EQ(effect->destinations.size(), 1u);
    EXPECT_TRUE(effect->destinations[0]) << "the last one draws into a texture that is copied into the camera's part";
}

TEST_F(CameraStages, ACameraWithEffectsThatKeepsWhatIsThereSeesItsOwnPartOfTheTarget) {
    // Beneath it, a camera that covers the screen with red and green below, blue and white above.
    const auto beneath = Place<Camera>();
    // The lower depth makes this camera draw first.
    beneath->depth = -1.0f;
    // Sees no layer, so its picture comes from the command list alone.
    beneath->cullingMask = 0;
    const auto picture = Create<Texture>(FourColors());
    // Without blending between neighbouring texels the four colours keep sharp edges, and the
    // counts can be exact.
    picture->filter = TextureFilter::Point;
    const auto cover = std::make_shared<CommandList>();
    cover->Add([picture](Painter& painter) { painter.Blit(picture); });
    beneath->AddCommands(CameraStage::AfterOpaque, cover);

    camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    camera->cullingMask = 0;
    static_cast<void>(camera->Owner()->AddComponent<SwapEffect>());
    // Neither mode clears the colour, so the effect has to start from what the camera beneath left
    // in this half: green below, which becomes red, and white above, which stays white.
    for (const ClearMode mode : {ClearMode::Depth, ClearMode::Nothing}) {
        camera->clearMode = mode;
        const Image frame = screen.Frame();
        EXPECT_EQ(CountPixelsIn(frame, kRed, {0, 0, 32, 32}), 32 * 32) << "the other half is untouched";
        EXPECT_EQ(CountPixelsIn(frame, kRed, {32, 0, 32, 32}), 32 * 32) << "green swapped, not all four squashed";
        EXPECT_EQ(CountPixelsIn(frame, kWhite, {32, 32, 32, 32}), 32 * 32);
    }
}

TEST_F(CameraStages, AnOnDemandRenderThatSeesNoLayerStillPlaysItsListsWithTheirOwnMaterials) {
    const auto caster = Show(Mesh::Quad(), Paint(kRed));
    const auto tile = Create<RenderTexture>(32, 32, 0);
    const auto vcamera = Place<Camera>({0.0f, 0.0f, -10.0f});
    vcamera->CopyFrom(*camera);
    // A disabled camera takes no part in the frame; it draws when Render is called.
    vcamera->SetEnabled(false);
    vcamera->cullingMask = 0;
    vcamera->backgroundColor = kWhite;
    vcamera->target = tile;
    const auto commands = std::make_shared<CommandList>();
    // The mask hides the quad from the camera, but the list draws it regardless, in black instead
    // of its own red.
    commands->DrawRenderer(caster, Paint(kBlack));
    vcamera->AddCommands(CameraStage::AfterOpaque, commands);
    vcamera->Render();
    // The tile has half as many pixels for the same view, so one unit covers 8 of them.
    EXPECT_EQ(CountPixels(tile->Read(), kBlack), 8 * 8) << "a silhouette, at half the screen's size";
    EXPECT_EQ(CountPixels(tile->Read(), kWhite), 32 * 32 - 8 * 8);
    EXPECT_EQ(CountPixels(tile->Read(), kRed), 0);
}

TEST_F(CameraStages, ACameraDrawsIntoOneTextureWithTheDepthOfAnother) {
    const auto color = Create<RenderTexture>(64, 64, 0);
    const auto depth = Create<RenderTexture>(64, 64, 24);
    // Fills the depth buffer in advance with a quad that is nearer to the camera and reaches from
    // pixel 32 to 48 across.
    Painter nearer(depth);
    nearer.SetView(camera->ViewMatrix(), camera->ProjectionMatrix());
    nearer.Draw({.mesh = Mesh::Quad(),
                 .material = Paint(kBlue),
                 .model = Compose({0.5f, 0, -1}, kIdentityRotation, {1, 1, 1})});
    Show(Mesh::Quad(), Paint(kRed));
    // Clearing would wipe out the depth drawn above, and the whole red quad would show.
    camera->clearMode = ClearMode::Nothing;
    camera->SetTargetBuffers(color, depth);
    static_cast<void>(screen.Frame());
    // Red reaches from 24 to 40 across, and the part from 32 on is hidden, which leaves 8 columns
    // of 16 pixels.
    EXPECT_EQ(CountPixels(color->Read(), kRed), 8 * 16) << "half of it behind what the depth buffer holds";
    // Colour and depth have to be of the same size.
    EXPECT_THROW(camera->SetTargetBuffers(color, Create<RenderTexture>(32, 32)), std::invalid_argument);

    // Two empty handles give the camera back to the screen, where nothing hides the quad.
    camera->SetTargetBuffers(nullptr, nullptr);
    EXPECT_FALSE(camera->target);
    EXPECT_FALSE(camera->depthTarget) << "the screen's own";
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 16 * 16);
}

// The four numbers hold the scale first and then the offset. Setting one half must leave the other
// as it is, and a texture that was never set has a scale of 1.
TEST(TextureTiling, ScaleAndOffsetEachKeepTheOtherHalf) {
    PropertySet values;
    values.SetTextureOffset("_MainTex", {0.25f, 0.875f});
    values.SetTextureScale("_MainTex", {0.125f, 0.125f});
    EXPECT_EQ(values.GetTiling("_MainTex"), Vector4(0.125f, 0.125f, 0.25f, 0.875f));
    EXPECT_EQ(values.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.875f));
    EXPECT_EQ(values.GetTextureScale("_Other"), Vector2(1.0f));
}

TEST(DisplayMode, TheDisplayAreaStandsInForADisplayModeUntilASurfaceReportsOne) {
    Screen::SetResolution(300, 200);
    EXPECT_EQ(Screen::CurrentResolution(), glm::ivec2(300, 200));
    Screen::SetDisplayMode({{1920, 1080}});
    Screen::SetResolution(640, 360);
    EXPECT_EQ(Screen::CurrentResolution(), glm::ivec2(1920, 1080)) << "the window is not the display";
    // Taking the mode away brings back the latest resolution, 640 by 360, which was set while the
    // mode was in force.
    Screen::SetDisplayMode(std::nullopt);
    EXPECT_EQ(Screen::CurrentResolution(), glm::ivec2(640, 360));
}

}  // namespace
}  // namespace Engine
