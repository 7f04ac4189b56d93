/*
 * Checks command lists that send drawing elsewhere: into several colour targets at once, into
 * temporary textures, and with the depth or stencil of another target. Each test fills a list,
 * attaches it to a stage of the camera and renders a frame, then counts the pixels in the
 * textures, where a quad of one unit covers 16 by 16. Combinations of targets that do not fit
 * together have to throw.
 */
#include "engine/graphics/command_list.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_pool.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;
using CommandTargets = Stage;

/// "_Color", and 1 in the stencil.
constexpr std::string_view kMarking = R"(#pragma shader Test/Marking
#pragma property _Color color 1 1 1 1
#pragma stencil Always 1 Replace
uniform vec4 _Color;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = _Color;
}
#endif
)";

/// "_Color" where the stencil holds 1.
constexpr std::string_view kMarkedOnly = R"(#pragma shader Test/MarkedOnly
#pragma property _Color color 1 1 1 1
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off
#pragma stencil Equal 1 Keep
uniform vec4 _Color;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = _Color;
}
#endif
)";

TEST_F(CommandTargets, ADrawGoesIntoEveryColourTargetWithTheDepthOfAnother) {
    const auto first = Create<RenderTexture>(64, 64, 0);
    const auto second = Create<RenderTexture>(64, 64, 0);
    const auto depth = Create<RenderTexture>(64, 64, 24);
    // Puts a nearer quad into the depth buffer beforehand, across the pixels 24 to 40. The quad in
    // the list spans 32 to 48, so 8 of its columns remain visible.
    Painter nearer(depth);
    nearer.SetView(camera->ViewMatrix(), camera->ProjectionMatrix());
    nearer.Draw(
        {.mesh = Mesh::Quad(), .material = Paint(kBlue), .model = Compose({0, 0, -1}, kIdentityRotation, {1, 1, 1})});

    const auto material = Create<Material>(Create<Shader>(kTwoOutputs));
    material->SetColor("_Color", kRed);
    const auto commands = std::make_shared<CommandList>();
    commands->SetTargets({RenderTargetId::Of(first), RenderTargetId::Of(second)}, RenderTargetId::Of(depth));
    // With false the depth stays. Clearing it would lose the nearer quad, and all 16 columns would
    // be drawn.
    commands->ClearTarget(kWhite, false);
    commands->DrawMesh(Mesh::Quad(), Compose({0.5f, 0, 0}, kIdentityRotation, {1, 1, 1}), material);
    // Back to the camera's own target. The frame is black all over only if the switch worked and
    // the clear did not reach the two textures.
    commands->SetTarget(RenderTargetId::CameraTarget());
    commands->ClearTarget(kBlack);
    camera->AddCommands(CameraStage::AfterEverything, commands);

    EXPECT_EQ(CountPixels(screen.Frame(), kBlack), 64 * 64);
    // The quad at x 0.5 is half behind the one that the depth buffer holds, at x 0 and nearer.
    EXPECT_EQ(CountPixels(first->Read(), kRed), 8 * 16);
    EXPECT_EQ(CountPixels(second->Read(), kGreen), 8 * 16);
    EXPECT_EQ(CountPixels(second->Read(), kWhite), 64 * 64 - 8 * 16) << "both were cleared";

    const auto small = Create<RenderTexture>(32, 32, 24);
    Painter painter;
    const Handle<RenderTexture> mismatched[] = {first, small};
    // Targets of 64 and of 32 pixels cannot be drawn into together.
    EXPECT_THROW(painter.SetTargets(mismatched), std::invalid_argument);
    const Handle<RenderTexture> alone[] = {first};
    EXPECT_THROW(painter.SetTargets(alone, second), std::invalid_argument) << "it has no depth buffer to lend";
    EXPECT_THROW(commands->SetTargets({}, RenderTargetId::Current()), std::invalid_argument);
}

// The stencil is written by one material and read by another, across two targets. The red quad
// writes 1 where it is drawn, and the blue fill is let through just there.
TEST_F(CommandTargets, ABlitWithoutSourceThroughTheCameraStencilFillsOnlyWhatTheOpaqueThingsMarked) {
    const auto marking = Create<Material>(Create<Shader>(kMarking));
    marking->SetColor("_Color", kRed);
    Show(Mesh::Quad(), marking, {-1, 0, 0});
    Show(Mesh::Quad(), Paint(kGreen), {1, 0, 0});
    // Marks all over that the opaque things did not make.
    const auto early = std::make_shared<CommandList>();
    // A new painter without the camera's view, so the model is placed in pixels: centred on 32, 32
    // and 64 wide, it covers the whole target and marks all of it.
    early->Add([&](Painter& painter) {
        Painter(painter.Target())
            .Draw({.mesh = Mesh::Quad(),
                   .material = marking,
                   .model = Compose({32, 32, 0}, kIdentityRotation, {64, 64, 1})});
    });
    camera->AddCommands(CameraStage::AfterDepthTexture, early);
    // Removes the early marks before the opaque things are drawn, so that those of the red quad
    // alone are left for the list.
    camera->clearStencilAfterLighting = true;

    const auto blue = Create<Material>(Create<Shader>(kMarkedOnly));
    blue->SetColor("_Color", kBlue);
    const auto result = Create<RenderTexture>(64, 64, 0);
    const auto commands = std::make_shared<CommandList>();
    commands->GetTemporary("_SceneColor", 64, 64, 0, TextureFilter::Trilinear, RenderTexture::DefaultHdrFormat());
    // Colour goes into the temporary texture, while the stencil is still that of the camera.
    commands->SetTarget(RenderTargetId::Temporary("_SceneColor"), RenderTargetId::CameraTarget());
    // Keeps the borrowed depth and stencil, without which the fill would find no marks.
    commands->ClearTarget(kBlack, false);
    // Here the target is merely the place to draw into; the material takes no picture from it.
    commands->Blit(RenderTargetId::Current(), blue);
    // Copies the temporary texture into one that the test owns and can read after the frame.
    commands->Blit(RenderTargetId::Temporary("_SceneColor"), RenderTargetId::Of(result));
    camera->AddCommands(CameraStage::AfterOpaque, commands);

    static_cast<void>(screen.Frame());
    const Image picture = result->Read();
    EXPECT_EQ(CountPixels(picture, kBlue), 16 * 16);
    // One unit to the left of the centre is 16 pixels, so the red quad spans 8 to 24 across and 24
    // to 40 in height.
    EXPECT_EQ(CountPixelsIn(picture, kBlue, {8, 24, 16, 16}), 16 * 16) << "under the red quad";
    EXPECT_EQ(CountPixels(picture, kBlack), 64 * 64 - 16 * 16);
    EXPECT_THROW(commands->Blit(RenderTargetId::Current(), nullptr), Base::NullError);

    // The same lists play again, now without the clearing in between. The green quad does not
    // touch the stencil, so the marks from the early list cover the whole target and everything
    // turns blue.
    camera->clearStencilAfterLighting = false;
    static_cast<void>(screen.Frame());
    EXPECT_EQ(CountPixels(result->Read(), kBlue), 64 * 64) << "the early marks stay";
}

}  // namespace
}  // namespace Engine
