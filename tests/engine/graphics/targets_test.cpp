/*
 * Draws small scenes through a stage's camera, painters and command lists, then reads the pixels
 * back and compares them with colours worked out by hand. Most checks count pixels: a unit quad
 * covers 16 x 16 of the 64 x 64 frame, so a wrong pass, order or target shows up as a wrong count.
 * A command list attached to a camera has to play before its result is read, so those tests take
 * screen.Frame() first and look at the render textures afterwards. The two shaders swap red and
 * green, which tells a pixel that went through them from one that was merely copied.
 */
#include "engine/graphics/command_list.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_pool.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;
using Targets = Stage;

/// Pass 0 shows "_Color"; pass 1 copies "_MainTex" with red and green swapped.
constexpr std::string_view kTwoPasses = R"(#pragma shader Test/TwoPasses
#pragma property _MainTex texture white
#pragma property _Color color 1 1 1 1
#pragma cull Off
uniform sampler2D _MainTex;
uniform vec4 _Color;
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#endif
#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = _Color;
}
#endif
#pragma pass
#ifdef FRAGMENT
void main() {
    oColor = texture(_MainTex, vUv).grba;
}
#endif
)";

/// Each material's "_Color" with red and green swapped.
constexpr std::string_view kSwapped = R"(#pragma shader Test/Swapped
#pragma property _Color color 1 1 1 1
uniform vec4 _Color;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = _Color.grba;
}
#endif
)";

TEST_F(Targets, EachMipLevelIsATargetOfItsOwnAndReadsBackAtItsSize) {
    const auto texture = Create<RenderTexture>(8, 4, 0);
    texture->mipmaps = true;
    Painter early(texture);
    early.SetTarget(texture, 1);
    // With mipmaps on and autoGenerateMips still at its default of true, the smaller levels are
    // filled from level 0, so drawing into level 1 is refused. Switching the generation off is
    // what opens the levels to the loop below.
    EXPECT_THROW(early.Clear(kRed), std::logic_error) << "its levels are made for it";
    texture->autoGenerateMips = false;
    // The longer side sets the count: 8 x 4, 4 x 2, 2 x 1 and 1 x 1 make four levels.
    ASSERT_EQ(texture->MipCount(), 4);
    const Color colors[] = {kRed, kGreen, kBlue, kWhite};
    for (int mip = 0; mip < 4; ++mip) {
        Painter painter(texture);
        painter.SetTarget(texture, mip);
        painter.Clear(colors[mip]);
    }
    // The levels are read only after all four are cleared, so a clear that spilled into another
    // level would be noticed here.
    for (int mip = 0; mip < 4; ++mip) {
        const Image level = texture->ReadMip(mip);
        EXPECT_EQ(level.Width(), std::max(1, 8 >> mip));
        // The shorter side runs out first: 4 >> 3 is 0 at the last level, which is still one pixel
        // high.
        EXPECT_EQ(level.Height(), std::max(1, 4 >> mip));
        EXPECT_EQ(CountPixels(level, colors[mip]), level.Width() * level.Height()) << "level " << mip;
    }
    EXPECT_THROW(static_cast<void>(texture->ReadMip(4)), std::out_of_range);
}

TEST_F(Targets, ADepthBufferOf16Or24BitsHidesWhatIsBehindAndNoneDoesNot) {
    Show(Mesh::Quad(), Paint(kRed), {0, 0, 0});
    // The higher sorting order puts green after red in the drawing order although it lies farther
    // away. Without a depth buffer the later draw wins and green is seen; with one, the depth test
    // rejects it and red stays.
    Show(Mesh::Quad(), Paint(kGreen), {0, 0, 1})->sortingOrder = 1;
    for (const auto& [depthBits, seen] : {std::pair{0, kGreen}, {16, kRed}, {24, kRed}}) {
        camera->target = TexturePool::Borrow(64, 64, depthBits);
        camera->Render();
        EXPECT_THAT(camera->target->Pixel(32, 32), IsColor(seen)) << depthBits << " bits";
        TexturePool::Return(camera->target);
    }
}

TEST(TexturePool, ABorrowedTextureHasNoneOfTheSettingsThatItsLastBorrowerGaveIt) {
    const auto first = TexturePool::Borrow(8, 8);
    first->mipmaps = true;
    first->autoGenerateMips = false;
    first->enableRandomWrite = true;
    first->anisoLevel = 4;
    TexturePool::Return(first);
    const auto second = TexturePool::Borrow(8, 8);
    // The checks below mean something only if the pool hands the same object out again, so the
    // test stops here if it does not.
    ASSERT_EQ(second, first);
    EXPECT_FALSE(second->mipmaps);
    EXPECT_TRUE(second->autoGenerateMips);
    EXPECT_FALSE(second->enableRandomWrite) << "it would be kept in the widened format that kernels write";
    EXPECT_EQ(second->anisoLevel, 1);
}

TEST_F(Targets, FloatTargetsKeepValuesAboveOneWhereTheDeviceCanDrawThem) {
    EXPECT_FALSE(RenderTexture::SupportsFormat(PixelFormat::Alpha8));
    for (const PixelFormat format : {RenderTexture::DefaultHdrFormat(), PixelFormat::RgbPackedFloat}) {
        if (!RenderTexture::SupportsFormat(format)) {
            // Records the failure without leaving the test, so the other format is still tried.
            ADD_FAILURE() << "the headless device draws in every float format";
            continue;
        }
        const auto texture = Create<RenderTexture>(4, 4, 16, format);
        // A red of 3 would come back as 1 from a target that clamps to the range of 0 to 1.
        Painter(texture).Clear(Color(3.0f, 0.5f, 0.25f, 0.5f));
        const Color read = texture->Pixel(1, 1);
        EXPECT_FLOAT_EQ(read.r, 3.0f);
        EXPECT_FLOAT_EQ(read.g, 0.5f);
        EXPECT_FLOAT_EQ(read.b, 0.25f);
        EXPECT_FLOAT_EQ(read.a, format == PixelFormat::RgbPackedFloat ? 1.0f : 0.5f) << "the packed format is opaque";
    }
}

TEST_F(Targets, AnRgbTextureReadsTheActiveTargetAndEncodesAPngWithoutAlpha) {
    const auto source = Create<RenderTexture>(2, 2, 0);
    const auto picture = Create<Texture>(FourColors());
    picture->filter = TextureFilter::Point;
    Painter(source).Blit(picture);
    const auto copy = Create<Texture>(3, 3, PixelFormat::Rgb8);

    RenderTexture::SetActive(source);
    copy->ReadPixels({0, 0, 2, 2}, 1, 1);
    // Two pixels starting at 2 would end at 4 in a texture 3 wide, so the read is refused. The one
    // above ends at exactly 3 and fits.
    EXPECT_THROW(copy->ReadPixels({0, 0, 2, 2}, 2, 2), std::out_of_range);
    RenderTexture::SetActive(nullptr);

    // 3 x 3 pixels of 3 bytes, so rows are packed without padding to a multiple of four.
    EXPECT_EQ(copy->RawData().size(), 27u);
    const std::string png = copy->EncodePng();
    // Byte 25 of a PNG is the colour type: 8 bytes of signature, 8 of chunk length and name, 8 of
    // width and height and 1 of bit depth come before it. Type 2 is RGB without alpha.
    EXPECT_EQ(png[25], 2) << "the file holds RGB";
    const Image decoded = Image::Decode(png);
    EXPECT_THAT(decoded.At(1, 1), IsColor(kRed));
    EXPECT_THAT(decoded.At(2, 1), IsColor(kGreen));
    EXPECT_THAT(decoded.At(1, 2), IsColor(kBlue));
    // The read began at (1, 1), so row 0 and column 0 keep the black they had before.
    EXPECT_THAT(decoded.At(0, 0), IsColor(kBlack));
}

TEST_F(Targets, AListAfterTheSkyboxSeesTheOpaqueSceneWithoutTheTransparentOne) {
    Show(Mesh::Quad(), Paint(kRed), {-1, 0, 0});
    Show(Mesh::Quad(), Paint(kGreen, Shaders::kSprite), {1, 0, 0});
    const auto grabbed = Create<RenderTexture>(64, 64, 0);
    const auto commands = std::make_shared<CommandList>();
    commands->Blit(RenderTargetId::Current(), RenderTargetId::Of(grabbed));
    camera->AddCommands(CameraStage::AfterSkybox, commands);

    // Taking the frame is what plays the list, so it must come before the reads of the grabbed
    // texture. The final frame holds the sprite's green, while the copy made after the skybox does
    // not hold it yet.
    EXPECT_EQ(CountPixels(screen.Frame(), kGreen), 16 * 16);
    EXPECT_EQ(CountPixels(grabbed->Read(), kRed), 16 * 16);
    EXPECT_EQ(CountPixels(grabbed->Read(), kGreen), 0);
}

TEST_F(Targets, TemporariesByNameCarryAPassThroughTheListAndGoBackWhenItHasPlayed) {
    Show(Mesh::Quad(), Paint(kRed));
    const auto material = Create<Material>(Create<Shader>(kTwoPasses));
    const auto result = Create<RenderTexture>(64, 64, 0);
    const auto commands = std::make_shared<CommandList>();
    commands->GetTemporary("_Swapped", 64, 64);
    // The last argument picks pass 1, which turns the red quad (1, 0, 0) into green (0, 1, 0) on
    // its way into the temporary. Pass 0 would fill it with the material's plain colour instead.
    commands->Blit(RenderTargetId::Current(), RenderTargetId::Temporary("_Swapped"), material, 1);
    commands->Blit(RenderTargetId::Temporary("_Swapped"), RenderTargetId::Of(result));
    // The temporary is reused once its green has been copied to the result. Clearing it to blue
    // moves the list's target away from the camera's, so the next blit shows that CameraTarget()
    // still finds the camera's own.
    commands->SetTarget(RenderTargetId::Temporary("_Swapped"));
    commands->ClearTarget(kBlue);
    commands->Blit(RenderTargetId::Temporary("_Swapped"), RenderTargetId::CameraTarget());
    commands->ReleaseTemporary("_Swapped");
    // The name is no longer known after its release, so this blit logs one error and draws
    // nothing: the result keeps its 256 green pixels instead of turning blue.
    commands->Blit(RenderTargetId::Temporary("_Swapped"), RenderTargetId::Of(result));
    camera->AddCommands(CameraStage::AfterEverything, commands);

    EXPECT_EQ(CountPixels(screen.Frame(), kBlue), 64 * 64) << "the camera's target, though the list drew elsewhere";
    EXPECT_EQ(CountPixels(result->Read(), kGreen), 16 * 16);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no temporary texture \"_Swapped\"")));
    EXPECT_FALSE(ShaderGlobals::Instance().GetTexture("_Swapped"));
}

TEST_F(Targets, ADisabledCopyRendersOnDemandThroughAReplacementShader) {
    Show(Mesh::Quad(), Paint(kRed));
    camera->backgroundColor = kBlue;
    const auto copy = Place<Camera>({0, 0, -10});
    copy->CopyFrom(*camera);
    // A disabled camera can still be told to render, and the calls below are what fill its target.
    copy->SetEnabled(false);
    copy->target = Create<RenderTexture>(64, 64);

    // The replacement shader takes the place of the material's own but reads the material's
    // "_Color": red (1, 0, 0) comes out as green. The background is cleared, not drawn by a
    // material, so it stays blue.
    copy->RenderWithShader(Create<Shader>(kSwapped));
    EXPECT_EQ(CountPixels(copy->target->Read(), kGreen), 16 * 16) << "with each material's own colour";
    EXPECT_EQ(CountPixels(copy->target->Read(), kBlue), 64 * 64 - 16 * 16);
    // The replacement lasts for one call; a plain render shows the material's own red again.
    copy->Render();
    EXPECT_EQ(CountPixels(copy->target->Read(), kRed), 16 * 16);
}

TEST_F(Targets, FollowersOfTheDynamicScaleResizeAndAScaledScreenCameraIsStretched) {
    const auto follower = Create<RenderTexture>(64, 48);
    follower->SetDynamicScale(true);
    ScalableBuffers::Resize(0.5f, 0.05f);
    // The width halves to 32, but 48 * 0.05 would be 2.4, so the height of 5 shows that a very
    // small factor is held at a lower bound.
    EXPECT_EQ(follower->Size(), Vector2(32, 5));
    EXPECT_EQ(follower->UnscaledSize(), glm::ivec2(64, 48));
    follower->SetDynamicScale(false);
    // Ceasing to follow restores the full size at once, although the scale itself is still
    // reduced.
    EXPECT_EQ(follower->Size(), Vector2(64, 48));

    Show(Mesh::Quad(), Paint(kRed), {0.1f, 0.1f, 0});
    // True while each pixel is pure red or pure black. Stretching a smaller picture blends the
    // quad's edges into shades between the two, which neither count includes.
    const auto sharp = [](const Image& picture) {
        return CountPixels(picture, kRed) + CountPixels(picture, kBlack) == 64 * 64;
    };
    ScalableBuffers::Resize(0.25f, 0.25f);
    EXPECT_TRUE(sharp(screen.Frame())) << "the camera does not follow the scale";
    camera->allowDynamicResolution = true;
    EXPECT_FALSE(sharp(screen.Frame())) << "drawn at 16 x 16 and stretched";
    // The scale is shared by whatever follows it, so it goes back to full size, and the same
    // camera draws sharp edges again.
    ScalableBuffers::Resize(1.0f, 1.0f);
    EXPECT_TRUE(sharp(screen.Frame()));
}

TEST_F(Targets, AnObliqueProjectionClipsWhatIsNearerThanItsPlane) {
    Show(Mesh::Quad(), Paint(kRed), {0, 0, 0});
    Show(Mesh::Quad(), Paint(kGreen), {0, 0, 4})->GetTransform()->SetLocalScale(Vector3(4.0f));
    camera->orthographic = false;
    EXPECT_THAT(Middle(), IsColor(kRed));

    // Keeps what lies more than 12 ahead: in view space, -z - 12 >= 0.
    const Vector4 plane(0.0f, 0.0f, -1.0f, -12.0f);
    Matrix4 projection = camera->ProjectionMatrix();
    // The point of the far plane that lies farthest on the kept side, taken back to view space.
    // The plane has no x or y part, so both signs are 0 and the point is the middle of the far
    // plane.
    const Vector4 corner = glm::inverse(projection) * Vector4(glm::sign(plane.x), glm::sign(plane.y), 1.0f, 1.0f);
    // Scaled so that the plane gives 2 at that point. With w = 1 there, the new depth is 2 - 1 =
    // 1, which still lies on the far plane.
    const Vector4 clip = plane * (2.0f / glm::dot(plane, corner));
    for (int column = 0; column < 4; ++column) {
        // Index 2 is the depth row, as glm stores columns first. Clipping keeps z + w >= 0, and
        // with z = clip - w that sum is the plane's own value: 0 at 12 ahead, negative for the
        // nearer red quad.
        projection[column][2] = clip[column] - projection[column][3];
    }
    camera->SetProjectionMatrix(projection);
    EXPECT_THAT(Middle(), IsColor(kGreen));
}

}  // namespace
}  // namespace Engine
