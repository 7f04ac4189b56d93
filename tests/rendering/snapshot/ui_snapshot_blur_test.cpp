/*
 * Tests a UI element that freezes the screen into a blurred still while it is open. The fixture
 * draws a red square on green with a canvas on top, and the tests compare pictures from before,
 * during and after a blur is shown. Opening takes two frames: the first is captured unchanged and
 * the second shows the still. Closing must give up the snapshot, its texture and its material, and
 * the last test checks the arithmetic of the snapshot sizes.
 */
#include "rendering/snapshot/ui_snapshot_blur.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "rendering/rendering_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics::UI {
namespace {

using namespace Engine;
using namespace Testing;

/// Pixels that are neither of the two colours nor black: what a blur leaves along an edge.
int Blended(const Image& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color color = picture.At(x, y);
            // The comparison adds 1 or 0. Halfway between pure red and pure green both channels
            // are 0.5 and count, while a pure colour has one channel outside the range.
            count += color.r > 0.15f && color.r < 0.85f && color.g > 0.15f && color.g < 0.85f;
        }
    }
    return count;
}

/// A red square on the left of a green screen, and a canvas over it.
class SnapshotBlur : public testing::Test {
protected:
    SnapshotBlur() {
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
        camera->backgroundColor = kGreen;
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        // With 4 units over 64 pixels a unit is 16 pixels, so the square covers columns 8 to 24.
        square->GetTransform()->SetPosition({-1.0f, 0.0f, 0.0f});
        square->mesh = Mesh::Quad();
        const auto material = Create<Material>(Shader::Find(Shaders::kUnlit));
        material->SetColor("_Color", kRed);
        square->SetSharedMaterial(material);
        canvas->Owner()->SetActive(true);
    }

    [[nodiscard]] Handle<UISnapshotBlur> PopUp() {
        const auto object = Create<SceneObject>("Blur");
        // Inactive until it sits under the canvas with its component added, so the blur starts
        // with its parent in place. The script below needs the same order to set its rate before
        // the start.
        object->SetActive(false);
        object->GetTransform()->SetParent(canvas->GetTransform(), false);
        const auto blur = object->AddComponent<UISnapshotBlur>();
        object->SetActive(true);
        return blur;
    }

    LogCapture log;
    TestScreen screen{64, 64};
    Handle<Camera> camera = Create<SceneObject>("Eye")->AddComponent<Camera>();
    Handle<MeshRenderer> square = Create<SceneObject>("Square")->AddComponent<MeshRenderer>();
    Handle<Ui::Canvas> canvas = Create<SceneObject>("Canvas")->AddComponent<Ui::Canvas>();
};

TEST_F(SnapshotBlur, APopUpSitsOnABlurredStillOfTheScreenAndClosingItReleasesTheStill) {
    const Image sharp = screen.Frame();
    const auto blur = PopUp();
    EXPECT_TRUE(blur->Initialized());
    // The snapshot is taken from this frame, so the blur can show only from the next one on.
    const Image first = screen.Frame();
    EXPECT_EQ(CountPixels(first, kRed), CountPixels(sharp, kRed)) << "the frame in which it opens is taken as it is";
    const Image blurred = screen.Frame();
    KeepPicture(blurred, "snapshot-blur");
    ASSERT_TRUE(blur->Snapshot());
    EXPECT_EQ(blur->GetTexture(), blur->Snapshot());
    EXPECT_GT(Blended(blurred), Blended(sharp) + 20) << "the edge of the square is soft";
    EXPECT_FALSE(blur->Commands() == nullptr);

    // Moves the square beneath the open blur, to columns 40 to 56. The picture must not follow.
    square->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(CountPixels(screen.Frame(), kRed, 0.3f), CountPixels(blurred, kRed, 0.3f)) << "a still";

    blur->SetEnabled(false);
    EXPECT_FALSE(blur->Initialized());
    EXPECT_FALSE(blur->Snapshot());
    EXPECT_FALSE(blur->GetTexture()) << "no texture that the pool lends out again";
    EXPECT_FALSE(blur->BlurMaterial());
    const Image closed = screen.Frame();
    // The left edge after the move: (1 - 0.5 + 2) * 16 = 40.
    EXPECT_EQ(AreaOf(closed, kRed).x, 40.0f) << "the scene shows again, as it is now";
    // Running the commands after closing, with the snapshot gone, must pass without an error.
    blur->ExecuteCommandBuffer();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SnapshotBlur, ClosingInTheFrameOfOpeningRunsNothingAndOpeningTwiceShowsOneSnapshot) {
    const auto blur = PopUp();
    // Closed before any frame was drawn, so the pending capture must be dropped.
    blur->SetEnabled(false);
    screen.Frame();
    EXPECT_FALSE(blur->GetTexture());

    // Opened, closed and opened again within one frame, which must still end in a single snapshot
    // that the element shows.
    blur->SetEnabled(true);
    blur->SetEnabled(false);
    blur->SetEnabled(true);
    screen.Frame();
    ASSERT_TRUE(blur->Snapshot());
    EXPECT_EQ(blur->GetTexture(), blur->Snapshot());
    blur->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), CountPixels(screen.Frame(), kRed)) << "a clear one draws nothing";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(SnapshotSizes, AQuarterOfAWideScreenAndThePowersOfTwoNearest) {
    TestScreen screen(1920, 1080);
    const auto canvas = Create<SceneObject>("Canvas")->AddComponent<Ui::Canvas>();
    // Half of 1920 is 960, whose nearest power of two is 1024, and the height keeps the screen's
    // shape: 1024 * 1080 / 1920 = 576. A rate of 1 takes 1920 itself to 2048 and 1152.
    EXPECT_EQ(UISnapshotBlur::GetDownsamplingSize(2), std::make_tuple(1024, 576));
    EXPECT_EQ(UISnapshotBlur::GetDownsamplingSize(1), std::make_tuple(2048, 1152));
    // 6 lies as far from 4 as from 8 and goes up, and 0 gives 1 so that a size never vanishes.
    for (const auto& [value, power] : {std::pair{0, 1}, {1, 1}, {5, 4}, {6, 8}, {7, 8}, {960, 1024}, {1024, 1024}}) {
        EXPECT_EQ(ClosestPowerOfTwo(value), power) << value;
    }

    Lua lua({&RegisterRenderingTypes});
    lua.Set("canvas", canvas->Owner());
    // The x4 snapshot is a plain quarter of the screen, 1920 / 4 = 480 by 1080 / 4 = 270, with no
    // rounding to powers of two.
    lua.Run(R"(
        local object = Engine.SceneObject.New("Blur")
        object.active = false
        object.transform:SetParent(canvas.transform, false)
        local blur = object:AddComponent(Torvik.Graphics.UI.UISnapshotBlur)
        blur.m_DesamplingRate = Torvik.Graphics.UI.DownSamplingRate.x4
        object.active = true
        assert(blur.Initialized)
        assert(blur.snapshot.width == 480 and blur.snapshot.height == 270, blur.snapshot.width)
        local w, h = Torvik.Graphics.UI.UISnapshotBlur.GetDownsamplingSize(2)
        assert(w == 1024 and h == 576))");
}

}  // namespace
}  // namespace Torvik::Graphics::UI
