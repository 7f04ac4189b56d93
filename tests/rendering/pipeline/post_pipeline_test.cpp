/*
 * Checks the post pipeline, which makes a camera draw into a frame buffer and lets a second camera
 * bring the picture to the screen. Tests set a PostPipelineSetting and call Apply, which reads the
 * screen size and builds the buffers, so both must be in place before it. Sizes are checked
 * through the buffers' handles and the result through the pixels of a frame. Later tests cover
 * rescaling, applying again, and destruction, where the camera must get its screen back.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "rendering/pipeline/post_pipeline.h"
#include "support/log_capture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics::RenderPipeline {
namespace {

using namespace Engine;
using namespace Testing;

Handle<Material> Paint(Color color, std::string_view shader = Shaders::kUnlit) {
    const auto material = Create<Material>(Shader::Find(shader));
    material->SetColor("_Color", color);
    return material;
}

// The quad is one unit wide, which the fixture's camera shows as 16 pixels of a 64 pixel screen.
void Show(Color color, Vector3 position, std::string_view shader = Shaders::kUnlit) {
    const auto object = Create<SceneObject>();
    object->GetTransform()->SetPosition(position);
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->SetSharedMaterial(Paint(color, shader));
}

std::shared_ptr<PostPipelineSetting> Setting(CameraResolution resolution, GrabPass grab = GrabPass::NONE,
                                             bool dynamic = false) {
    auto setting = std::make_shared<PostPipelineSetting>();
    setting->cameraResolution = resolution;
    setting->grabPass = grab;
    setting->allowDynamicResolution = dynamic;
    return setting;
}

// A null or destroyed texture counts as 0 x 0, so the tables can state "no buffer" as a size.
glm::ivec2 SizeOf(Handle<RenderTexture> texture) {
    return texture ? glm::ivec2(texture->Width(), texture->Height()) : glm::ivec2(0);
}

/// An orthographic camera that sees x and y from -2 to 2 of a square screen, with a post pipeline.
class Pipeline : public testing::Test {
protected:
    Pipeline() {
        camera->orthographic = true;
        // The size is half the visible height, so 64 pixels cover 4 units and one unit is 16
        // pixels.
        camera->orthographicSize = 2.0f;
        camera->GetTransform()->SetPosition({0, 0, -10});
    }

    LogCapture log;
    // Must be declared before the pipeline, whose initialiser adds it to this camera's object.
    Handle<Camera> camera = Create<SceneObject>("Main")->AddComponent<Camera>();
    Handle<PostPipeline> pipeline = camera->Owner()->AddComponent<PostPipeline>();
};

TEST_F(Pipeline, BuffersFitTheScreensShapeWithinTheResolutionClass) {
    struct Case {
        glm::ivec2 screen;
        CameraResolution resolution;
        GrabPass grab;
        glm::ivec2 frame;
        glm::ivec2 grabbed;
    };
    // HD allows 1280 x 720, turned round for a portrait screen: 2400 x 1080 shrinks by 1280 / 2400
    // to 1280 x 576. A smaller screen is not enlarged. RAW has no frame buffer but can still grab,
    // while None has neither, even when a grab is asked for. Halves go to the even neighbour: 1081
    // / 2 = 540.5 gives 540, and 1083 / 2 = 541.5 gives 542.
    const Case cases[] = {
        {{2400, 1080}, CameraResolution::HD, GrabPass::GrabPassHalf, {1280, 576}, {640, 288}},
        {{1080, 2400}, CameraResolution::HD, GrabPass::GrabPassFull, {576, 1280}, {576, 1280}},
        {{1280, 720}, CameraResolution::FULLHD, GrabPass::NONE, {1280, 720}, {0, 0}},
        {{1000, 3000}, CameraResolution::SD, GrabPass::GrabPassHalf, {320, 960}, {160, 480}},
        {{1081, 600}, CameraResolution::RAW, GrabPass::GrabPassHalf, {0, 0}, {540, 300}},
        {{1083, 602}, CameraResolution::RAWRT, GrabPass::GrabPassHalf, {1083, 602}, {542, 301}},
        {{1280, 720}, CameraResolution::None, GrabPass::GrabPassFull, {0, 0}, {0, 0}},
    };
    for (const Case& test : cases) {
        // Set before Apply, which takes its sizes from the screen.
        Screen::SetResolution(test.screen.x, test.screen.y);
        pipeline->SetSetting(Setting(test.resolution, test.grab));
        pipeline->Apply();
        EXPECT_EQ(SizeOf(pipeline->GetFrameBuffer()), test.frame) << static_cast<int>(test.resolution);
        EXPECT_EQ(SizeOf(pipeline->GetGrabPassBuffer()), test.grabbed) << static_cast<int>(test.resolution);
        EXPECT_EQ(camera->target, pipeline->GetFrameBuffer());
        // The blit-back camera exists exactly when there is a frame buffer to bring to the screen.
        EXPECT_EQ(static_cast<bool>(pipeline->GetBlitBackCamera()), test.frame.x > 0);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Pipeline, TheSceneReachesTheScreenThroughTheFrameBufferAndTheGrabTextureHoldsTheOpaquePart) {
    TestScreen screen(64, 64);
    Show(kRed, {-1, 0, 0});
    // The sprite shader is drawn after the opaque part, so this quad must reach the screen but not
    // the grab texture.
    Show(kGreen, {1, 0, 0}, Shaders::kSprite);
    pipeline->SetSetting(Setting(CameraResolution::RAWRT, GrabPass::GrabPassHalf));
    pipeline->Apply();

    const Image picture = screen.Frame();
    // The quad spans x from -1.5 to -0.5, and (-1.5 + 2) x 16 = 8 is its left edge. In the
    // half-size grab texture all these numbers are halved.
    EXPECT_EQ(AreaOf(picture, kRed), (Rect{8, 24, 16, 16}));
    EXPECT_EQ(AreaOf(picture, kGreen), (Rect{40, 24, 16, 16}));
    EXPECT_EQ(AreaOf(pipeline->GetFrameBuffer()->Read(), kGreen), (Rect{40, 24, 16, 16}));
    const Image grabbed = pipeline->GetGrabPassBuffer()->Read();
    EXPECT_EQ(AreaOf(grabbed, kRed), (Rect{4, 12, 8, 8}));
    EXPECT_EQ(CountPixels(grabbed, kGreen), 0);
    EXPECT_EQ(ShaderGlobals::Instance().GetTexture("_GrabPassTexture"), pipeline->GetGrabPassBuffer());

    const Handle<Camera> blitBack = pipeline->GetBlitBackCamera();
    EXPECT_EQ(blitBack->Owner()->Name(), "BlitBackCamera");
    EXPECT_EQ(blitBack->GetTransform()->Parent(), camera->GetTransform());
    // A mask of zero selects no layer, so this camera draws no scene objects of its own over the
    // copied picture.
    EXPECT_EQ(blitBack->cullingMask, 0);
    EXPECT_EQ(blitBack->depth, 0.5f);
    EXPECT_FALSE(blitBack->target);
}

TEST_F(Pipeline, TheDynamicScaleShrinksTheFrameBufferWithinItsLimits) {
    TestScreen screen(64, 64);
    Show(kRed, {0.1f, 0.1f, 0});
    pipeline->SetSetting(Setting(CameraResolution::RAWRT, GrabPass::NONE, true));
    pipeline->Apply();
    // True when every pixel is plain red or plain black. Stretching a small buffer mixes the two
    // along the edges, and the mixed pixels fall out of the sum.
    const auto sharp = [](const Image& picture) {
        return CountPixels(picture, kRed) + CountPixels(picture, kBlack) == 64 * 64;
    };
    EXPECT_TRUE(sharp(screen.Frame()));

    // Requests are held between 0.1 and 1. A side of 64 x 0.1 = 6.4 is rounded up to 7. The last
    // request, 0.25, stays in force for the picture drawn below.
    for (const auto& [asked, kept, side] : {std::tuple{0.05f, 0.1f, 7}, {2.0f, 1.0f, 64}, {0.25f, 0.25f, 16}}) {
        pipeline->SetDynamicResolution(asked);
        EXPECT_EQ(pipeline->GetDynamicResolution(), kept);
        EXPECT_EQ(SizeOf(pipeline->GetFrameBuffer()), glm::ivec2(side));
    }
    const Image picture = screen.Frame();
    EXPECT_FALSE(sharp(picture)) << "drawn at 16 x 16 and stretched";
    EXPECT_THAT(picture.At(32, 32), IsColor(kRed));
    EXPECT_TRUE(camera->allowDynamicResolution);
    // The blit-back camera draws to the screen itself, so it must not be scaled along with the
    // scene.
    EXPECT_FALSE(pipeline->GetBlitBackCamera()->allowDynamicResolution);
    pipeline->SetSetting(Setting(CameraResolution::RAW));
    pipeline->Apply();
    EXPECT_FALSE(camera->allowDynamicResolution) << "the camera's own again";
}

TEST_F(Pipeline, ASecondApplyReplacesTheFirstAndDestructionGivesTheCameraBackTheScreen) {
    TestScreen screen(64, 64);
    Show(kRed, {-1, 0, 0});
    pipeline->SetSetting(Setting(CameraResolution::RAWRT, GrabPass::GrabPassFull));
    pipeline->Apply();
    // The handles turn false once their objects are destroyed, which is how the test sees that the
    // old ones were released.
    const Handle<RenderTexture> first = pipeline->GetFrameBuffer();
    const Handle<Camera> firstBlitBack = pipeline->GetBlitBackCamera();
    pipeline->Apply();
    EXPECT_FALSE(first) << "the old frame buffer is gone";
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{8, 24, 16, 16}));
    // Looked at after a frame, unlike the texture, which is already gone when Apply returns.
    EXPECT_FALSE(firstBlitBack);
    EXPECT_EQ(camera->GetTransform()->ChildCount(), 1) << "one blit-back camera";

    pipeline->SetSetting(Setting(CameraResolution::None));
    pipeline->Apply();
    EXPECT_FALSE(camera->target);
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{8, 24, 16, 16}));
    EXPECT_EQ(camera->GetTransform()->ChildCount(), 0);

    pipeline->SetSetting(Setting(CameraResolution::RAWRT, GrabPass::GrabPassFull));
    pipeline->Apply();
    const Handle<RenderTexture> frame = pipeline->GetFrameBuffer();
    Destroy(pipeline);
    // The frame is drawn first so that the destruction has taken effect before the handles are
    // examined.
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{8, 24, 16, 16}));
    EXPECT_FALSE(frame);
    EXPECT_FALSE(camera->target) << "not a freed texture";
    EXPECT_EQ(camera->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(camera->Owner()->GetComponent<PostPipeline>()) << "gone from its object";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(PostPipelineUtility, FitsHalvesToTheEvenSideInSinglePrecisionAndRefusesSidesBelowOne) {
    // 4 / 2048 x 1280 is 2.5 exactly.
    EXPECT_EQ(PostPipelineUtility::FitScreenAspect(2048, 4, 1280, 720), PostPipelineUtility::Size(1280, 2));
    EXPECT_EQ(PostPipelineUtility::FitScreenAspect(4, 2048, 720, 1280), PostPipelineUtility::Size(2, 1280));
    // 12 x 1280 / 2048 = 7.5 goes up to 8, while the 2.5 above goes down to 2. Together they tell
    // rounding to even from always rounding halves up or down.
    EXPECT_EQ(PostPipelineUtility::FitScreenAspect(2048, 12, 1280, 720), PostPipelineUtility::Size(1280, 8));
    // A zero, one negative side, and negative values throughout, including the smallest int, whose
    // negation does not fit an int.
    for (const auto& [width, height, maxWidth, maxHeight] :
         {std::tuple{0, 720, 1280, 720}, {1280, -1, 1280, 720}, {-10, -1, -100, std::numeric_limits<int>::min()}}) {
        EXPECT_THROW(static_cast<void>(PostPipelineUtility::FitScreenAspect(width, height, maxWidth, maxHeight)),
                     std::invalid_argument);
    }
}

// 1 / 2 = 0.5 would round to the even 0, which is no valid texture side, so it is raised to 1. 3 /
// 2 = 1.5 gives 2.
TEST_F(Pipeline, AHalfGrabOfAOnePixelSideKeepsOnePixel) {
    Screen::SetResolution(1, 3);
    pipeline->SetSetting(Setting(CameraResolution::RAW, GrabPass::GrabPassHalf));
    pipeline->Apply();
    EXPECT_EQ(SizeOf(pipeline->GetGrabPassBuffer()), glm::ivec2(1, 2));
}

// Apply stops at the missing setting with a single error and leaves the camera drawing to the
// screen.
TEST_F(Pipeline, ApplyWithoutSettingsOnlyLogs) {
    pipeline->Apply();
    EXPECT_THAT(log.Errors(), testing::ElementsAre("PostPipelineSetting is Null,pls Set Setting First"));
    EXPECT_FALSE(camera->target);
    EXPECT_FALSE(pipeline->GetBlitBackCamera());
}

}  // namespace
}  // namespace Torvik::Graphics::RenderPipeline
