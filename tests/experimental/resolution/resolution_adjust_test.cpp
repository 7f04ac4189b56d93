// X11's headers define None, and a file may include them first: the header compiles under the macro and leaves it
// as it found it.
#define None 0L
#include "experimental/resolution/resolution_adjust.h"
// Evaluated while compiling: the build fails if the header undefines None or leaves it with
// another value. The macro has to be gone before the tests below, which spell Level::None.
static_assert(None == 0L);
#undef None

#include <gmock/gmock.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"
#include "support/test_screen.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;
using Level = ResolutionAdjust::Resolution;

// Each call makes a material of its own, so quads of different colours do not repaint one another.
void ShowQuad(Color color, Vector3 position) {
    const auto object = Create<SceneObject>();
    object->GetTransform()->SetPosition(position);
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    const auto material = Create<Material>(Shader::Find(Shaders::kUnlit));
    material->SetColor("_Color", color);
    renderer->SetSharedMaterial(material);
}

// A null texture gives 0 x 0, so a missing buffer fails a size comparison instead of being
// dereferenced.
glm::ivec2 SizeOf(Handle<RenderTexture> texture) {
    return texture ? glm::ivec2(texture->Width(), texture->Height()) : glm::ivec2(0);
}

/// An orthographic camera on a blue background that sees y from -2 to 2, with the component beside it.
class Adjusted : public testing::Test {
protected:
    Adjusted() {
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
        camera->backgroundColor = Testing::kBlue;
        camera->GetTransform()->SetPosition({0, 0, -10});
    }

    // The order of these members matters: the log opens first and so hears the other two being
    // created, and adjust is built from camera's owner. The constructor's body runs after all
    // three.
    Testing::LogCapture log;
    Handle<Camera> camera = Create<SceneObject>("Main")->AddComponent<Camera>();
    Handle<ResolutionAdjust> adjust = camera->Owner()->AddComponent<ResolutionAdjust>();
};

// A 2400 x 1080 screen at HD is held by the width of 1280, and 1280 * 1080 / 2400 gives 576. On an
// upright screen the cap turns too, which gives 576 x 1280. A 1280 x 720 screen at FULLHD stays as
// it is, since the cap does not enlarge. At SD, 1000 x 3000 is held by the height: 960 * 1000 /
// 3000 = 320.
TEST_F(Adjusted, TheFrameBufferKeepsTheScreensShapeUnderTheCapOfItsLevel) {
    struct Case {
        glm::ivec2 screen;
        Level level;
        glm::ivec2 frame;
    };
    const Case cases[] = {
        {{2400, 1080}, Level::HD, {1280, 576}},    {{2400, 1080}, Level::FULLHD, {1920, 864}},
        {{1080, 2400}, Level::HD, {576, 1280}},    {{1280, 720}, Level::HD, {1280, 720}},
        {{1280, 720}, Level::FULLHD, {1280, 720}}, {{1000, 3000}, Level::SD, {320, 960}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.screen.x << " x " << test.screen.y << " at " << int(test.level));
        // Apply takes the size from the screen of that moment, so the resolution comes first. One
        // component serves all cases, so each case after the first also replaces a buffer.
        Screen::SetResolution(test.screen.x, test.screen.y);
        adjust->Apply(test.level);
        EXPECT_EQ(SizeOf(adjust->GetFrameBuffer()), test.frame);
        EXPECT_EQ(adjust->GetFrameBuffer()->DepthBits(), 24);
        EXPECT_EQ(camera->target, adjust->GetFrameBuffer());
        EXPECT_EQ(adjust->GetResolution(), test.level);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(ResolutionAdjustFit, HalvesGoToTheEvenSide) {
    // 1025 / 4096 and 1027 / 4096 are exact in single precision, so these land on halves.
    EXPECT_EQ(ResolutionAdjust::FitScreenAspect(4096, 1025, 2048, 2048), std::make_tuple(2048, 512));
    // The exact results are 512.5 above and 513.5 here. Rounding halves up would give 513 above
    // and cutting them off would give 513 here, so the pair tells rounding to even from both.
    EXPECT_EQ(ResolutionAdjust::FitScreenAspect(4096, 1027, 2048, 2048), std::make_tuple(2048, 514));
    EXPECT_EQ(ResolutionAdjust::FitScreenAspect(1027, 4096, 2048, 2048), std::make_tuple(514, 2048));
    EXPECT_THROW(static_cast<void>(ResolutionAdjust::FitScreenAspect(0, 720, 1280, 720)), std::invalid_argument);
}

TEST_F(Adjusted, ACappedBufferFillsTheWindow) {
    Testing::TestScreen screen(1920, 1080);
    ShowQuad(Testing::kRed, {0.5f, 0.5f, 0});
    // Taken before any Apply, as the measure for the capped picture. Four units over 1080 rows
    // make 270 pixels a unit, so the quad is 270 pixels wide here and 135 in the 960 x 540 buffer,
    // and halving loses nothing.
    const Rect direct = Testing::AreaOf(screen.Frame(), Testing::kRed);

    adjust->Apply(Level::SD);
    const Image picture = screen.Frame();
    Testing::KeepPicture(picture, "resolution_adjust_sd");
    ASSERT_EQ(SizeOf(adjust->GetFrameBuffer()), glm::ivec2(960, 540));
    // The quad is drawn at half the size in the buffer, and stretched back over the whole window.
    EXPECT_EQ(Testing::AreaOf(adjust->GetFrameBuffer()->Read(), Testing::kRed),
              (Rect{direct.x / 2, direct.y / 2, direct.width / 2, direct.height / 2}));
    const Rect shown = Testing::AreaOf(picture, Testing::kRed);
    // One buffer pixel covers two window pixels, so the edges may be off by that much.
    EXPECT_NEAR(shown.x, direct.x, 2);
    EXPECT_NEAR(shown.y, direct.y, 2);
    EXPECT_NEAR(shown.width, direct.width, 2);
    EXPECT_NEAR(shown.height, direct.height, 2);
    for (const auto& [x, y] : {std::pair{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}}) {
        EXPECT_THAT(picture.At(x, y), Testing::IsColor(Testing::kBlue)) << x << ", " << y;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Adjusted, ApplyingAgainReplacesTheBufferAndTheOneAttachedList) {
    const Testing::TestScreen screen(2400, 1080);
    adjust->Apply(Level::HD);
    const Handle<RenderTexture> first = adjust->GetFrameBuffer();
    EXPECT_TRUE(first->IsCreated()) << "made on the GPU at once, not at its first frame";
    // Weak, so that the test does not keep the list alive itself: it expires once both the
    // component and the camera have let go.
    const std::weak_ptr<const CommandList> firstList = adjust->GetCommandBuffer();
    EXPECT_EQ(firstList.lock()->name, "blit to Back buffer");

    adjust->Apply(Level::FULLHD);
    EXPECT_FALSE(first);
    EXPECT_TRUE(firstList.expired()) << "the camera still holds the first list";
    const std::weak_ptr<const CommandList> secondList = adjust->GetCommandBuffer();
    EXPECT_EQ(secondList.use_count(), 2) << "the component's and the camera's";
    EXPECT_EQ(SizeOf(adjust->GetFrameBuffer()), glm::ivec2(1920, 864));

    // None only records the level.
    adjust->Apply(Level::None);
    EXPECT_EQ(adjust->GetResolution(), Level::None);
    EXPECT_EQ(camera->target, adjust->GetFrameBuffer());
    EXPECT_EQ(secondList.use_count(), 2);
}

TEST_F(Adjusted, DisablingOrDestroyingGivesTheCameraBackToTheDisplay) {
    Testing::TestScreen screen(1920, 1080);
    ShowQuad(Testing::kRed, {0.5f, 0.5f, 0});
    const Rect direct = Testing::AreaOf(screen.Frame(), Testing::kRed);
    // Disabling goes first because its turn ends with the component enabled again; after the
    // destroying turn there is none left to apply a level to.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        adjust->Apply(Level::SD);
        screen.Frame();
        // Fetched beforehand, since a destroyed component can no longer be asked for them.
        const Handle<RenderTexture> buffer = adjust->GetFrameBuffer();
        const std::weak_ptr<const CommandList> list = adjust->GetCommandBuffer();
        if (destroy) {
            DestroyNow(adjust);
        } else {
            adjust->SetEnabled(false);
        }
        EXPECT_FALSE(buffer);
        EXPECT_FALSE(camera->target);
        EXPECT_FALSE(camera->depthTarget);
        EXPECT_TRUE(list.expired()) << "the list is still attached";
        const Image picture = screen.Frame();
        EXPECT_EQ(Testing::AreaOf(picture, Testing::kRed), direct);
        // Red and blue together must make up the whole window, so a strip left in another colour
        // would show as a shortfall.
        EXPECT_EQ(Testing::CountPixels(picture, Testing::kRed) + Testing::CountPixels(picture, Testing::kBlue),
                  1920 * 1080);
        if (!destroy) {
            // Enabling brings the buffer back at the last level applied, SD, without another
            // Apply.
            adjust->SetEnabled(true);
            EXPECT_EQ(SizeOf(adjust->GetFrameBuffer()), glm::ivec2(960, 540));
            EXPECT_EQ(camera->target, adjust->GetFrameBuffer());
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(ResolutionAdjustAlone, WithoutACameraItLogsAndSetsNothingUp) {
    Testing::LogCapture log;
    const auto adjust = Create<SceneObject>("Lonely")->AddComponent<ResolutionAdjust>();
    adjust->Apply(Level::HD);
    EXPECT_FALSE(adjust->GetFrameBuffer());
    EXPECT_FALSE(adjust->GetCommandBuffer());
    // Exactly one error is allowed, for adding the component and the Apply together.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("\"Lonely\" has no camera")));
}

// Scripts need the lua member of ExperimentalTest, which Adjusted, built on testing::Test, does
// not have.
class AdjustedFromLua : public ExperimentalTest {};

TEST_F(AdjustedFromLua, ScriptsApplyALevelAndFitSizes) {
    Screen::SetResolution(2400, 1080);
    // FitScreenAspect is called with a dot, as it takes no object, and its tuple arrives as two
    // values: 1280 * 1080 / 2400 = 576 and 1280.
    lua.Run(R"(
        local camera = Engine.SceneObject("Main"):AddComponent(Engine.Camera)
        local adjust = camera.owner:AddComponent(Torvik.Experimental.ResolutionAdjust)
        adjust:Apply(Torvik.Experimental.ResolutionAdjust.Resolution.HD)
        assert(adjust.m_FrameBuffer.width == 1280 and adjust.m_FrameBuffer.height == 576)
        assert(camera.target == adjust.m_FrameBuffer)
        assert(adjust.m_Resolution == Torvik.Experimental.ResolutionAdjust.Resolution.HD)
        local w, h = Torvik.Experimental.ResolutionAdjust.FitScreenAspect(1080, 2400, 720, 1280)
        assert(w == 576 and h == 1280, w .. " x " .. h)
    )");
}

}  // namespace
}  // namespace Torvik::Experimental
